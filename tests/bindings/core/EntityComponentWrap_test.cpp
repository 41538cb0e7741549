// The entity component as scripts drive it: groups, entities shown from template content through
// the resource loader, the attach tree, hiding, the overload choice and the error texts.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "content/EntityAssets.h"
#include "content/IRL.h"
#include "content/RL.h"
#include "core/runtime/EntityComponent.h"
#include "host/content/TemplateLoader.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "host/ui/UiTypes.h"
#include "tests/support/BoundLua.h"

namespace {

using HostQuarnFramework::Runtime::Entity;
using HostQuarnFramework::Runtime::EntityComponent;

// Drives the entity component through its script binding, with a fake resource loader supplying
// the templates. ShowEntity only queues a load; the entity exists once the test calls the loader's
// update, so each test chooses when loading ends. The fixture installs its loader and its entity
// component in process-wide places and takes them out again in its destructor. Scripts see the
// component as ent and the two asset paths as S and F, while the tests check the same entities
// from C++.
constexpr const char* kSoldier = R"({"name": "Soldier", "children": [
  {"name": "Body", "children": [{"name": "Hand"}]}]})";
constexpr const char* kFlag = R"({"name": "Flag"})";

// A loader whose templates arrive at its update, recording what is given back.
class TemplateLoader : public IRL {
 public:
  void start(init_cb_t cb) override {
    if (cb) cb();
  }
  void stop() override {}
  void load_asset_async(const std::string& name, const AssetType&, load_cb_t cb,
                        int32_t ud) override {
    // The lookup happens when the queue is run, not when the load is requested. An unknown name
    // answers with null, and count is asked first because operator[] would insert an empty entry.
    pending.push_back(
        [=, this] { cb(templates.count(name) ? templates[name] : nullptr, name, ud); });
  }
  void unload_asset(const std::string& name) override { unloaded.push_back(name); }
  void unload_asset(const ARPtr&) override {}
  void update() override {
    // The queue is emptied before the callbacks run. A callback that asks for another load then
    // adds to the fresh list and not to the one being walked, and its answer waits for the next
    // update.
    auto now = std::move(pending);
    pending.clear();
    for (auto& f : now) f();
  }

  std::map<std::string, host::ObjectPtr> templates;
  std::vector<std::function<void()>> pending;
  std::vector<std::string> unloaded;
};

class EntityComponentWrapTest : public kvltest::BoundLua<> {
 protected:
  // The members below have their initializers run before this body, so the engine and the loader
  // already exist here.
  EntityComponentWrapTest() {
    host::RegisterUiTypes();
    for (auto [name, json] : {std::pair{"Assets/Res/Entity/Soldier.prefab", kSoldier},
                              std::pair{"Assets/Res/Entity/Flag.prefab", kFlag}}) {
      std::string error;
      auto t = host::LoadTemplateObject(json, name, error);
      // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
      // constructor.
      EXPECT_TRUE(t) << error;
      m_loader->templates[name] = t;
    }
    // The hooks belong to the type and not to an instance, so they are emptied before the install
    // and again in the destructor.
    EntityComponent::GetHooks() = {};
    KVL::InstallEntityAssets();
    // The factory captures this fixture, so the destructor has to replace it before the fixture's
    // memory goes away.
    RL::SetFactory([this](RL::Mode) { return m_loader; });
    RL::start(RL::Mode::ABM);
    m_entity = host::GameObject::Create("Entity")->AddComponent<EntityComponent>();
    KVL::GameMain::Entity = m_entity;
    Run("ent = KVL.GameMain.Entity "
        "S = 'Assets/Res/Entity/Soldier.prefab' F = 'Assets/Res/Entity/Flag.prefab'");
  }
  ~EntityComponentWrapTest() override {
    KVL::GameMain::Entity = nullptr;
    EntityComponent::GetHooks() = {};
    // Leaves no active loader behind for the tests that run after this one in the process.
    RL::SetFactory([](RL::Mode) { return std::shared_ptr<IRL>(); });
    RL::start(RL::Mode::ABM);
    RL::SetFactory(nullptr);
    // The destructor body runs before the members are destroyed, so the engine is still there
    // while the object is taken down.
    host::Object::DestroyImmediate(m_entity->GetGameObject());
  }

  std::shared_ptr<Entity> Shown(int id) { return m_entity->GetEntity(id); }

  // Members are destroyed in reverse order: the entity goes first, then the loader, then the
  // engine, and the log capture last.
  host::LogCapture m_log{true};
  host::Engine m_engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<TemplateLoader> m_loader = std::make_shared<TemplateLoader>();
  std::shared_ptr<EntityComponent> m_entity;
};

