/*
 * Exercises the outline component, which swaps a sprite's material when enabled and puts the main
 * material back when disabled. The outline material comes from the live world scene or from the
 * component itself, and the main one from a static table. With IsFindOutline2 set, the swap
 * applies to child parts carrying Outline2 instead of the component's own sprite.
 */
#include "maps/tile/MapOutline.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/system/LogCapture.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"

namespace {

class OutlineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::RegisterRenderTypes();
    SceneUseList::pMainMaterial = main;
    go = host::GameObject::Create("Monster_1");
    sr = go->AddComponent<host::SpriteRenderer>();
    sr->SetMaterial(main);
  }
  // Both are static and would otherwise hand their materials or scene to the next test.
  void TearDown() override {
    SceneUseList::pMainMaterial.reset();
    WorldMapMainScene::pBuildPackage.reset();
  }
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::Material> main = std::make_shared<host::Material>("Main");
  std::shared_ptr<host::Material> outline = std::make_shared<host::Material>("Outline");
  std::shared_ptr<host::GameObject> go;
  std::shared_ptr<host::SpriteRenderer> sr;
};

TEST_F(OutlineTest, EnableAndDisableSwapTheMaterial) {
  auto scene = host::GameObject::Create("World")->AddComponent<WorldMapMainScene>();
  scene->NewMaterial = outline;
  WorldMapMainScene::pBuildPackage = scene;
  auto line = go->AddComponent<KVL::Outline1>();
  EXPECT_EQ(outline, sr->sharedMaterial);  // enabled at once
  line->SetEnabled(false);
  EXPECT_EQ(main, sr->sharedMaterial);
  line->SetEnabled(true);
  EXPECT_EQ(outline, sr->sharedMaterial);
}

TEST_F(OutlineTest, MissingOutlineMaterialLeavesTheSpriteAsItIs) {
  host::LogCapture log(true);
  // No scene is set here, so enabling finds no outline material; the sprite must keep a usable
  // one.
  go->AddComponent<KVL::Outline1>();
  EXPECT_EQ(main, sr->sharedMaterial);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "no outline material"));
}

TEST_F(OutlineTest, PartsBelowCarryTheOutlineWhenAsked) {
  auto line = go->AddComponent<KVL::Outline1>();
  line->SetEnabled(false);
  line->IsFindOutline2 = true;
  line->NewMaterial = outline;
  line->OpenLine();  // no parts yet: nothing changes
  EXPECT_EQ(main, sr->sharedMaterial);
  // Empties the list so that the next OpenLine gathers parts afresh.
  line->OutlineList.clear();
  auto part = host::GameObject::Create("part");
  part->GetTransform()->SetParent(go->GetTransform(), false);
  auto psr = part->AddComponent<host::SpriteRenderer>();
  // The part is inactive when OpenLine runs, which shows that the search includes inactive
  // children.
  part->SetActive(false);
  auto o2 = part->AddComponent<Outline2>();
  line->OpenLine();
  ASSERT_EQ(1u, line->OutlineList.size());
  EXPECT_EQ(outline, psr->sharedMaterial);
  EXPECT_TRUE(o2->GetEnabled());
  line->CloseLine();
  EXPECT_EQ(main, psr->sharedMaterial);
  EXPECT_FALSE(o2->GetEnabled());
}

}  // namespace
