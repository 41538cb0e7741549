// Renderers, materials, UI-transform hit tests and web forms as scripts reach them.
#include "host/render/Renderer.h"
#include "tests/bindings/engine/EngineLua.h"

namespace {

class RenderWrapsTest : public kvltest::EngineLua {};

// Compares the shared material with the renderer's own one. A new sprite renderer has no shared
// material, while reading material yields one that stays the same object on later reads.
// Material.New makes a separate object that starts with the source's colour, floats and keywords.
TEST_F(RenderWrapsTest, RenderersShareAndOwnMaterials) {
  Results({
      {"local go = HostEngine.GameObject.New('R') "
       "local sr = go:AddComponent(typeof(HostEngine.SpriteRenderer)) "
       "sr.sortingOrder = 4 sr.color = colour.New(1, 0, 0, 1) sr.flipX = true "
       "return sr.sortingOrder, sr.color.g, sr.flipX, sr.sharedMaterial, "
       "go:GetComponent(typeof(HostEngine.Renderer)) == sr",
       "4,0,true,nil,true"},
      {"local sr = HostEngine.GameObject.Find('R'):GetComponent('SpriteRenderer') "
       "local m = sr.material m.color = colour.New(0, 1, 0, 1) "
       "m:SetFloat('_Fade', 0.25) m:EnableKeyword('GRAY') "
       "local copy = HostEngine.Material.New(m) "
       "return sr.material == m, copy ~= m, copy.color.g, copy:GetFloat('_Fade'), "
       "copy:IsKeywordEnabled('GRAY'), HostEngine.Shader.PropertyToID('_Fade') == "
       "HostEngine.Shader.PropertyToID('_Fade')",
       "true,true,1,0.25,true,true"},
  });
  Errors(
      {{"HostEngine.Material.New(nil)",
        "bad argument #1 to 'HostEngine.Material.New' (HostEngine.Material expected, got nil)"}});
  // Reads the values set in the first chunk through the native component, to show that the
  // script's writes reached it.
  auto r = host::GameObject::Find("R")->GetComponent<host::SpriteRenderer>();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sortingOrder, 4);
  EXPECT_TRUE(r->flipX);
}

// The panel is not built here but comes with the shared environment. With nil for the camera, the
// screen point (10, 5) maps to the same local point. Loading an unknown resource gives nil and no
// error.
TEST_F(RenderWrapsTest, UiTransformHitTestsAndWebForms) {
  Results({
      {"local U, t = HostEngine.RectTransformUtility, "
       "HostEngine.GameObject.Find('GameMain/Panel').transform "
       "local inside = U.RectangleContainsScreenPoint(t, vec2.New(10, 10)) "
       "local ok, p = U.ScreenPointToLocalPointInRectangle(t, vec2.New(10, 5), nil, nil) "
       "return inside, ok, p.x, p.y",
       "true,true,10,5"},
      {"local f = HostEngine.WWWForm.New() f:AddField('a', '1') return tostring(f ~= nil)", "true"},
      {"return HostEngine.Resources.Load('nothing')", "nil"},
  });
}

}  // namespace
