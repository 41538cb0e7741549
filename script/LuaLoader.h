// The script-file source of the runtime: plain files, or text assets of the script bundle.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace host {
class AssetBundle;
}

// Where the script bundle comes from. The content layer's resource loader takes this place
// once it is installed; until then bundles are opened from the content roots.
class ILuaBundleSource {
 public:
  virtual ~ILuaBundleSource() = default;
  // The opened bundle of that name, or null (logged) when it cannot be had.
  virtual std::shared_ptr<host::AssetBundle> load_bundle(const std::string& name) = 0;
};

// Opens bundles by name from the content folder "android/" of host::ContentRoots::Current(),
// read-write copy first.
class ContentRootsBundleSource : public ILuaBundleSource {
 public:
  static constexpr const char* kContentFolder = "android/";
  std::shared_ptr<host::AssetBundle> load_bundle(const std::string& name) override;
};

class LuaLoader {
 public:
  static constexpr const char* kBundle32 = "res/lua/luapackage";
  static constexpr const char* kBundle64 = "res/lua/luapackage64";
  static constexpr const char* kPrefix32 = "assets/res/lua/build/";
  static constexpr const char* kPrefix64 = "assets/res/lua/build64/";

  // Becomes the runtime's current file source.
  explicit LuaLoader(bool useAB);
  ~LuaLoader();
  LuaLoader(const LuaLoader&) = delete;
  LuaLoader& operator=(const LuaLoader&) = delete;

  // The loader created last that still lives; null when there is none.
  static LuaLoader* Current();

  // Bundle mode only: opens the script bundle of the device's pointer width.
  void start();
  // The bytes of one script file, or nothing when it cannot be found.
  std::optional<std::string> ReadFile(const std::string& name) const;

  // The asset name of a script file inside the bundle: prefix + name (+ ".lua") + ".bytes".
  static std::string AssetName(const std::string& prefix, const std::string& name);

  static void SetBundleSource(std::shared_ptr<ILuaBundleSource> source);
  static ILuaBundleSource& BundleSource();

  const bool useAB;
  std::shared_ptr<host::AssetBundle> zipFile;
  std::string resprefix;

 private:
  std::optional<std::string> ReadPlainFile(const std::string& name) const;
};