TEST_F(EntityComponentWrapTest, ShowsAnEntityFromItsTemplateUnderItsGroup) {
  // Adding 'Army' again returns false and changes nothing. Before the loader's update entity 1
  // counts as loading only, so HasEntity is false and EntityCount is 0.
  Results({
      {"return ent:AddEntityGroup('Army', 60, 16, 60, 0), ent:AddEntityGroup('Army', 1, 1, 1, 1), "
       "ent:AddEntityGroup('Flags', 60, 4, 60, 2), ent.EntityGroupCount, "
       "ent:HasEntityGroup('Army'), "
       "ent:HasEntityGroup('Navy'), ent:GetEntityGroup('Navy') == nil, #ent:GetAllEntityGroups()",
       "true,false,true,2,true,false,true,2"},
      {"ent:ShowEntity(1, typeof(HostEngine.CanvasGroup), S, 'Army', 'hello') "
       "local ids = ent:GetAllLoadingEntityIds() "
       "return ent:IsLoadingEntity(1), #ids, ids[1], ent:HasEntity(1), ent.EntityCount",
       "true,1,1,false,0"},
  });
  m_loader->update();
  // HasEntity and GetEntity take an id or an asset path. S finds the entity made from that asset,
  // while F finds none because nothing was shown from it.
  Results({
      {"e = ent:GetEntity(1) "
       "return ent:IsLoadingEntity(1), ent:HasEntity(1), ent:HasEntity(S), ent:HasEntity(F), "
       "ent.EntityCount, e.gameObject.name, e.transform.parent.name, ent:IsValidEntity(e), "
       "ent:GetEntity(S) == e, #ent:GetEntities(S), #ent:GetAllLoadedEntities()",
       "false,true,true,false,1,Soldier(Clone),Entity Group - Army,true,true,1,1"},
      {"return e.gameObject:GetComponent(typeof(HostEngine.CanvasGroup)) ~= nil", "true"},
  });
  auto soldier = Shown(1);
  ASSERT_NE(soldier, nullptr);
  EXPECT_EQ(soldier->LastUserData().AsString(), "hello");
  EXPECT_EQ(soldier->GetEntityGroup(), m_entity->GetEntityGroup("Army"));
  // 16 comes from the first AddEntityGroup call; the refused second call passed 1.
  EXPECT_EQ(soldier->GetEntityGroup()->InstanceCapacity, 16);
  Run("ent:SetInstanceLocked(e, true) ent:SetInstancePriority(e, 7)");
  EXPECT_TRUE(soldier->InstanceLocked());
  EXPECT_EQ(soldier->InstancePriority(), 7);
  // The data passed when hiding replaces 'hello' as the last user data. The soldier pointer held
  // by the test keeps the entity readable after the component has dropped it.
  Results(
      {{"ent:HideEntity(e, 'bye') return ent:HasEntity(1), ent:IsValidEntity(e), "
        "ent.EntityCount",
        "false,false,0"}});
  EXPECT_EQ(soldier->LastUserData().AsString(), "bye");
  // The asset is given back by name, and exactly once.
  EXPECT_EQ(m_loader->unloaded, std::vector<std::string>{"Assets/Res/Entity/Soldier.prefab"});
}

TEST_F(EntityComponentWrapTest, AttachPicksTheFormByTheArgumentsAndHidingTakesChildrenAlong) {
  m_entity->AddEntityGroup("Army", 60, 16, 60, 0);
  // Entity 1 is a Soldier, the one with the Body and Hand children, and 2 to 4 are Flags. A nil
  // logic type shows them without an extra component.
  Run("for id = 1, 4 do ent:ShowEntity(id, nil, id == 1 and S or F, 'Army') end");
  m_loader->update();
  // The rows build on each other. 2 and 3 go under 1, which gives it two children, and 4 goes
  // under 3. Attaching 4 to 1 afterwards moves it, leaving 3 with none, and detaching it returns
  // it to the group's object.
  Results({
      // Two ids; an entity and an id; an entity, an id and a path; two ids and a table.
      {"ent:AttachEntity(2, 1) return ent:GetParentEntity(2) == ent:GetEntity(1), "
       "ent:GetEntity(2).transform.parent.name",
       "true,Soldier(Clone)"},
      {"ent:AttachEntity(ent:GetEntity(3), 1, 'Body/Hand') "
       "return ent:GetEntity(3).transform.parent.name, #ent:GetChildEntities(1), "
       "#ent:GetChildEntities(ent:GetEntity(1))",
       "Hand,2,2"},
      {"ent:AttachEntity(4, 3, {kind = 'banner'}) "
       "return ent:GetParentEntity(ent:GetEntity(4)) == ent:GetEntity(3), "
       "ent:GetEntity(4).transform.parent.name",
       "true,Flag(Clone)"},
      {"local hand = ent:GetEntity(1).transform:Find('Body') "
       "ent:AttachEntity(ent:GetEntity(4), ent:GetEntity(1), hand, 'moved') "
       "return ent:GetEntity(4).transform.parent.name, #ent:GetChildEntities(3)",
       "Body,0"},
      {"ent:DetachEntity(4, 'free') return ent:GetParentEntity(4) == nil, "
       "ent:GetEntity(4).transform.parent.name",
       "true,Entity Group - Army"},
  });
  EXPECT_EQ(Shown(4)->LastUserData().AsString(), "free");
  // Hiding 1 takes its children 2 and 3 along. 4 was detached above, so it is the one left and the
  // count is 1. Entity 5 is then requested and cancelled while its load is still queued.
  Results({
      {"ent:HideEntity(1) return ent:HasEntity(1), ent:HasEntity(2), ent:HasEntity(3), "
       "ent:HasEntity(4), ent.EntityCount",
       "false,false,false,true,1"},
      {"ent:ShowEntity(5, nil, F, 'Army') ent:HideAllLoadingEntities() ent:HideAllLoadedEntities() "
       "return ent.EntityCount, #ent:GetAllLoadingEntityIds()",
       "0,0"},
  });
  // The cancelled load still answers here, and that late answer must not bring entity 5 into
  // being.
  m_loader->update();
  EXPECT_FALSE(m_entity->HasEntity(5));
}

