// The small map components as scripts reach them: item callbacks, the 2D map camera, route
// lines, outlines and point pictures.
#include "bindings/engine/EngineWraps.h"
#include "bindings/maps/MapScriptTypes.h"
#include "host/input/Input.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/Containers.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/system/Screen.h"
#include "tests/support/BoundLua.h"

namespace {

// Puts map components on fresh objects, names each one as a Lua global and checks both directions:
// a script's writes show in the C++ object, and calls made from C++ reach script functions. Put
// supplies the globals, and the tests then mix rows run in Lua with direct checks on the component
// it returned. Result rows hold a chunk and its returned values joined by commas; error rows hold
// a chunk and the message it must raise. The ray test at the end also depends on the class-wide
// input and screen state, which it sets before it casts.
class MapHelperWrapsTest : public kvltest::BoundLua<> {
 protected:
  // The name serves as both the object's name and the Lua global. The returned pointer is the same
  // component the script sees, so a test can change it on one side and read it on the other.
  template <class T>
  std::shared_ptr<T> Put(const char* global) {
    auto go = host::GameObject::Create(global);
    m_keep.push_back(go);
    auto c = go->AddComponent<T>();
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), c);
    lua_setglobal(L(), global);
    return c;
  }
  // Owns the objects for the length of a test, since Put hands back only the component.
  std::vector<std::shared_ptr<host::GameObject>> m_keep;
};

TEST_F(MapHelperWrapsTest, ScriptCallbacksReachTheItem) {
  auto item = Put<MoveItemClick>("item");
  auto go = host::GameObject::Create("Dropped");
  host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), go);
  lua_setglobal(L(), "dropped");
  // A bare function is accepted where a delegate is expected. The click delegate is made with a
  // second value, seen, which is passed ahead of the real arguments: onPointer(7) runs the
  // function as (seen, 7), so seen.clicked becomes 7.
  Run("seen = {} "
      "item:InitData(4, function(i, up, obj) seen.i = i seen.up = up seen.obj = obj end, nil, "
      "  MoveItemClick.DelegatePonterClick(function(t, i) t.clicked = i end, seen))");
  ASSERT_TRUE(item->mendback);
  ASSERT_TRUE(item->onPointer);
  EXPECT_EQ(item->index, 4);
  // The object given here was pushed to Lua earlier as dropped. The rawequal in the next check
  // shows that it arrives as that same Lua value, not as a second wrapper.
  item->mendback(3, true, go);
  item->onPointer(7);
  Results({{"return seen.i, seen.up, seen.clicked, rawequal(seen.obj, dropped)", "3,true,7,true"}});
  // The variables take a delegate whole, and nil clears them.
  Run("item.onPointer = MoveItemClick.DelegatePonterClick(function(i) seen.other = i end)");
  item->onPointer(9);
  Results({{"return seen.other, item.onPointer ~= nil", "9,true"}});
  // Assigning nil empties the C++ callback itself, so the item's own test for a handler sees none.
  Run("item.mendback = nil");
  EXPECT_FALSE(item->mendback);
  Results({{"return item.mendback", "nil"}});
  // Argument numbers count the item in a colon call, so 'x' is #2 for InitData, while the dot call
  // to DelegateEndDrag starts at #1.
  Errors({
      {"MoveItemClick.DelegateEndDrag(5)",
       "bad argument #1 to 'MoveItemClick.DelegateEndDrag' (function expected, got number)"},
      {"item:InitData('x', nil, nil, nil)",
       "bad argument #2 to 'MoveItemClick.InitData' (number expected, got string)"},
      {"item:InitData(1, 2, nil, nil)",
       "bad argument #3 to 'MoveItemClick.InitData' (MoveItemClick.DelegateEndDrag expected, got "
       "number)"},
  });
}

// A drag handler called with nil is the script's error; the item keeps its place and state, and
// the click, which reads nothing of its event, still runs.
TEST_F(MapHelperWrapsTest, ANilEventToTheDragHandlersIsAScriptError) {
  auto item = Put<MoveItemClick>("item");
  // A height other than zero, so that a handler which moved the item before failing would show.
  item->GetTransform()->SetLocalPosition({0, 5, 0});
  // The click handler receives the item's index, here 2, which is why the last row expects "0,2":
  // no drag end was reported and one click was.
  Run("ended, clicked = 0, nil "
      "item:InitData(2, function() ended = ended + 1 end, nil, "
      "  MoveItemClick.DelegatePonterClick(function(i) clicked = i end))");
  Errors({
      {"item:OnBeginDrag(nil)", "MoveItemClick.OnBeginDrag: the event is nil"},
      {"item:OnDrag(nil)", "MoveItemClick.OnDrag: the event is nil"},
      {"item:OnEndDrag(nil)", "MoveItemClick.OnEndDrag: the event is nil"},
  });
  EXPECT_EQ(item->GetTransform()->GetLocalPosition().y, 5);
  EXPECT_FALSE(item->slide);
  Run("item:OnPointerClick(nil)");
  Results({{"return ended, clicked", "0,2"}});
}

