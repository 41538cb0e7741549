// Transforms and UI transforms moved, rotated, scaled and reordered from Lua.
#include "tests/bindings/engine/EngineLua.h"

namespace transform_wraps_test_local {
namespace {

// Moves, turns, scales and reorders scene objects from Lua and compares the rounded results with
// expected text. The chunks of one test work on the same scene, so each starts from the pose or
// order the previous one left, and changing their order changes the expected numbers. The child
// used by the movement and rotation tests is made by the first chunk that needs it and found again
// by name afterwards.
class TransformWrapsTest : public kvltest::EngineLua {};

// A child C under Box (Box sits at z = 10), with helpers to print vectors rounded.
constexpr const char* kPrelude =
    "local E = HostEngine local GO = E.GameObject "
    "local function r(x) return math.floor(x * 1000 + 0.5) / 1000 end "
    "local function v(p) return r(p.x) .. ' ' .. r(p.y) .. ' ' .. r(p.z) end "
    "local box = GO.Find('GameMain/Box').transform "
    "local c = GO.Find('C') "
    "if not c then c = GO.New('C') c.transform:SetParent(box, false) end "
    "local t = c.transform ";

// The prelude's locals end with their chunk, so each chunk has to carry it again. The returned
// string is a temporary: its c_str() stays valid only until the end of the full Results call it is
// written in.
std::string With(const std::string& body) {
  return kPrelude + body;
}

TEST_F(TransformWrapsTest, MovesInLocalAndWorldSpace) {
  // With the parent at z 10, local (1, 2, 3) is world (1, 2, 13), and world zero is local z -10.
  // SetParent with false keeps the local numbers, so 4 5 6 becomes world 4 5 16, while assigning
  // parent keeps the world pose and brings the local 4 5 6 back. TransformPoint then adds (1, 0,
  // 0) to give 5 5 16, and the inverse undoes it.
  Results({
      {With("t.localPosition = vec3.New(1, 2, 3) return v(t.localPosition), v(t.position)").c_str(),
       "1 2 3,1 2 13"},
      {With("t.position = vec3.New(0, 0, 0) return v(t.localPosition)").c_str(), "0 0 -10"},
      {With("t:Translate(vec3.New(1, 0, 0)) t:Translate(vec3.New(0, 1, 0), E.Space.World) "
            "return v(t.localPosition)")
           .c_str(),
       "1 1 -10"},
      // Keeping the world pose by default when the parent changes.
      {With("t.position = vec3.New(4, 5, 6) t:SetParent(nil) return v(t.position), t.parent")
           .c_str(),
       "4 5 6,nil"},
      {With("t:SetParent(box, false) return v(t.localPosition), v(t.position)").c_str(),
       "4 5 6,4 5 16"},
      {With("t.parent = nil return v(t.position)").c_str(), "4 5 16"},
      {With("t.parent = box return v(t.localPosition), t.parent.name").c_str(), "4 5 6,Box"},
      {With("return v(t:TransformPoint(vec3.New(1, 0, 0))), "
            "v(t:InverseTransformPoint(vec3.New(5, 5, 16)))")
           .c_str(),
       "5 5 16,1 0 0"},
  });
}

TEST_F(TransformWrapsTest, RotatesAndScales) {
  // A yaw of 90 degrees turns forward from +z to +x, a second one makes 180, and -90 about the
  // world's y axis returns to 90. Scales multiply down the hierarchy: 2 times (1, 3, 1) is (2, 6,
  // 2). The parent's scale is reset before LookAt, where the child at z 10 faces a target at z 20.
  Results({
      {With("t.localEulerAngles = vec3.New(0, 90, 0) return r(t.localEulerAngles.y), "
            "v(t.forward)")
           .c_str(),
       "90,1 0 0"},
      {With("t:Rotate(vec3.New(0, 90, 0)) return r(t.eulerAngles.y)").c_str(), "180"},
      {With("t:Rotate(vec3.New(0, 1, 0), -90, E.Space.World) return r(t.eulerAngles.y)").c_str(),
       "90"},
      {With("t.rotation = rotation.New(0, 0, 0, 1) return v(t.localEulerAngles), v(t.right), "
            "v(t.up)")
           .c_str(),
       "0 0 0,1 0 0,0 1 0"},
      {With("box.localScale = vec3.New(2, 2, 2) t.localScale = vec3.New(1, 3, 1) "
            "return v(t.lossyScale), v(t.localScale)")
           .c_str(),
       "2 6 2,1 3 1"},
      {With("box.localScale = vec3.New(1, 1, 1) t.localPosition = vec3.New(0, 0, 0) "
            "t:LookAt(vec3.New(0, 0, 20)) return v(t.forward)")
           .c_str(),
       "0 0 1"},
  });
}

TEST_F(TransformWrapsTest, KeepsSiblingOrder) {
  // Putting Hidden at index 0 after Title was made first pushes Title to index 1. A child index
  // past the end gives nil and no error.
  Results({
      {"local p = HostEngine.GameObject.Find('GameMain/Panel').transform "
       "local title = p:Find('Title') title:SetAsLastSibling() "
       "return p:GetChild(0).name, p:GetChild(1).name, title:GetSiblingIndex()",
       "Hidden,Title,1"},
      {"local p = HostEngine.GameObject.Find('GameMain/Panel').transform "
       "p:Find('Title'):SetAsFirstSibling() p:Find('Hidden'):SetSiblingIndex(0) "
       "return p:GetChild(0).name, p:Find('Title'):GetSiblingIndex()",
       "Hidden,1"},
      {"local p = HostEngine.GameObject.Find('GameMain/Panel').transform "
       "return p:GetChild(5)",
       "nil"},
  });
  // The order is read again from the host's own transform, to show that the script moved the real
  // children and not a copy of the list.
  auto panel = roots[0]->FindChild("Panel");
  EXPECT_EQ(panel->GetTransform()->GetChild(0)->GetName(), "Hidden") << "the host's order changed";
}

TEST_F(TransformWrapsTest, SizesUiTransforms) {
  // The rectangle starts at (1, 2), so width 4 moves xMax to 1 + 4 = 5 and the centre to x 3,
  // while yMax stays 2 + 20 = 22. Corners 1 and 3 are opposite each other, so their x values
  // differ by the title's width of 50.
  Results({
      {"local t = HostEngine.GameObject.Find('GameMain/Panel').transform "
       "t.sizeDelta = vec2.New(300, 40) t.anchoredPosition = vec2.New(7, 8) "
       "return t.sizeDelta.x, t.sizeDelta.y, t.anchoredPosition.x, t.rect.width, t.rect.height",
       "300,40,7,300,40"},
      {"local t = HostEngine.GameObject.Find('GameMain/Panel').transform "
       "t:SetSizeWithCurrentAnchors(HostEngine.RectTransform.Axis.Horizontal, 120) "
       "t.pivot = vec2.New(0, 0) t.anchorMin = vec2.New(0, 0) t.anchorMax = vec2.New(1, 1) "
       "return t.pivot.x, t.anchorMax.y",
       "0,1"},
      {"local t = HostEngine.GameObject.Find('GameMain/Panel/Title').transform "
       "local cs = t:GetWorldCorners({}) return #cs, cs[3].x - cs[1].x",
       "4,50"},
      {"local r = HostEngine.Rect.New(1, 2, 10, 20) r.width = 4 "
       "return r.xMax, r.yMax, r.center.x, r:Contains(vec2.New(2, 3)), r == HostEngine.Rect.New(1, "
       "2, 4, 20)",
       "5,22,3,true,true"},
      {"local a = HostEngine.Vector2Int.New(1, 2) + HostEngine.Vector2Int.New(3, 4) "
       "return a.x, a.y, a == HostEngine.Vector2Int.New(4, 6), HostEngine.Vector2Int.New().x",
       "4,6,true,0"},
  });
  // The axis must be the enum value, so the plain number 0 is refused.
  Errors({
      {"HostEngine.GameObject.Find('GameMain/Panel').transform:SetSizeWithCurrentAnchors(0, 1)",
       "bad argument #2 to 'HostEngine.RectTransform.SetSizeWithCurrentAnchors' "
       "(HostEngine.RectTransform.Axis expected, got number)"},
      {"HostEngine.GameObject.Find('GameMain/Panel').transform.sizeDelta = 3",
       "bad argument #2 to 'HostEngine.RectTransform.sizeDelta' (vec2 expected, got number)"},
  });
}

}  // namespace
}  // namespace transform_wraps_test_local
