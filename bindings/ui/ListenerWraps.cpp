// Script surface of the event and click listeners, the slider drag reporter and the pressed
// button: the components' own handlers, their callback variables and delegate constructors.
#include "bindings/core/WrapSupport.h"
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "ui/ButtonSize.h"
#include "ui/DragItem.h"
#include "ui/EventTriggerListener.h"
#include "ui/PointerClickListener.h"

namespace {

using ScrollPtr = std::shared_ptr<host::ScrollRect>;

// The two forms differ by count only: a scroll view, or a scroll view and a drag item.
void InitScroll(PointerClickListener& l, ScrollPtr scroll) {
  // Uses the listener's one-argument `Init`. The pointer came by value, so it is moved on instead
  // of copied again.
  l.Init(std::move(scroll));
}
// Same as above with the drag item added. Both helpers share the script name `Init`, so their
// parameter counts must stay different for a call to be told apart.
void InitScrollItem(PointerClickListener& l, ScrollPtr scroll, std::shared_ptr<DragItem> item) {
  l.Init(std::move(scroll), std::move(item));
}

// The script side supplies an `EngineAction` delegate, while the button is given what
// `Wraps::ToFunction` makes of it. This helper exists for that conversion, and its first parameter
// is the button the script calls it on.
void AddListener(ButtonSize& b, const ScriptDelegates::EngineAction& call) {
  b.AddListener(Wraps::ToFunction(call));
}

}  // namespace

// Each of the seventeen event handlers has a callback field whose name differs only in the case of
// its first letter: `OnDrag` is the handler, `onDrag` the variable. A new event needs both
// entries, and scripts must keep the case exact.
void EventTriggerListenerWrap::Register(host::lua::Registrar& r) {
  using C = EventTriggerListener;
  // `GetListener` is the one function here that is not an event handler. The three delegate
  // constructors cover base, axis and pointer events; the declared type of a field decides which
  // of them fits it.
  r.Class<C>("EventTriggerListener")
      .Fn<&C::GetListener>()
      .Fn<&C::OnPointerEnter>()
      .Fn<&C::OnPointerExit>()
      .Fn<&C::OnPointerDown>()
      .Fn<&C::OnPointerUp>()
      .Fn<&C::OnPointerClick>()
      .Fn<&C::OnInitializePotentialDrag>()
      .Fn<&C::OnBeginDrag>()
      .Fn<&C::OnDrag>()
      .Fn<&C::OnEndDrag>()
      .Fn<&C::OnDrop>()
      .Fn<&C::OnScroll>()
      .Fn<&C::OnUpdateSelected>()
      .Fn<&C::OnSelect>()
      .Fn<&C::OnDeselect>()
      .Fn<&C::OnMove>()
      .Fn<&C::OnSubmit>()
      .Fn<&C::OnCancel>()
      .Field<&C::onPointerEnter>()
      .Field<&C::onPointerExit>()
      .Field<&C::onPointerDown>()
      .Field<&C::onPointerUp>()
      .Field<&C::onPointerClick>()
      .Field<&C::onInitializePotentialDrag>()
      .Field<&C::onBeginDrag>()
      .Field<&C::onDrag>()
      .Field<&C::onEndDrag>()
      .Field<&C::onDrop>()
      .Field<&C::onScroll>()
      .Field<&C::onUpdateSelected>()
      .Field<&C::onSelect>()
      .Field<&C::onDeselect>()
      .Field<&C::onMove>()
      .Field<&C::onSubmit>()
      .Field<&C::onCancel>()
      .DelegateCtor<C::BaseEventDelegate>("BaseEventDelegate")
      .DelegateCtor<C::AxisEventDelegate>("AxisEventDelegate")
      .DelegateCtor<C::PointerEventDelegate>("PointerEventDelegate")
      .End();
}

// Offers `Init` in two forms, next to `InitClick` and `Get`, the drag and click handlers and the
// listener's variables. `onClick` is a plain field in this class.
void PointerClickListenerWrap::Register(host::lua::Registrar& r) {
  using C = PointerClickListener;
  using host::lua::Form;
  // `Init` is given as a string because it joins two helpers, neither of which has that name.
  // `_uid` keeps its underscore, as its script name comes from the member.
  r.Class<C>("PointerClickListener")
      .Fn("Init", Form<&InitScroll>, Form<&InitScrollItem>)
      .Fn<&C::InitClick>()
      .Fn<&C::Get>()
      .Fn<&C::OnPointerClick>()
      .Fn<&C::OnBeginDrag>()
      .Fn<&C::OnDrag>()
      .Fn<&C::OnEndDrag>()
      .Field<&C::scrollRect>()
      .Field<&C::onClick>()
      .Field<&C::moveItem>()
      .Field<&C::_uid>()
      .DelegateCtor<C::VoidDelegate>("VoidDelegate")
      .End();
}

// Here `onClick` is bound as an event, unlike the field of the same name in
// `PointerClickListener`, so scripts cannot treat the two listeners alike.
void ScrollViewItemClickListenerWrap::Register(host::lua::Registrar& r) {
  using C = ScrollViewItemClickListener;
  r.Class<C>("ScrollViewItemClickListener")
      .Fn<&C::OnBeginDrag>()
      .Fn<&C::OnDrag>()
      .Fn<&C::OnEndDrag>()
      .Fn<&C::OnPointerClick>()
      .Fn<&C::Init>()
      .Field<&C::scrollRect>()
      .Event<&C::onClick>()
      .DelegateCtor<C::DelegatePointerClick>("DelegatePointerClick")
      .End();
}

// The variables `_up` and `_down` stand beside the two delegate constructors. The constructor
// names repeat the C++ type names letter for letter, and scripts depend on that spelling.
void SliderDragWrap::Register(host::lua::Registrar& r) {
  using C = SliderDrag;
  r.Class<C>("SliderDrag")
      .Fn<&C::Init>()
      .Fn<&C::OnBeginDrag>()
      .Fn<&C::OnDrag>()
      .Fn<&C::OnEndDrag>()
      .Field<&C::_up>()
      .Field<&C::_down>()
      .DelegateCtor<C::IPointerUpDelegata>("IPointerUpDelegata")
      .DelegateCtor<C::IPoniteDownDelegate>("IPoniteDownDelegate")
      .End();
}

// Scripts reach the button's callbacks through `AddListener` alone: the table has no callback
// field and no call that removes a listener.
void ButtonSizeWrap::Register(host::lua::Registrar& r) {
  using C = ButtonSize;
  r.Class<C>("ButtonSize")
      .Fn<&C::OnPointerClick>()
      .Fn<&C::OnPointerUp>()
      .Fn<&C::OnPointerDown>()
      .Fn<&AddListener>("AddListener")
      .End();
}
