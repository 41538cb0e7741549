/*
 * Packs temporary folders into bundle files and checks either the loaded result or the refusal.
 * The success path goes through Pack, then LoadFromFile, so it covers what a reader of the bundle
 * sees and not just the packer's return value. The failure tests share one contract: Pack returns
 * false, the reason is in the error string, and no output file exists where a destination is
 * checked.
 */
#include "host/content/BundlePacker.h"

#include <gtest/gtest.h>

#include "host/content/AssetBundle.h"
#include "host/content/Assets.h"
#include "support/TempDir.h"

namespace {

using host::BundlePacker;

TEST(BundlePacker, PacksAFolderWithTypesFromExtensionsAndHints) {
  kvltest::TempDir src, out;
  src.Write("Lua/Main.lua.bytes", "return 1");
  src.Write("ui/icons/Coin.png", "png bytes");
  src.Write("ui/bg.png", "png bytes");
  src.Write("sound/Click.wav", "RIFF");
  src.Write("templates/Panel.template.json", "{}");
  src.Write("AssetBundleManifest.json", R"({"bundles":[{"name":"main"}]})");
  src.Write("scenes/GameMain.scene.json", R"({"objects":[]})");
  // A key ending in a slash covers the folder beneath it, while a full file name covers that file
  // alone. So Coin.png becomes a Sprite through "ui/icons/", while bg.png, one folder up, keeps
  // the Texture2D its extension gives. Click.wav is turned into a TextAsset by its exact name.
  src.Write("kvl-pack.json", R"({"types":{"ui/icons/":"Sprite","sound/Click.wav":"TextAsset"}})");
  std::string error;
  ASSERT_TRUE(BundlePacker::Pack(src.Path(), out / "main", error)) << error;

  auto bundle = host::AssetBundle::LoadFromFile(out / "main");
  ASSERT_TRUE(bundle);
  std::map<std::string, std::string> types;
  for (const auto& a : bundle->GetManifest().assets) types[a.name] = a.type;
  EXPECT_EQ(types["lua/main.lua.bytes"], "TextAsset");
  EXPECT_EQ(types["ui/icons/coin.png"], "Sprite");
  EXPECT_EQ(types["ui/bg.png"], "Texture2D");
  EXPECT_EQ(types["sound/click.wav"], "TextAsset");
  EXPECT_EQ(types["templates/panel.template.json"], "GameObject");
  EXPECT_EQ(types["assetbundlemanifest.json"], "AssetBundleManifest");
  // Uses count because operator[] would insert the missing key and raise the size checked next.
  EXPECT_EQ(types.count("kvl-pack.json"), 0u);
  // Eight files were written. The scene is listed apart from the assets and the hints file is not
  // packed, which leaves six.
  EXPECT_EQ(types.size(), 6u);
  // Scene paths keep the case of the source file, unlike asset names, which are stored in lower
  // case.
  EXPECT_EQ(bundle->GetAllScenePaths(), std::vector<std::string>{"scenes/GameMain.scene.json"});
  // The lookup uses the source spelling although the stored name is "lua/main.lua.bytes", so
  // loading must ignore case.
  auto text = std::dynamic_pointer_cast<host::TextAsset>(bundle->LoadAsset("Lua/Main.lua.bytes"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetBytes(), "return 1");
}

TEST(BundlePacker, BadSourcesFailWithOneLineAndWriteNothing) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    const char* problem;
  };
  // "A.txt" and "a.txt" become the same name once lowered, so the second counts as a duplicate.
  // That case needs a case-sensitive file system, since otherwise both writes land in one file.
  const Case cases[] = {
      {{{"A.txt", "1"}, {"a.txt", "2"}}, "given twice"},
      {{{"kvl-pack.json", "{"}}, "kvl-pack.json: not a JSON object"},
      {{{"kvl-pack.json", R"({"types":{"a":"Mesh"}})"}}, "not a known asset type"},
      {{{"AssetBundleManifest.json", R"({"bundles":[{"name":"a","dependencies":["b"]}]})"}},
       "unlisted bundle"},
      {{{"a\\b.txt", "x"}}, "backslash"},
  };
  for (const auto& c : cases) {
    // Fresh folders for each case keep one case's files from causing or hiding another's error.
    kvltest::TempDir src, out;
    for (const auto& [name, bytes] : c.files) src.Write(name, bytes);
    std::string error;
    EXPECT_FALSE(BundlePacker::Pack(src.Path(), out / "b", error));
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    // The error must stay on a single line, even when it reports a problem inside a JSON file.
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(out / "b"));
  }
  std::string error;
  EXPECT_FALSE(BundlePacker::Pack("/nonexistent/src", "/tmp/x", error));
  EXPECT_NE(error.find("not a folder"), std::string::npos);
}

TEST(BundlePacker, LinksInTheSourceFolderAreErrorsNotTheirTargets) {
  kvltest::TempDir outside;
  outside.Write("secret.txt", "not for the bundle");
  // Runs once with a link to a file and once with a link to a folder, because a folder walk can
  // meet and follow the two differently.
  for (bool folder : {false, true}) {
    kvltest::TempDir src, out;
    // An ordinary file sits beside the link, so the source has something to pack and one link is
    // still enough to refuse the whole folder.
    src.Write("a.txt", "1");
    if (folder)
      std::filesystem::create_directory_symlink(outside.Path(), src.Path() / "dir");
    else
      std::filesystem::create_symlink(outside.Path() / "secret.txt", src.Path() / "leak.txt");
    std::string error;
    EXPECT_FALSE(BundlePacker::Pack(src.Path(), out / "b", error)) << folder;
    EXPECT_NE(error.find("is a link; links are not packed"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(out / "b"));
  }
}

}  // namespace
