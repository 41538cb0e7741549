// Script surface of the recycled list and the touch scroll views.
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/engine/UiEngineTypes.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "ui/MultiTouchScrollRect.h"
#include "ui/PScrollView.h"

namespace {

// The list's own event object: listeners a script adds to what it read are the list's.
host::ButtonClickedEvent& ClickEvent(PScrollView& v) {
  // Returns a reference to the member, not a copy, so it is valid only while the view lives.
  return v.ClickCallback;
}
// Assigning takes over the other event's listeners.
void SetClickEvent(PScrollView& v, const std::shared_ptr<host::ButtonClickedEvent>& e) {
  // Assigns into the view's own event object instead of replacing it, so a reference obtained from
  // `ClickEvent` still names the same object afterwards. A null pointer leaves a newly constructed
  // event there.
  v.ClickCallback = e ? *e : host::ButtonClickedEvent{};
}

}  // namespace

// `ClickCallback` goes through the two helpers above, not through a field entry, because
// assignment has to handle a null event.
void PScrollViewWrap::Register(host::lua::Registrar& r) {
  using C = PScrollView;
  // `PageMaxNum` and `NowFirst` are given script names with a leading underscore; scripts must
  // write `_PageMaxNum` and `_NowFirst`.
  r.Class<C>("PScrollView")
      .Fn<&C::SetPScrollViewLua>()
      .Fn<&C::SetPScrollView>()
      .Fn<&C::InitItemDataMain>()
      .Field<&C::cSetAllMax>()
      .Field<&C::cSetSpacing>()
      .Field<&C::cSetEachPageNum>()
      .Field<&C::cSetEachPageSpacing>()
      .Field<&C::cSetfirst>()
      .Field<&C::outSetTopSpacing>()
      .Field<&C::ShowMax>()
      .Field<&C::PageMaxNum>("_PageMaxNum")
      .Field<&C::NowFirst>("_NowFirst")
      .Field<&C::start>()
      .Field<&C::end>()
      .Field<&C::DoSign>()
      .Field<&C::DelegateInitDate>()
      .Property<&ClickEvent, &SetClickEvent>("ClickCallback")
      .DelegateCtor<C::DelegateDate>("DelegateDate")
      .End();
}

// The touch position has a getter and no setter, so the property gives scripts nothing to assign
// through.
void MultiTouchScrollRectWrap::Register(host::lua::Registrar& r) {
  using C = MultiTouchScrollRect;
  // The explicit name lets scripts read `MultiTouchPosition` as a value, without the `Get` of the
  // C++ method.
  r.Class<C>("MultiTouchScrollRect")
      .Fn<&C::OnBeginDrag>()
      .Fn<&C::OnDrag>()
      .Fn<&C::OnEndDrag>()
      .Property<&C::GetMultiTouchPosition>("MultiTouchPosition")
      .End();
}

// Callbacks are handed over through the four `Add` calls, for drag begin, drag, drag end and stop.
// No callback field and no matching remove call is bound, so a script cannot take one back through
// this table.
void KVLScrollRectWrap::Register(host::lua::Registrar& r) {
  using C = KVLScrollRect;
  r.Class<C>("KVLScrollRect")
      .Fn<&C::OnBeginDrag>()
      .Fn<&C::OnEndDrag>()
      .Fn<&C::OnDrag>()
      .Fn<&C::StopMovement>()
      .Fn<&C::AddOnBeginDragCB>()
      .Fn<&C::AddOnDragCB>()
      .Fn<&C::AddEndDrag>()
      .Fn<&C::AddStopMovement>()
      .Fn<&C::LayoutComplete>()
      .DelegateCtor<C::callb>("callb")
      .DelegateCtor<C::stopcb>("stopcb")
      .End();
}
