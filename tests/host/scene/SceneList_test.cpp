/*
 * Checks loading scenes.json from a data folder into an ordered list, and the lookup of scenes by
 * name or path. A bad list gives no result and an error with the full path of the file.
 */
#include "host/scene/SceneList.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

TEST(SceneList, ListsScenesInOrderAndFindsThemByNameOrPath) {
  kvltest::TempDir data;
  data.Write("scenes.json",
             R"({"scenes":["scenes/GameMain.scene.json","maps/WarMap.scene.json"]})");
  std::string error;
  auto list = host::SceneList::Load(data.Path(), error);
  ASSERT_TRUE(list) << error;
  ASSERT_EQ(list->Entries().size(), 2u);
  EXPECT_EQ(list->Entries()[0].name, "GameMain");
  // Entries hold the path joined to the data folder, not the relative text from the list.
  EXPECT_EQ(list->Entries()[1].file, data / "maps/WarMap.scene.json");
  // The bare name, the path without its suffix and the full relative path all give the same index;
  // an unknown name gives -1.
  EXPECT_EQ(list->IndexOf("WarMap"), 1);
  EXPECT_EQ(list->IndexOf("maps/WarMap"), 1);
  EXPECT_EQ(list->IndexOf("maps/WarMap.scene.json"), 1);
  EXPECT_EQ(list->IndexOf("Nope"), -1);
}

TEST(SceneList, BadListsNameTheFileAndProblem) {
  // A null text means that no file is written, which tests the unreadable case. In the last row
  // the paths differ but both scenes are named X, so a lookup by name would be ambiguous.
  const std::pair<const char*, const char*> cases[] = {
      {nullptr, "cannot read the scene list"},
      {"[]", "array \"scenes\""},
      {R"({"scenes":[1]})", "not text"},
      {R"({"scenes":["../x.scene.json"]})", "not a relative path"},
      {R"({"scenes":["scenes/a.json"]})", "ending in .scene.json"},
      {R"({"scenes":["a/X.scene.json","b/X.scene.json"]})", "listed twice"},
  };
  for (const auto& [text, problem] : cases) {
    kvltest::TempDir data;
    if (text) data.Write("scenes.json", text);
    std::string error;
    EXPECT_FALSE(host::SceneList::Load(data.Path(), error));
    EXPECT_NE(error.find((data / "scenes.json").string()), std::string::npos) << error;
    EXPECT_NE(error.find(problem), std::string::npos) << error;
  }
}

}  // namespace
