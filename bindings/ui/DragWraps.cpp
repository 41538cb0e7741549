// Script surface of the drag slots: formation slots, list items pulled out of their list and
// items dragged onto drop targets.
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "ui/DragItem.h"
#include "ui/DragItemClickListener.h"
#include "ui/DragItemMove.h"

namespace {

using TransformPtr = std::shared_ptr<host::Transform>;
using M = DragItemMove;

// The two forms differ by count only (eight or twelve arguments after the object).
void NewInitPitShort(M& m, TransformPtr par, TransformPtr item, int index, int pos,
                     M::DelegatePonterClick clickback, M::DelegateEndDrag endBack,
                     M::DelegateRemove remove, M::DelegateStartDrag starback) {
  // The two pointers and the four callbacks arrive by value and are moved on, so each is handed
  // over once and must not be read after this call. `index` and `pos` are plain integers and are
  // copied.
  m.NewInitPit(std::move(par), std::move(item), index, pos, std::move(clickback),
               std::move(endBack), std::move(remove), std::move(starback));
}
// The first eight parameters repeat the short form in the same order; `timediff`, `move`, `teamid`
// and `minx` follow. A free function has one fixed parameter list, which is what a form entry
// needs: a call made through the class itself picks its version by argument count.
void NewInitPitLong(M& m, TransformPtr par, TransformPtr item, int index, int pos,
                    M::DelegatePonterClick clickback, M::DelegateEndDrag endBack,
                    M::DelegateRemove remove, M::DelegateStartDrag starback, int timediff,
                    M::movedelegate move, int teamid, int minx) {
  // Order matters here: `teamid` and `minx` are both integers, so swapping them would still
  // compile and would pass each value as the other.
  m.NewInitPit(std::move(par), std::move(item), index, pos, std::move(clickback),
               std::move(endBack), std::move(remove), std::move(starback), timediff,
               std::move(move), teamid, minx);
}

}  // namespace

// Binds the drag handlers, the two set-up calls `Init` and `InitTeam`, the slot's variables and
// the constructors for its delegate types. A script makes a delegate with one of those
// constructors and stores it in a callback field such as `dragback`.
void DragItemWrap::Register(host::lua::Registrar& r) {
  using C = DragItem;
  // Functions and fields take their script name from the member pointer, while a delegate type has
  // no member pointer and so gets its name as a string. Renaming a C++ member here therefore also
  // renames what scripts call.
  r.Class<C>("DragItem")
      .Fn<&C::OnPointerClick>()
      .Fn<&C::OnPointerUp>()
      .Fn<&C::OnPointerDown>()
      .Fn<&C::Init>()
      .Fn<&C::InitTeam>()
      .Fn<&C::OnBeginDrag>()
      .Fn<&C::OnDrag>()
      .Fn<&C::OnEndDrag>()
      .Field<&C::originalPosition>()
      .Field<&C::movePar>()
      .Field<&C::childItem>()
      .Field<&C::index>()
      .Field<&C::pos>()
      .Field<&C::team>()
      .Field<&C::DelegateEndBack>()
      .Field<&C::OnClick>()
      .Field<&C::OnPointer>()
      .Field<&C::UnHero>()
      .Field<&C::onPointerDownDelegate>()
      .Field<&C::oncontinuedPointerDelegate>()
      .Field<&C::dragback>()
      .DelegateCtor<C::DelegateEndDrag>("DelegateEndDrag")
      .DelegateCtor<C::DelegateOnClick>("DelegateOnClick")
      .DelegateCtor<C::DelegateUnHero>("DelegateUnHero")
      .DelegateCtor<C::DelegatePointerClick>("DelegatePointerClick")
      .DelegateCtor<C::DelegatePointerDown>("DelegatePointerDown")
      .DelegateCtor<C::DelegateContinuedPointer>("DelegateContinuedPointer")
      .DelegateCtor<C::DragBack>("DragBack")
      .End();
}

// Close to the `DragItem` table but not interchangeable with it: there is no `InitTeam`, `team` or
// `UnHero`, `scrollRect` is added, and the click is the event `onClick` instead of the field
// `OnClick`.
void DragItemClickListenerWrap::Register(host::lua::Registrar& r) {
  using C = DragItemClickListener;
  // `onClick` is bound through `Event` while the callbacks beside it are plain fields, so changing
  // one kind of entry into the other changes how scripts must use it.
  r.Class<C>("DragItemClickListener")
      .Fn<&C::OnPointerClick>()
      .Fn<&C::OnPointerUp>()
      .Fn<&C::OnPointerDown>()
      .Fn<&C::Init>()
      .Fn<&C::OnBeginDrag>()
      .Fn<&C::OnDrag>()
      .Fn<&C::OnEndDrag>()
      .Field<&C::originalPosition>()
      .Field<&C::movePar>()
      .Field<&C::childItem>()
      .Field<&C::index>()
      .Field<&C::pos>()
      .Field<&C::DelegateEndBack>()
      .Field<&C::scrollRect>()
      .Field<&C::OnPointer>()
      .Field<&C::onPointerDownDelegate>()
      .Field<&C::oncontinuedPointerDelegate>()
      .Field<&C::dragback>()
      .Event<&C::onClick>()
      .DelegateCtor<C::DelegateEndDrag>("DelegateEndDrag")
      .DelegateCtor<C::VoidDelegate>("VoidDelegate")
      .DelegateCtor<C::DelegatePointerClick>("DelegatePointerClick")
      .DelegateCtor<C::DelegatePointerDown>("DelegatePointerDown")
      .DelegateCtor<C::DelegateContinuedPointer>("DelegateContinuedPointer")
      .DelegateCtor<C::DragBack>("DragBack")
      .End();
}

// `NewInitPit` is one script name over the two helpers above. A call with eight arguments after
// the object reaches `NewInitPitShort`, and one with twelve reaches `NewInitPitLong`; `Init` and
// `NewInit` are bound directly.
void DragItemMoveWrap::Register(host::lua::Registrar& r) {
  using host::lua::Form;
  // The callback fields differ in case from those of `DragItem`: `delegateEndBack` and `onPointer`
  // here, `DelegateEndBack` and `OnPointer` there. Lua names are case-sensitive, so script code
  // cannot be moved between the two classes unchanged.
  r.Class<M>("DragItemMove")
      .Fn<&M::Init>()
      .Fn<&M::NewInit>()
      .Fn("NewInitPit", Form<&NewInitPitShort>, Form<&NewInitPitLong>)
      .Fn<&M::OnBeginDrag>()
      .Fn<&M::OnDrag>()
      .Fn<&M::OnEndDrag>()
      .Fn<&M::OnPointerClick>()
      .Field<&M::originalPosition>()
      .Field<&M::movePar>()
      .Field<&M::childItem>()
      .Field<&M::index>()
      .Field<&M::pos>()
      .Field<&M::delegateEndBack>()
      .Field<&M::scrollRect>()
      .Field<&M::onPointer>()
      .Field<&M::stardrag>()
      .Field<&M::removeHero>()
      .Field<&M::moveleft>()
      .DelegateCtor<M::DelegatePonterClick>("DelegatePonterClick")
      .DelegateCtor<M::DelegateEndDrag>("DelegateEndDrag")
      .DelegateCtor<M::DelegateRemove>("DelegateRemove")
      .DelegateCtor<M::DelegateStartDrag>("DelegateStartDrag")
      .DelegateCtor<M::movedelegate>("movedelegate")
      .End();
}