TEST_F(EntityComponentWrapTest, UnknownIdsGroupsAndBadArgumentsRaise) {
  m_entity->AddEntityGroup("Army", 60, 16, 60, 0);
  Run("ent:ShowEntity(1, nil, S, 'Army') ent:ShowEntity(2, nil, F, 'Army')");
  m_loader->update();
  // The missing template is found only when the load answers, after the script's call has
  // returned. It is therefore recorded as a failure message and not raised in the script.
  Run("ent:ShowEntity(9, nil, 'Assets/Res/Entity/None.prefab', 'Army')");
  m_loader->update();
  ASSERT_EQ(m_entity->FailureMessages().size(), 1u);
  EXPECT_NE(m_entity->FailureMessages()[0].find("entity id '9'"), std::string::npos);
  // The rows share one state, with entities 1 and 2 shown. In the cycle row the first attach
  // succeeds and puts 2 under 1, so the second would close a loop and is refused. Calls whose
  // argument count or types match no form raise the binding's own message, before any entity is
  // looked up.
  Errors({
      {"ent:ShowEntity(3, nil, S, 'Navy')", "Entity group 'Navy' is not exist."},
      {"ent:ShowEntity(1, nil, S, 'Army')", "Entity id '1' is already exist."},
      {"ent:ShowEntity(3, typeof(KVL.Network.PacketHeader), S, 'Army')",
       "Entity logic type 'KVL.Network.PacketHeader' is not a component type."},
      {"ent:HideEntity(42)", "Can not find entity '42'."},
      {"ent:AttachEntity(42, 1)", "Can not find entity '42'."},
      {"ent:AttachEntity(1, 1)", "Entity '1' can not be attached to itself."},
      {"ent:AttachEntity(2, 1) ent:AttachEntity(1, 2)",
       "Entity '1' can not be attached under its own child '2'."},
      {"ent:GetChildEntities(42)", "Can not find entity '42'."},
      {"ent:AddEntityGroup('', 1, 1, 1, 1)", "Entity group name is invalid."},
      {"ent:HasEntity(true)",
       "invalid arguments to method: HostQuarnFramework.Runtime.EntityComponent.HasEntity"},
      {"ent:AttachEntity(1)",
       "invalid arguments to method: HostQuarnFramework.Runtime.EntityComponent.AttachEntity"},
      {"ent:AttachEntity(1, 2, 'a', 'b', 'c')",
       "invalid arguments to method: HostQuarnFramework.Runtime.EntityComponent.AttachEntity"},
      {"ent:ShowEntity(3, nil, S)",
       "invalid arguments to method: HostQuarnFramework.Runtime.EntityComponent.ShowEntity"},
      {"ent.EntityCount = 3",
       "property 'EntityCount' of HostQuarnFramework.Runtime.EntityComponent is read-only"},
  });
  // A transform outside the parent is refused rather than tying the child elsewhere.
  Results(
      {{"local ok, err = pcall(ent.AttachEntity, ent, 1, 2, ent.transform, nil) "
        "return ok, tostring(err):find('not inside entity') ~= nil",
        "false,true"}});
}

TEST_F(EntityComponentWrapTest, TheRootObjectHandsOutTheEntityAndSceneComponents) {
  auto scene = host::GameObject::Create("Scene")
                   ->AddComponent<HostQuarnFramework::Runtime::SceneComponent>();
  Results({{"return KVL.GameMain.Scene == nil, KVL.GameMain.Entity == ent", "true,true"}});
  // C++ sets the field directly, whereas a script may only read it; two reads by a script must
  // compare equal.
  KVL::GameMain::Scene = scene;
  Results({{"return KVL.GameMain.Scene ~= nil, KVL.GameMain.Scene == KVL.GameMain.Scene",
            "true,true"}});
  Errors({{"KVL.GameMain.Entity = nil", "property 'Entity' of KVL.GameMain is read-only"}});
  // The fixture's destructor resets only Entity, so this static pointer is cleared here, before
  // its object is destroyed.
  KVL::GameMain::Scene = nullptr;
  host::Object::DestroyImmediate(scene->GetGameObject());
}

}  // namespace
