/*
 * Tests the static cache of map templates and their sprites. Setting the static flag bol requests
 * a load: on the next frame a SceneUseList component asks the scripts for every name in its lists,
 * unless a template is already cached. Scripts hand results back through LoadBack, which stores
 * the template and indexes its sprites. The cache is shared by all tests here, so the fixture
 * clears it before and after each one.
 */
#include "maps/SceneUseList.h"

#include <gtest/gtest.h>

#include "core/runtime/LogSwitches.h"
#include "host/system/LogCapture.h"
#include "tests/maps/MapScriptFixture.h"

namespace {

using ObjectPtr = std::shared_ptr<host::Object>;

class SceneUseListTest : public kvltest::MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    SceneUseList::Clear();
    // Clear leaves the flag and the material alone, so they are reset separately.
    SceneUseList::bol = false;
    SceneUseList::pMainMaterial.reset();
  }
  void TearDown() override {
    SceneUseList::Clear();
    MapScriptFixture::TearDown();
  }
  static ObjectPtr Sprite(const std::string& name) { return std::make_shared<host::Object>(name); }
  static std::shared_ptr<host::GameObject> Template(const std::string& name,
                                                    std::vector<ObjectPtr> sprites) {
    auto go = host::GameObject::Create(name);
    // The sprites of a template are read from its MapSpriteInfo component.
    go->AddComponent<MapSpriteInfo>()->spriteArr = std::move(sprites);
    return go;
  }
};

TEST_F(SceneUseListTest, RequestWithEmptyCacheAsksScriptsForEveryListedNameInCategoryOrder) {
  auto go = host::GameObject::Create("cache");
  auto list = go->AddComponent<SceneUseList>();
  list->mMainMaterial = std::make_shared<host::Object>("mat");
  list->Str_Snow = {"s1"};
  list->Str_Areg = {"a1", "a2"};
  list->Str_Road = {"r1"};
  list->Str_HomeWnd = {"h1"};
  list->Str_WorldMapWnd = {"w1"};
  // The request is only a flag. The component acts on it in the next frame and sets it back to
  // false.
  SceneUseList::bol = true;
  engine.Frame(0.02);
  EXPECT_FALSE(SceneUseList::bol);
  EXPECT_EQ(list->mMainMaterial, SceneUseList::pMainMaterial);
  // The calls follow a fixed category order, not the order in which the lists were filled above:
  // Areg, Road, Snow, then the world map window before the home window. Map lists pass their
  // category name, window lists do not.
  EXPECT_EQ(
      (std::vector<std::string>{
          "HostTypes.StartBuildMapObj(Areg,obj,a1)", "HostTypes.StartBuildMapObj(Areg,obj,a2)",
          "HostTypes.StartBuildMapObj(Road,obj,r1)", "HostTypes.StartBuildMapObj(Snow,obj,s1)",
          "HostTypes.StartBuildUIObj(obj,w1)", "HostTypes.StartBuildUIObj(obj,h1)"}),
      Calls());
  engine.Frame(0.02);  // no new request, no new calls
  EXPECT_EQ(6u, Calls().size());
}

