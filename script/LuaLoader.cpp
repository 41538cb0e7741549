// Script files from the script bundle (by pointer width) or from the plain script folders.
#include "script/LuaLoader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/content/AssetBundle.h"
#include "host/content/ContentPath.h"
#include "host/content/ContentRoots.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "script/LuaConst.h"

namespace {

// Finds the bytes of a script by name, from an opened script bundle or from plain files, as useAB
// decided at construction. In bundle mode start() must run before ReadFile, because it sets both
// the bundle and the asset prefix that lookups need. The bundle is opened through a replaceable
// source, so a new source has to be set before start() to have an effect.
LuaLoader* g_current = nullptr;

std::shared_ptr<ILuaBundleSource>& SourceSlot() {
  static std::shared_ptr<ILuaBundleSource> source = std::make_shared<ContentRootsBundleSource>();
  return source;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

std::shared_ptr<host::AssetBundle> ContentRootsBundleSource::load_bundle(const std::string& name) {
  // Bundles live in the content folder of each root, patched copy first.
  auto path = host::ContentRoots::Current().ResolveRead(std::string(kContentFolder) + name);
  if (!path) {
    host::Log::Error("LuaLoader: no bundle '" + name + "' in the content roots");
    return nullptr;
  }
  return host::AssetBundle::LoadFromFile(*path);
}

LuaLoader::LuaLoader(bool useAB) : useAB(useAB) {
  g_current = this;
}

LuaLoader::~LuaLoader() {
  // Destroying an older loader must not unregister a newer one that has since taken its place.
  if (g_current == this) g_current = nullptr;
}

LuaLoader* LuaLoader::Current() {
  return g_current;
}

void LuaLoader::SetBundleSource(std::shared_ptr<ILuaBundleSource> source) {
  // Null restores the default source, so the slot keeps an object for BundleSource() to
  // dereference.
  SourceSlot() = source ? std::move(source) : std::make_shared<ContentRootsBundleSource>();
}

ILuaBundleSource& LuaLoader::BundleSource() {
  return *SourceSlot();
}

void LuaLoader::start() {
  if (!useAB) return;
  const bool wide = host::Application::PointerWidth() == 8;
  // Prefix and bundle follow the same flag and must agree: a pointer width of 8 pairs build64/
  // with luapackage64.
  resprefix = wide ? kPrefix64 : kPrefix32;
  zipFile = BundleSource().load_bundle(wide ? kBundle64 : kBundle32);
  host::Log::Info(std::string("LoadLoader.start:") +
                  (zipFile ? zipFile->GetPath().string() : std::string("null")));
}

// With the prefix "assets/res/lua/build/", both "ui/Main" and "ui/Main.lua" give
// "assets/res/lua/build/ui/Main.lua.bytes".
std::string LuaLoader::AssetName(const std::string& prefix, const std::string& name) {
  std::string asset = prefix + name;
  if (!EndsWith(name, ".lua")) asset += ".lua";
  return asset + ".bytes";
}

std::optional<std::string> LuaLoader::ReadFile(const std::string& name) const {
  if (!useAB) return ReadPlainFile(name);
  // Before start(), after a failed open or after an unload there is no fallback to plain files.
  if (!zipFile || zipFile->IsUnloaded()) return std::nullopt;
  const std::string asset = AssetName(resprefix, name);
  const host::BundleAssetEntry* entry = zipFile->FindAsset(asset);
  // Only the full asset path counts: a bare file-name match could come from the other width.
  if (!entry || entry->type != "TextAsset" || entry->name.size() != asset.size())
    return std::nullopt;
  // The bytes are copied straight out of the archive, so no asset object stays loaded.
  std::string bytes, error;
  if (!zipFile->ReadEntry(entry->entry, bytes, error)) {
    host::Log::Error("LuaLoader: " + error);
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> LuaLoader::ReadPlainFile(const std::string& name) const {
  std::string file = name;
  if (!EndsWith(file, ".lua")) file += ".lua";
  std::string why;
  // Checked with its suffix and before any join, since joining an absolute path would discard the
  // search directory.
  if (!host::IsSafeRelativeName(file, &why)) {
    host::Log::Warning("LuaLoader: refused script name '" + name + "': " + why);
    return std::nullopt;
  }
  // The order of the search paths is the precedence: the first directory with a readable regular
  // file wins.
  for (const auto& dir : LuaConst::SearchPaths()) {
    std::filesystem::path path = std::filesystem::path(dir) / file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) continue;
    // An empty file gives an empty string here, which callers can tell from nothing found.
    return out.str();
  }
  return std::nullopt;
}
