// Selectables, the scrollbar, the shadow effect and the layout groups as window scripts use
// them, with a window template that names them.
#include <gtest/gtest.h>

#include "bindings/engine/PlatformWraps.h"
#include "host/lua/ArgObjects.h"
#include "tests/bindings/engine/EngineLua.h"

namespace {

// List (rect 300x100, row layout, shadow)
//   A, B (rect 50x40), Skipped (ignores layout), Wide (layout element, preferred width 80)
//   Bar (scrollbar, 5 steps)
constexpr const char* kList = R"({
  "name": "List",
  "rectTransform": {"sizeDelta": [300, 100]},
  "components": [
    {"type": "HostEngine.UI.HorizontalLayoutGroup",
     "fields": {"spacing": 10, "childForceExpandWidth": false, "childForceExpandHeight": false,
                "padding": [5, 5, 8, 0]}},
    {"type": "HostEngine.UI.Shadow", "fields": {"effectDistance": [2, -3]}}
  ],
  "children": [
    {"name": "A", "rectTransform": {"sizeDelta": [50, 40]}},
    {"name": "B", "rectTransform": {"sizeDelta": [50, 40]}},
    {"name": "Skipped", "rectTransform": {"sizeDelta": [50, 40]},
     "components": [{"type": "HostEngine.UI.LayoutElement", "fields": {"ignoreLayout": true}}]},
    {"name": "Wide", "rectTransform": {"sizeDelta": [10, 40]},
     "components": [{"type": "HostEngine.UI.LayoutElement", "fields": {"preferredWidth": 80}}]},
    {"name": "Bar", "rectTransform": {"sizeDelta": [10, 10]}, "active": false,
     "components": [{"type": "HostEngine.UI.Scrollbar", "fields": {"numberOfSteps": 5}}]}
  ]
})";

using EngineUiKindsTest = kvltest::EngineLua;

// Checks that a row layout skips Skipped and steps from child to child by width plus spacing. A
// starts at left padding 5, so its centre is 5 + 25 = 30. B starts at 5 + 50 + 10 = 65 and lands
// on 90. Wide starts at 125 and keeps its width of 10, which gives 130. Turning on
// childControlWidth makes preferred widths count instead: Wide grows to 80 and A, which has no
// layout element, shrinks to 0.
TEST_F(EngineUiKindsTest, ARowLayoutPlacesTheChildrenThatTakePart) {
  auto list = FromTemplate(kList);
  ASSERT_TRUE(list);
  host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), list);
  lua_setglobal(L(), "list");
  // The function at is a global on purpose, because the chunks in Results run separately and could
  // not see a local of this one.
  Run(R"(
    local g = list:GetComponent(typeof(HostEngine.UI.HorizontalLayoutGroup))
    g.spacing = 10
    g:SetLayoutHorizontal()
    function at(path)
      local p = list.transform:Find(path).anchoredPosition
      return p.x .. ':' .. p.y
    end
  )");
  // Pivots at the centre: x = left edge + 25, y = -(top padding + 20).
  Results({
      // Without size control each child keeps its own width.
      {"return at('A'), at('B'), at('Skipped'), at('Wide')", "30:-28,90:-28,0:0,130:-28"},
      {"local g = list:GetComponent(typeof(HostEngine.UI.HorizontalLayoutGroup)) "
       "g.childControlWidth = true g:SetLayoutHorizontal() "
       "return list.transform:Find('Wide').sizeDelta.x, list.transform:Find('A').sizeDelta.x",
       "80,0"},
      {"local g = list:GetComponent(typeof(HostEngine.UI.LayoutGroup)) "
       "return g ~= nil, g:IsActive(), list:GetComponent(typeof(HostEngine.UI.Shadow))"
       ".effectDistance.y",
       "true,true,-3"},
  });
}

// Five steps leave the values 0, 0.25, 0.5, 0.75 and 1. The listener fills seen, so the test can
// tell a change that notifies from one that does not.
TEST_F(EngineUiKindsTest, AScrollbarStepsClampsAndTellsItsListeners) {
  auto list = FromTemplate(kList);
  ASSERT_TRUE(list);
  host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), list);
  lua_setglobal(L(), "list");
  Run(R"(
    bar = list.transform:Find('Bar'):GetComponent(typeof(HostEngine.UI.Scrollbar))
    seen = {}
    bar.onValueChanged:AddListener(function(v) seen[#seen + 1] = v end)
  )");
  // Setting 0.3 snaps to 0.25 and notifies once, since the repeat changes nothing. Setting 7
  // clamps to 1 and notifies again. SetValueWithoutNotify moves to 0 silently, and the NaN from 0
  // / 0 leaves that 0 in place without an event. Bar is inactive in the template: its interactable
  // flag still reads true while IsInteractable() is false.
  Results({
      {"bar.value = 0.3 bar.value = 0.3 bar.value = 7 bar:SetValueWithoutNotify(0) "
       "bar.value = 0 / 0 return table.concat(seen, ' '), bar.value, bar.numberOfSteps",
       "0.25 1,0,5"},
      {"bar.size = -1 return bar.size, bar.interactable, bar:IsInteractable()", "0,true,false"},
      {"return bar:GetComponent(typeof(HostEngine.UI.Selectable)) == bar", "true"},
  });
}

// The children must be parented before SetLayoutVertical runs, because that call places the ones
// the grid has at that moment.
TEST_F(EngineUiKindsTest, GridsAndElementsAndMaskableGraphics) {
  Run(R"(
    root = HostEngine.GameObject.New('Grid')
    root:AddComponent(typeof(HostEngine.RectTransform)).sizeDelta = vec2.New(250, 300)
    grid = root:AddComponent(typeof(HostEngine.UI.GridLayoutGroup))
    grid.cellSize = vec2.New(100, 50) grid.spacing = vec2.New(10, 5)
    for i = 1, 3 do
      local c = HostEngine.GameObject.New('c' .. i)
      c:AddComponent(typeof(HostEngine.RectTransform))
      c.transform:SetParent(root.transform, false)
    end
    grid:SetLayoutVertical()
  )");
  // Two cells of 100 with a gap of 10 fit into the width of 250, while three would need 320. So c2
  // is centred at 110 + 50 = 160, and c3 wraps to the second row at x = 50, y = -(50 + 5 + 25) =
  // -80. A constraintCount of 0 is raised to 1. A layout element reports -1 for a preferred width
  // that was not set.
  Results({
      {"local p = root.transform:Find('c3').anchoredPosition "
       "return p.x, p.y, root.transform:Find('c2').anchoredPosition.x, grid.constraintCount",
       "50,-80,160,2"},
      {"grid.constraintCount = 0 return grid.constraintCount", "1"},
      {"local img = HostEngine.GameObject.New('Pic'):AddComponent(typeof(HostEngine.UI.Image)) "
       "return img.maskable, img:GetComponent(typeof(HostEngine.UI.MaskableGraphic)) == img, "
       "img:GetComponent(typeof(HostEngine.EventSystems.UIBehaviour)) == img",
       "true,true,true"},
      {"local e = HostEngine.GameObject.New('E'):AddComponent(typeof(HostEngine.UI.LayoutElement)) "
       "e.minWidth = 30 return e.preferredWidth, e.minWidth, e.layoutPriority",
       "-1,30,1"},
  });
}

}  // namespace