TEST_F(SceneUseListTest, RequestWhileATemplateIsCachedAsksNothing) {
  auto go = host::GameObject::Create("cache");
  go->AddComponent<SceneUseList>()->Str_Areg = {"a1"};
  // One cached template is enough to skip the whole request, even though the listed name "a1" is
  // not the one cached. The flag is still used up.
  SceneUseList::LoadBack(host::GameObject::Create("t"), "t");
  SceneUseList::bol = true;
  engine.Frame(0.02);
  EXPECT_FALSE(SceneUseList::bol);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(SceneUseListTest, LoadBackIndexesSpritesAndGivesGroundAndRoadGroupsTheirOrder) {
  struct Row {
    const char* group;
    int32_t order;
  };
  // Ground groups count from 00 and road groups from 01, so Ground_00 and Road_01 share order 1.
  // The 0 for Ground_03 means that its sprites are cached but get no order entry.
  for (Row row : {Row{"Ground_00", 1}, Row{"Road_01", 1}, Row{"Ground_01", 2}, Row{"Road_02", 2},
                  Row{"Ground_02", 3}, Row{"Road_03", 3}, Row{"Ground_03", 0}}) {
    // Without this the sprites of earlier rows would add up and the count of 2 would fail from the
    // second row on.
    SceneUseList::Clear();
    std::string a = std::string(row.group) + "_a", b = std::string(row.group) + "_b";
    SceneUseList::LoadBack(Template(row.group, {Sprite(a), Sprite(b)}), row.group);
    ASSERT_EQ(2u, SceneUseList::LoadSprite.size()) << row.group;
    EXPECT_EQ(a, SceneUseList::LoadSpritePic(a)->GetName());
    if (row.order == 0) {
      EXPECT_TRUE(SceneUseList::pGroundIndex.empty()) << row.group;
    } else {
      EXPECT_EQ(row.order, SceneUseList::pGroundIndex[a]) << row.group;
      EXPECT_EQ(row.order, SceneUseList::pGroundIndex[b]) << row.group;
    }
  }
}

TEST_F(SceneUseListTest, MissingSpritesWarnAndTemplatesWithoutInfoStayCached) {
  host::LogCapture log(true);
  // The null second entry causes a warning and is left out, while the sprite before it is still
  // indexed.
  SceneUseList::LoadBack(Template("t", {Sprite("x"), nullptr}), "t");
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "1  sSprite == nullt"));
  // A template without sprite info still goes into Dic, making two entries there, but adds nothing
  // to LoadSprite.
  SceneUseList::LoadBack(host::GameObject::Create("plain"), "plain");
  EXPECT_EQ(2u, SceneUseList::Dic.size());
  EXPECT_EQ(1u, SceneUseList::LoadSprite.size());
  // An unknown name returns null and logs a warning that contains the name.
  EXPECT_EQ(nullptr, SceneUseList::LoadSpritePic("nope"));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "缓存池不包含 nope"));
}

TEST_F(SceneUseListTest, SecondLoadBackReplacesTemplateAndListsSpritesTwiceClearKeepsMaterial) {
  auto first = Template("t", {Sprite("x")});
  auto second = Template("t", {Sprite("x")});
  SceneUseList::LoadBack(first, "t");
  // The same key replaces the template in Dic, but LoadSprite is only appended to, so "x" is
  // listed twice.
  SceneUseList::LoadBack(second, "t");
  EXPECT_EQ(second, SceneUseList::Dic["t"]);
  EXPECT_EQ(2u, SceneUseList::LoadSprite.size());
  SceneUseList::pMainMaterial = Sprite("mat");
  SceneUseList::bol = true;
  SceneUseList::LogList.push_back("l");
  // Empties the four containers but keeps the material and a pending request, so a load asked for
  // before Clear is still carried out.
  SceneUseList::Clear();
  EXPECT_TRUE(SceneUseList::Dic.empty() && SceneUseList::LoadSprite.empty() &&
              SceneUseList::pLoadSpritePic.empty() && SceneUseList::LogList.empty());
  EXPECT_NE(nullptr, SceneUseList::pMainMaterial);
  EXPECT_TRUE(SceneUseList::bol);
  SceneUseList::bol = false;
}

TEST_F(SceneUseListTest, NetworkTraceFlagIsClearedByTheDump) {
  auto go = host::GameObject::Create("cache");
  go->AddComponent<SceneUseList>();
  // The component's next frame handles this flag and switches it off, so each setting works once.
  HostQuarnFramework::Runtime::LogSwitches::NETLog = true;
  engine.Frame(0.02);
  EXPECT_FALSE(HostQuarnFramework::Runtime::LogSwitches::NETLog);
}

}  // namespace
