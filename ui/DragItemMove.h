// An item dragged out of a list or a slot onto drop targets (DragItemPond), asking for page
// turns while the copy hovers the "LeftPos" or "RightPos" zones.
#pragma once

#include <memory>
#include <string>

#include "host/lua/Delegate.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ScrollRect.h"
#include "ui/DragCopy.h"

// Marks a drop target: its slot position (0: a general drop area) and its formation.
class DragItemPond : public host::Behaviour {
  HOST_CLASS(DragItemPond, host::Behaviour, "DragItemPond")

 public:
  int pos = 0;
  int teamid = 0;
};

// Set-up values and callbacks are public fields, while the drag rules and the progress of a drag
// are private and reach outside code through getters. A caller configures the component through
// one of the Init forms, and the UI event system then reaches it through the four handler
// interfaces.
class DragItemMove : public host::ScriptComponent,
                     public host::IPointerClickHandler,
                     public host::IBeginDragHandler,
                     public host::IDragHandler,
                     public host::IEndDragHandler {
  HOST_CLASS(DragItemMove, host::ScriptComponent, "DragItemMove")

 public:
  using GameObjectPtr = std::shared_ptr<host::GameObject>;
  // The tags are never defined because they serve as type names alone. They keep delegates with
  // the same signature apart: DelegatePonterClick and DelegateStartDrag both take one
  // GameObjectPtr, yet one cannot be passed where the other is expected.
  struct DelegateEndDragTag;
  struct DelegatePonterClickTag;
  struct DelegateStartDragTag;
  struct DelegateRemoveTag;
  struct movedelegateTag;
  using DelegateEndDrag =
      host::lua::Delegate<DelegateEndDragTag, void(int, int, int, int, GameObjectPtr, int, int)>;
  using DelegatePonterClick = host::lua::Delegate<DelegatePonterClickTag, void(GameObjectPtr)>;
  using DelegateStartDrag = host::lua::Delegate<DelegateStartDragTag, void(GameObjectPtr)>;
  using DelegateRemove = host::lua::Delegate<DelegateRemoveTag, void(int, int, int)>;
  using movedelegate = host::lua::Delegate<movedelegateTag, void(std::string)>;

  host::Vector3 originalPosition;
  std::shared_ptr<host::Transform> movePar;
  std::shared_ptr<host::Transform> childItem;
  // The Init forms have parameters named index and pos too, so a body that uses those names must
  // write this->index or this->pos to reach the fields.
  int index = 0;
  int pos = 0;
  DelegateEndDrag delegateEndBack;
  // Empty until assigned. The NewInitPit forms take no scroll view, so code that runs after them
  // must not count on one.
  std::shared_ptr<host::ScrollRect> scrollRect;
  DelegatePonterClick onPointer;
  DelegateStartDrag stardrag;
  DelegateRemove removeHero;
  movedelegate moveleft;

  // The shortest form: it takes neither a pos nor a start-drag callback, so a caller that needs
  // either has to use one of the others.
  void Init(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item, int index,
            DelegatePonterClick clickback, DelegateEndDrag endBack, DelegateRemove remove,
            std::shared_ptr<host::ScrollRect> scroll, bool upBL);
  void NewInit(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item,
               int index, int pos, DelegatePonterClick clickback, DelegateEndDrag endBack,
               DelegateRemove remove, std::shared_ptr<host::ScrollRect> scroll, bool upBL,
               DelegateStartDrag starback);
  void NewInitPit(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item,
                  int index, int pos, DelegatePonterClick clickback, DelegateEndDrag endBack,
                  DelegateRemove remove, DelegateStartDrag starback);
  // Adds the page-turn settings to the shorter overload. timediff and minx arrive as whole numbers
  // although the fields of those names are floats.
  void NewInitPit(std::shared_ptr<host::Transform> par, std::shared_ptr<host::Transform> item,
                  int index, int pos, DelegatePonterClick clickback, DelegateEndDrag endBack,
                  DelegateRemove remove, DelegateStartDrag starback, int timediff,
                  movedelegate move, int teamid, int minx);

  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

  // The pull-out test on a drag's first movement for the given rules.
  static bool PullsOut(host::Vector2 delta, bool pit, bool upordown);

  // Hands out shared ownership, so a caller that stores the result keeps the Transform object
  // alive in memory beyond the drag.
  std::shared_ptr<host::Transform> MoveItem() const { return moveItem.moveItem; }
  int GetTeamid() const { return teamid; }
  float GetMinx() const { return minx; }
  bool IsPit() const { return pit; }
  bool GetUpordown() const { return upordown; }
  float GetTimediff() const { return timediff; }

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ClearPageTurn();
  void EndCopy();
  bool ScrollMoving() const;

  // Held by value, so the DragCopy is created and destroyed together with this component.
  ui::DragCopy moveItem;
  int teamid = 0;
  bool moveBl = false;
  bool slide = false;
  bool upordown = true;
  bool pit = false;
  float timediff = 0;
  float startimeleft = 0;
  bool moveleftbl = false;
  float minx = 0;
  std::string currmoveobjstr;
};
