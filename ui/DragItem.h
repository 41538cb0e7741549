// A formation slot: click, long press and held-time reports, and dragging a copy of its
// visual onto another slot (a swap) or anywhere else (a removal).
#pragma once

#include <memory>

#include "host/lua/Delegate.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"
#include "ui/DragCopy.h"

// Holds the state and callbacks of one slot, from which a press becomes a click, a long press or a
// drag. Init and InitTeam fill the public fields they are given, but neither sets pos, which
// starts at 0, and a slot at pos 0 takes no swap. The private flags follow one press from
// OnPointerDown through Update to OnPointerUp, and moveItem is live from OnBeginDrag until
// EndCopy.
class DragItem : public host::ScriptComponent,
                 public host::IPointerDownHandler,
                 public host::IPointerUpHandler,
                 public host::IPointerClickHandler,
                 public host::IBeginDragHandler,
                 public host::IDragHandler,
                 public host::IEndDragHandler {
  HOST_CLASS(DragItem, host::ScriptComponent, "DragItem")

 public:
  using GameObjectPtr = std::shared_ptr<host::GameObject>;
  // Only the names matter: they keep delegates with the same signature, such as those of OnClick,
  // OnPointer and dragback, distinct types.
  struct DelegateEndDragTag;
  struct DelegateOnClickTag;
  struct DelegatePointerClickTag;
  struct DelegateUnHeroTag;
  struct DelegatePointerDownTag;
  struct DelegateContinuedPointerTag;
  struct DragBackTag;
  using DelegateEndDrag =
      host::lua::Delegate<DelegateEndDragTag, void(int, int, int, int, int, int)>;
  using DelegateOnClick = host::lua::Delegate<DelegateOnClickTag, void(GameObjectPtr)>;
  using DelegatePointerClick = host::lua::Delegate<DelegatePointerClickTag, void(GameObjectPtr)>;
  using DelegateUnHero = host::lua::Delegate<DelegateUnHeroTag, void(int, int)>;
  using DelegatePointerDown =
      host::lua::Delegate<DelegatePointerDownTag, void(GameObjectPtr, host::Vector3)>;
  using DelegateContinuedPointer =
      host::lua::Delegate<DelegateContinuedPointerTag, void(GameObjectPtr, float)>;
  using DragBack = host::lua::Delegate<DragBackTag, void(GameObjectPtr)>;

  // World position of the copy at the start of the drag.
  host::Vector3 originalPosition;
  std::shared_ptr<host::Transform> movePar;
  std::shared_ptr<host::Transform> childItem;
  // Compared on a drop; a target with the same index causes no swap.
  int index = 0;
  int pos = 0;
  int team = 0;
  // Receives this slot's index and pos, the target's index and pos, then both teams.
  DelegateEndDrag DelegateEndBack;
  DelegateOnClick OnClick;
  DelegatePointerClick OnPointer;
  // Receives index and pos when the drop hits no slot.
  DelegateUnHero UnHero;
  DelegatePointerDown onPointerDownDelegate;
  // Gets the seconds held so far, once per Update until the delay is reached.
  DelegateContinuedPointer oncontinuedPointerDelegate;
  DragBack dragback;

  void Init(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item, int index,
            DelegateEndDrag callback, DelegateOnClick clickback, DelegateUnHero unhero,
            DelegatePointerClick pointerback, DelegatePointerDown pointerDown,
            DelegateContinuedPointer continuedPointerDelegate, DragBack drag);
  void InitTeam(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item,
                int index, int team, DelegateEndDrag callback, DelegateOnClick clickback,
                DelegateUnHero unhero);

  void OnPointerDown(const host::PointerEventDataPtr& e) override;
  void OnPointerUp(const host::PointerEventDataPtr& e) override;
  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

  // The live drag copy; null between drags.
  std::shared_ptr<host::Transform> MoveItem() const { return moveItem.moveItem; }

 protected:
  void Update() override;
  // A copy left by a drag that never ended goes, and the slot's visual comes back.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Shows childItem again and destroys the copy. It does nothing without a live copy, so drag end,
  // disable and destroy can each call it.
  void EndCopy();

  ui::DragCopy moveItem;
  // False once a drag has started with a nonzero movement; the release sets it back.
  bool onClickBl = true;
  // Scaled time of the last press or release.
  float timeSpend = 0;
  // Set by a press, cleared by the release or by a reported long press.
  bool onDown = false;
  // Seconds until a hold counts as a long press.
  float delay = 1.5f;
  // Set by drag events and cleared on release, so a press that turned into a drag is no click.
  bool offset = false;
};
