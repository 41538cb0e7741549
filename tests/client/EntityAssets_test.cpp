// Entities shown by scripts from a template packed in a content bundle, through the active
// loader the client installs.
#include "WiringFixture.h"
#include "core/runtime/EntityComponent.h"

namespace {

using namespace wiringtest;
using EntityAssets = WiringFixture;

// Shows two entities from one bundled template and a third from a path the bundle lacks, then
// follows the template's reference count from load to release.
TEST_F(EntityAssets, ScriptsShowAndHideAnEntityFromABundledTemplate) {
  PackBundle(
      "entities",
      {{"Assets/Res/Entity/Tower.template.json",
        R"({"name": "Tower", "children": [{"name": "Top", "children": [{"name": "Flag"}]}]})"}});
  // The manifest names the bundle that holds the template, so it is packed before the loader
  // starts.
  PackBundle("main", {{"AssetBundleManifest.json",
                       R"({"bundles":[{"name":"main"},{"name":"entities","dependencies":[]}]})"}});
  RL::start(2);
  auto* abm = dynamic_cast<ABM*>(RL::Instance());
  ASSERT_NE(abm, nullptr);
  abm->start([] {});
  abm->update();
  GameMain::Entity = framework->AddComponent<EntityComponent>();
  InitState(R"lua(
    local ent = KVL.GameMain.Entity
    ent:AddEntityGroup('Towers', 60, 8, 60, 0)
    ent:ShowEntity(7, nil, 'Assets/Res/Entity/Tower.template.json', 'Towers')
    ent:ShowEntity(8, nil, 'Assets/Res/Entity/Tower.template.json', 'Towers')
    ent:ShowEntity(9, nil, 'Assets/Res/Entity/Missing.template.json', 'Towers')
    record("loading", tostring(ent:IsLoadingEntity(7)))
    function attach()
      ent:AttachEntity(8, 7, 'Top/Flag')
      record("parent", ent:GetEntity(8).transform.parent.name)
    end
    function hide() ent:HideEntity(7) record("count", ent.EntityCount) end)lua");
  EXPECT_TRUE(wiringtest::Has("loading true"));
  auto& entity = GameMain::Entity;
  // Entity 9 can never appear, so its load counts as settled once it is no longer pending.
  auto settled = [&] {
    return entity->HasEntity(7) && entity->HasEntity(8) && !entity->IsLoadingEntity(9);
  };
  // The bundle is read on the loader's worker; the wait ends as soon as the loads settle.
  ASSERT_TRUE(kvltest::WaitFor([&] {
    // Each poll advances both the engine frame and the loader.
    Frame();
    abm->update();
    return settled();
  }));
  EXPECT_FALSE(entity->HasEntity(9));
  EXPECT_EQ(entity->FailureMessages().size(), 1u);
  // One reference for each shown entity, 7 and 8.
  EXPECT_EQ(abm->AssetRefCount("Assets/Res/Entity/Tower.template.json"), 2);
  auto tower = entity->GetEntity(7);
  ASSERT_TRUE(tower->GetTransform()->Find("Top/Flag"));

  // Attaching comes first: 8 then hangs under 7, so hiding 7 alone takes both away and the count
  // falls from 2 to 0.
  ASSERT_TRUE(lua->DoString("attach() hide()"));
  EXPECT_TRUE(wiringtest::Has("parent Flag"));
  EXPECT_TRUE(wiringtest::Has("count 0"));
  EXPECT_EQ(abm->AssetRefCount("Assets/Res/Entity/Tower.template.json"), 0);
  // The static pointer would otherwise keep the component beyond this test.
  GameMain::Entity.reset();
}

}  // namespace
