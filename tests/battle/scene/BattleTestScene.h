// A battle scene built the way the editor content is laid out, with a recording script state:
// what the scene and troop tests share.
#pragma once

#include <gtest/gtest.h>
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "battle/InterCmdCtrl.h"
#include "battle/anim/HostUISpriteAnimation.h"
#include "battle/anim/SpriteSequence.h"
#include "battle/report/wirep.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleLoading.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/BattleSceneTypes.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "battle/scene/UIBattleWnd.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/render/Renderer.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

namespace battletest {

// Every function of MainBattle and UIBattleWnd records "Module.name|arg|arg" into calls.
inline constexpr const char* kRecorder = R"(
calls = {}
local function recorder(module)
  return setmetatable({}, {__index = function(_, name)
    return function(...)
      local t = {module .. "." .. name}
      for i = 1, select('#', ...) do t[#t + 1] = tostring((select(i, ...))) end
      calls[#calls + 1] = table.concat(t, "|")
    end
  end})
end
MainBattle = recorder("MainBattle")
UIBattleWnd = recorder("UIBattleWnd")
)";

// Makes count separate host objects named prefix plus index, so Frames("idle", 2) gives idle0 and
// idle1. A count of zero gives an empty list.
inline HostUISpriteAnimation::SpriteList Frames(const std::string& prefix, int count) {
  HostUISpriteAnimation::SpriteList out;
  for (int i = 0; i < count; ++i)
    out.push_back(std::make_shared<host::Object>(prefix + std::to_string(i)));
  return out;
}

// Fixture that builds engine, script state, scene, camera, troop template and clips by hand. SetUp
// leaves the scene without troops, window or actions; a test adds those through AddTroop,
// MakeWindow and Action, moves time with Run, and reads back what the scripts were told with Calls
// or CountCalls.
class BattleTestScene : public ::testing::Test {
 protected:
  using GO = std::shared_ptr<host::GameObject>;

  // Builds in dependency order: types and engine first, then the script state, then the scene
  // objects that tests drive.
  void SetUp() override {
    RegisterBattleSceneTypes();
    // With a manual clock, time passes by the frames a test runs, so timed checks do not depend on
    // how fast the machine is.
    engine = std::make_unique<host::Engine>(std::make_shared<host::ManualClock>());
    engine->MakeCurrent();
    // These are statics that outlive a single fixture, so each is put back to a known value here;
    // otherwise a replay flag or saved battle left by an earlier test would leak into the next.
    UIBattleWndShared::NowSpeed = 1;
    BattleSceneSys::isRePlayer = false;
    InterCmdCtrl::mBattleSaveList.clear();
    InterCmdCtrl::mBattleOverDate = std::make_shared<battle::report::over>();
    InterCmdCtrl::mAbnormalEnd = false;
    SpriteSequenceMain::spr.clear();
    luaObject = host::GameObject::Create("Lua");
    lua = luaObject->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
    lua->InitLua();
    // The recorder must be loaded before scene code calls the script modules. A failure here ends
    // SetUp at once, and gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(lua->DoString(kRecorder));

    root = host::GameObject::Create("BattleSceneSys");
    scene = root->AddComponent<BattleSceneSys>();
    // The static instance pointer is set by hand to the scene under test, replacing the one from
    // an earlier fixture.
    BattleSceneSys::pBattleSceneSys = scene;
    // The two sides stand at x -4 and 4. AddTroop finds these nodes by name, so renaming them
    // breaks it.
    Node("Self", root)->TransformPtr()->SetLocalPosition({-4, 0, 0});
    Node("Other", root)->TransformPtr()->SetLocalPosition({4, 0, 0});
    auto rig = Node("MainCamera", root);
    rig->TransformPtr()->SetPosition({0, 1, -10});
    camera = rig->AddComponent<BattleCamera>();
    camera->mCamera = Node("Fixed", rig)->AddComponent<host::Camera>();
    camera->mCameraMoveShow = Node("Show", Node("ShowParent", rig))->AddComponent<host::Camera>();
    camera->mCameraMoveShow->TransformPtr()->SetLocalEulerAngles({10, 0, 0});
    scene->mBattleCamera = camera;

    templ = Node("clone", root);
    // Troop template: a BattleRole on top, one hero unit, and one soldier unit named "clone" under
    // "soldier". AddTroop copies this whole tree, so a change here reaches every troop that a test
    // adds.
    templ->AddComponent<BattleRole>()->MaxNumber = 18;
    templ->GetComponent<BattleRole>()->HeroVector3 = {1, 1, 1};
    templ->GetComponent<BattleRole>()->SkeletonVector3 = {1, 1, 1};
    auto hero = Node("hero", templ);
    Unit(hero);
    Node("Atk_Point", hero)->TransformPtr()->SetLocalPosition({1, 0, 0});
    Node("Atk2_Point", hero)->TransformPtr()->SetLocalPosition({-1, 0, 0});
    Node("TextFly", hero);
    Unit(Node("clone", Node("soldier", templ)));
    // Deactivated once its tree is complete, so the template itself takes no part in the battle.
    templ->SetActive(false);

    // The clip set sits on its own inactive object, and GiveClips passes it to each unit. Lengths
    // differ by clip, from 1 frame for Die2 to 10 for Attack01, so changing them shifts timings in
    // tests that play them.
    clips = host::GameObject::Create("clips")->AddComponent<SpriteSequence>();
    clips->GetGameObject()->SetActive(false);
    clips->Idle = Frames("idle", 2);
    clips->Idlerate = 10;
    clips->Run = Frames("run", 2);
    clips->Runrate = 10;
    clips->Hit = Frames("hit", 5);
    clips->Hitrate = 10;
    clips->Attack01 = Frames("atk", 10);
    clips->Attack01rate = 10;
    clips->Die = Frames("die", 2);
    clips->Dierate = 10;
    clips->Die2 = Frames("fly", 1);
    clips->Die2rate = 10;
  }

  // Clears the saved battle list, then lets go of the script component, its object and the engine
  // in that order, so the engine outlives the test's hold on the script state. Overrides must call
  // this last, while their own objects still have an engine.
  void TearDown() override {
    InterCmdCtrl::mBattleSaveList.clear();
    UIBattleWndShared::NowSpeed = 0;
    lua.reset();
    luaObject.reset();
    engine.reset();
  }

  // Creates a named object under parent, which must not be null because it is dereferenced.
  // Returning the object lets calls be nested to build a chain, as with ShowParent and Show.
  static GO Node(const std::string& name, const GO& parent) {
    auto go = host::GameObject::Create(name);
    go->TransformPtr()->SetParent(parent->TransformPtr(), false);
    return go;
  }

  // A hero or soldier: its sprite child with renderer, player, clip set and anchor "1".
  static void Unit(const GO& unit) {
    auto sprite = Node("New SkeletonAnimation", unit);
    sprite->AddComponent<host::SpriteRenderer>();
    sprite->AddComponent<HostUISpriteAnimation>();
    sprite->AddComponent<SpriteSequence>();
    // Plates and floating texts are checked against this anchor, 2 units above the sprite, through
    // the path "New SkeletonAnimation/1".
    Node("1", sprite)->TransformPtr()->SetLocalPosition({0, 2, 0});
  }

  // The battle window's content: loading panel with its bar, plate and text parents, the text
  // template, skill list and speed caption.
  std::shared_ptr<UIBattleWnd> MakeWindow() {
    // The UIBattleWnd component is added last, when its children already exist. RoleList and
    // EffectList go under the scene root rather than the window, so SetUp must have run, and a
    // second call would add them twice.
    auto w = host::GameObject::Create("UIBattleWnd");
    auto loading = Node("Loading", w);
    loading->AddComponent<BattleLoading>();
    Node("Slider", loading)->AddComponent<host::Slider>();
    Node("NPCList", w);
    auto text = Node("Text", w);
    Node("Text", text)->AddComponent<host::Text>();
    text->SetActive(false);
    Node("TextList", w);
    Node("SkillList", w);
    Node("Text", Node("BtnSpeed", w))->AddComponent<host::Text>();
    Node("RoleList", root);
    Node("EffectList", root);
    return w->AddComponent<UIBattleWnd>();
  }

  // Only these four fields are set, and the rest keep their defaults. The arm value of 2 shows up
  // again in the expected result card of the window tests.
  static std::shared_ptr<battle::report::heroinfo> Hero(int pos, int heroid, float troops) {
    auto h = std::make_shared<battle::report::heroinfo>();
    h->pos = pos;
    h->heroid = heroid;
    h->troops = troops;
    h->arm = 2;
    return h;
  }

  // A troop built as the scene builds one, with the clips the scripts would give it.
  std::shared_ptr<BattleRole> AddTroop(int position, int troops) {
    // Positions below 3 go to the Self side and the others to Other, so AddTroop(1, 500) stands on
    // the left with 101 as InitData's fourth argument, and AddTroop(4, 500) on the right with 104.
    // Use a position once per test: a repeat replaces the NPCDic entry but leaves the earlier role
    // in its side list.
    auto copy = KVL::PublicFunction::Clone(templ);
    copy->SetName(std::to_string(position));
    auto role = copy->GetComponent<BattleRole>();
    scene->NPCDic[position] = role;
    (position < 3 ? scene->NPCSelfList : scene->NPCOtherList).push_back(role);
    role->InitData(scene, position, troops, 100 + position, 1);
    copy->TransformPtr()->SetParent(
        root->FindChild(position < 3 ? "Self" : "Other")->TransformPtr(), true);
    // Clips are handed out after InitData, since the hero and soldiers are taken from the
    // initialised role.
    GiveClips(role->mObjHero);
    for (auto& [k, s] : role->mSoldierDic) GiveClips(s);
    return role;
  }

  // Expects a unit laid out by Unit; without the sprite child or its SpriteSequence this
  // dereferences null.
  void GiveClips(const GO& unit) {
    auto set = unit->FindChild("New SkeletonAnimation")->GetComponent<SpriteSequence>();
    set->InitData(clips);
  }

  // Queues an action at the end of mBattleMainList and returns the same shared object, so a test
  // can still change its fields before the scene plays it.
  std::shared_ptr<BattleSceneSys::BattleClass> Action(int atk, std::vector<int> hits) {
    auto a = std::make_shared<BattleSceneSys::BattleClass>();
    a->atkid = atk;
    a->hitid = std::move(hits);
    a->rankstypes = 1;
    scene->mBattleMainList.push_back(a);
    return a;
  }

  // Copies the global Lua table calls into strings, oldest first. The entries come from
  // table.concat, so lua_tostring has a string to return for each.
  std::vector<std::string> Calls() {
    std::vector<std::string> out;
    lua_State* L = lua->GetStata();
    lua_getglobal(L, "calls");
    const int n = static_cast<int>(lua_objlen(L, -1));
    for (int i = 1; i <= n; ++i) {
      lua_rawgeti(L, -1, i);
      out.emplace_back(lua_tostring(L, -1));
      // Popped only after the copy, because Lua's string pointer is good just while the value
      // stays reachable. With the final pop the stack ends as it began.
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
  }
  // Counts entries that start with prefix: rfind from position 0 can match only there. Ending the
  // prefix in "|" limits the count to that exact function called with arguments.
  size_t CountCalls(const std::string& prefix) {
    size_t n = 0;
    for (auto& c : Calls()) n += c.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  // Swapping in a new table works because the recorder looks up the global calls each time it
  // records.
  void ClearCalls() { ASSERT_TRUE(lua->DoString("calls = {}")); }
  // Adding 0.5 rounds to the nearest frame count, so a quotient a hair under 15 for Run(0.3) still
  // gives 15 frames instead of 14.
  void Run(double seconds, double step = 0.02) {
    engine->RunFrames(static_cast<int>(seconds / step + 0.5), step);
  }

  std::unique_ptr<host::Engine> engine;
  GO luaObject;
  std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> lua;
  GO root;
  // Source of AddTroop's copies; it is never entered in NPCDic or the side lists itself.
  GO templ;
  std::shared_ptr<BattleSceneSys> scene;
  std::shared_ptr<BattleCamera> camera;
  std::shared_ptr<SpriteSequence> clips;
};

}  // namespace battletest
