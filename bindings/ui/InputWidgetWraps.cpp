// Script surface of the input widgets without callbacks of their own: the recruitment slider,
// the centring scroll view and the drop target.
#include "bindings/ui/UiScriptTypes.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"

namespace {

// The drag handlers are the components' own, reached through their handler interfaces.
void CenterBeginDrag(ScrollRectCenter& c, const host::PointerEventDataPtr& e) {
  c.OnBeginDrag(e);
}
void CenterDrag(ScrollRectCenter& c, const host::PointerEventDataPtr& e) {
  c.OnDrag(e);
}
void CenterEndDrag(ScrollRectCenter& c, const host::PointerEventDataPtr& e) {
  c.OnEndDrag(e);
}

}  // namespace

void RecruitSettingSliderWrap::Register(host::lua::Registrar& r) {
  // No members of its own: scripts name its type and compare instances.
  r.Class<RecruitSettingSlider>("RecruitSettingSlider").End();
}

void ScrollRectCenterWrap::Register(host::lua::Registrar& r) {
  using C = ScrollRectCenter;
  r.Class<C>("ScrollRectCenter")
      .Fn<&C::InitData>()
      .Fn<&CenterDrag>("OnDrag")
      .Fn<&CenterEndDrag>("OnEndDrag")
      .Fn<&CenterBeginDrag>("OnBeginDrag")
      .Field<&C::MoveToCenterSpeed>()
      .End();
}

void DragItemPondWrap::Register(host::lua::Registrar& r) {
  r.Class<DragItemPond>("DragItemPond")
      .Field<&DragItemPond::pos>()
      .Field<&DragItemPond::teamid>()
      .End();
}
