/*
 * Checks how LuaLoader turns a script name into bytes, from a packed bundle or from plain source
 * folders. In bundle mode start() must run first: it picks the bundle and prefix for the pointer
 * width, and ReadFile then looks names up in it. In folder mode start() opens nothing and ReadFile
 * searches the two script folders. The later tests cover Lua's require, dofile and loadfile, and a
 * replaceable bundle source.
 */
#include "script/LuaLoader.h"

#include "host/content/AssetBundle.h"
#include "script/LuaConst.h"
#include "tests/script/ScriptFixture.h"

namespace {

class LuaLoaderTest : public kvltest::ScriptFixture {};

TEST(LuaLoaderNames, AssetNameAddsLuaOnlyWhenMissingThenBytes) {
  // Only a name ending in .lua counts as having the extension: data.luac still gets .lua.bytes
  // added.
  const std::pair<const char*, const char*> cases[] = {
      {"Main", "assets/res/lua/build64/Main.lua.bytes"},
      {"Main.lua", "assets/res/lua/build64/Main.lua.bytes"},
      {"Man/ResMan", "assets/res/lua/build64/Man/ResMan.lua.bytes"},
      {"data.luac", "assets/res/lua/build64/data.luac.lua.bytes"},
  };
  for (auto [name, asset] : cases)
    EXPECT_EQ(asset, LuaLoader::AssetName(LuaLoader::kPrefix64, name)) << name;
}

TEST_F(LuaLoaderTest, SixtyFourBitReadsMainAndMainLuaFromTheSameAsset) {
  BuildBundle({{"Main", "return 64"}});
  LuaLoader loader(true);
  EXPECT_EQ(&loader, LuaLoader::Current());
  loader.start();
  EXPECT_EQ(LuaLoader::kPrefix64, loader.resprefix);
  ASSERT_TRUE(loader.zipFile);
  EXPECT_TRUE(log.Contains(host::LogType::Log, std::string("LoadLoader.start:")));
  auto a = loader.ReadFile("Main.lua");
  auto b = loader.ReadFile("Main");
  ASSERT_TRUE(a && b);
  EXPECT_EQ("return 64", *a);
  EXPECT_EQ(*a, *b);
  EXPECT_FALSE(loader.ReadFile("Other"));
}

TEST_F(LuaLoaderTest, ThirtyTwoBitUsesItsOwnBundleAndPrefix) {
  host::Application::Set("pointerWidth", "4");
  BuildBundle({{"Main", "return 32"}}, false);
  // Both bundles exist with different contents, so reading from the wrong one would give 64.
  BuildBundle({{"Main", "return 64"}}, true);
  LuaLoader loader(true);
  loader.start();
  EXPECT_EQ(LuaLoader::kPrefix32, loader.resprefix);
  auto bytes = loader.ReadFile("Main");
  ASSERT_TRUE(bytes);
  EXPECT_EQ("return 32", *bytes);
}

TEST_F(LuaLoaderTest, WithoutABundleEveryReadIsEmpty) {
  LuaLoader loader(true);
  loader.start();
  EXPECT_FALSE(loader.zipFile);
  EXPECT_TRUE(log.Contains("LoadLoader.start:null"));
  EXPECT_FALSE(loader.ReadFile("Main"));
}

TEST_F(LuaLoaderTest, PlainFilesComeFromTheScriptFoldersAndStayInside) {
  kvltest::TempDir app;
  host::Application::Set("dataPath", app.Path().string());
  app.Write("App/Game/Lua/Main.lua", "return 'game'");
  app.Write("App/Runtime/Lua/Util.lua", "return 'runtime'");
  // This file really exists one level above the script folder, so an empty result for "../secret"
  // shows that the name was refused, not that nothing was there.
  app.Write("App/Game/secret.lua", "return 'outside'");
  LuaLoader loader(false);
  loader.start();  // nothing outside bundle mode
  EXPECT_FALSE(loader.zipFile);
  EXPECT_EQ("return 'game'", loader.ReadFile("Main").value_or(""));
  EXPECT_EQ("return 'runtime'", loader.ReadFile("Util.lua").value_or(""));
  for (const char* bad : {"../secret", "/etc/passwd", "a\\b", ""})
    EXPECT_FALSE(loader.ReadFile(bad)) << bad;
  EXPECT_EQ(app.Path().string() + "/App/Game/Lua", LuaConst::luaDir());
}

TEST_F(LuaLoaderTest, RequireAndDofileReadThroughTheLoader) {
  BuildBundle({{"Man/ResMan", "return { name = 'resman' }"},
               {"Helper", "helper_ran = (helper_ran or 0) + 1"}});
  InitBundleState();
  lua->Loader()->start();
  // Dots in the module name become slashes in the asset name. loadfile compiles Helper without
  // running it, so helper_ran stays 1 after dofile.
  ASSERT_TRUE(lua->DoString(R"lua(
    assert(require("Man.ResMan").name == "resman")
    dofile("Helper")
    assert(loadfile("Helper"))
    assert(helper_ran == 1)
    local ok, err = pcall(require, "Man.Missing")
    assert(not ok and err:find("Man/Missing", 1, true))
  )lua"));
}

// Keeps the names asked for and hands back no bundle, so a test sees the request alone.
class FakeSource : public ILuaBundleSource {
 public:
  std::shared_ptr<host::AssetBundle> load_bundle(const std::string& name) override {
    asked.push_back(name);
    return nullptr;
  }
  std::vector<std::string> asked;
};

TEST_F(LuaLoaderTest, TheBundleComesThroughTheInstalledSource) {
  auto source = std::make_shared<FakeSource>();
  LuaLoader::SetBundleSource(source);
  LuaLoader loader(true);
  loader.start();
  // The source is static and would otherwise serve loaders in later tests.
  LuaLoader::SetBundleSource(nullptr);
  EXPECT_EQ(std::vector<std::string>{LuaLoader::kBundle64}, source->asked);
}

}  // namespace