TEST_F(MapHelperWrapsTest, PointPicturesAreRecords) {
  // Assigning p to q shares one record, so what is written through q reads back through p. A new
  // record starts with a nil name and zero numbers.
  Results({
      {"local p = MapCellData.PointPicData.New() return p.picname, p.type, p.level", "nil,0,0"},
      {"local p = MapCellData.PointPicData.New() local q = p q.picname = 'fort' q.level = 3 "
       "return p.picname, p.level",
       "fort,3"},
  });
  Errors({{"MapCellData.PointPicData.New(1)",
           "invalid arguments to ctor method: MapCellData.PointPicData.New"}});
}

TEST_F(MapHelperWrapsTest, CameraLinesAndOutlines) {
  // Cam is class-wide and could still hold a camera from earlier in the process; the first row
  // needs it to be nil.
  Map2DCamera::Cam.reset();
  auto line = Put<MyLineDrawer3DScene>("line");
  auto outline = Put<KVL::Outline1>("outline");
  Put<MonsterLookTo>("monster");
  // Reading pa gives the script a copy of the vector, so changing v.x leaves the line at 0.
  // Assigning a whole vector, as with pb, is what writes to the component.
  Results({
      {"return Map2DCamera.Cam", "nil"},
      {"local v = line.pa v.x = 4 return line.pa.x", "0"},
      {"line.pb = vec3.New(1, 2, 3) return line.pb.z", "3"},
      {"outline.color = 2 outline.eraseRenderer = true return outline.color, outline.Renderer",
       "2,nil"},
      {"return monster == monster", "true"},
  });
  EXPECT_EQ(line->pb.z, 3);
  EXPECT_EQ(outline->color, 2);
  Errors({{"line:Setfade('x')",
           "bad argument #2 to 'MyLineDrawer3DScene.Setfade' (number expected, got string)"}});
}

}  // namespace

namespace {

TEST_F(MapHelperWrapsTest, RayHitsArriveAsTheComponentsOneLiveList) {
  host::Input::Reset();
  // With a 100 by 100 screen and an orthographic half-height of 50, pixel (50, 50) is the centre
  // of the view, so the ray runs along the camera's axis and meets both boxes at x = 0, y = 0.
  host::Screen::SetResolution(100, 100);
  auto call = Put<InputCall>("call");
  auto cam = Put<host::Camera>("cam");
  cam->orthographic = true;
  cam->orthographicSize = 50;
  for (float z : {5.0f, 9.0f}) {
    auto box = host::GameObject::Create("box");
    m_keep.push_back(box);
    box->GetTransform()->SetPosition({0, 0, z});
    box->AddComponent<host::BoxCollider>();
  }
  host::Input::SetMousePosition({50, 50, 0});
  // HitCall takes the mouse position and HitCallS an explicit one, and both return the same list.
  // The list is filled afresh on a call: after several casts, removing one hit still leaves 1 of
  // 2, where appended hits would leave more.
  Results({
      {"return call:HitCall(cam)", "nil"},  // no script function named yet
      {"call.RaycastHitCall = 'M' call.RaycastHitVoid = 'F' "
       "local hits = call:HitCall(cam) "
       "local near = hits:Find(HostStd.Predicate_HostEngine_RaycastHit(function(h) "
       "return h.distance < 100 end)) "
       "return hits.Count, near ~= nil, rawequal(hits, call:HitCallS(cam, vec3.New(50, 50, 0)))",
       "2,true,true"},
      {"held = call:HitCallS(cam, vec3.New(50, 50, 0)) held:RemoveAt(1) return held.Count", "1"},
  });
  lua_getglobal(L(), "held");
  auto* held = static_cast<InputCall::HitList*>(
      host::lua::ReadObject(L(), -1, host::lua::TypeOf<InputCall::HitList>(), nullptr));
  // The pop drops just the stack's reference; the global held still refers to the list behind the
  // pointer.
  lua_pop(L(), 1);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->size(), 1u) << "the script's removal is in the component's own list";
  EXPECT_EQ(call->HitCallS(cam, {50, 50, 0}).get(), held);
  // Input is class-wide, so the mouse position set above would otherwise carry over into later
  // tests.
  host::Input::Reset();
}

}  // namespace
