// Scroll views for touch devices: a drag is accepted only while a touch is down and follows
// only the pointer that began it; KVLScrollRect adds its users' callbacks after each step.
#pragma once

#include <vector>

#include "host/lua/Delegate.h"
#include "host/math/Vector2.h"
#include "host/ui/ScrollRect.h"

class MultiTouchScrollRect : public host::ScrollRect {
  HOST_CLASS(MultiTouchScrollRect, host::ScrollRect, "MultiTouchScrollRect")

 public:
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;

  // The first touch's screen position (zero without touches), over min(count, maximum).
  host::Vector2 GetMultiTouchPosition() const;
  int GetPointerId() const { return pointerId; }

 private:
  int minimumTouchCount = 1;
  int maximumTouchCount = 1;
  int pointerId = -100;
};

class KVLScrollRect : public MultiTouchScrollRect {
  HOST_CLASS(KVLScrollRect, MultiTouchScrollRect, "KVLScrollRect")

 public:
  struct callbTag;
  struct stopcbTag;
  using callb = host::lua::Delegate<callbTag, void(host::PointerEventDataPtr)>;
  using stopcb = host::lua::Delegate<stopcbTag, void()>;

  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void LayoutComplete() override;
  void StopMovement() override;

  // Callbacks accumulate in the order added; the same one added twice runs twice.
  void AddOnBeginDragCB(callb cb) { OnEndDragcallback.push_back(std::move(cb)); }
  void AddOnDragCB(callb cb) { OnDragcallback.push_back(std::move(cb)); }
  void AddEndDrag(callb cb) { OnEndDragCB.push_back(std::move(cb)); }
  void AddStopMovement(stopcb cb) { OnStopMovement.push_back(std::move(cb)); }

 private:
  // Each callback runs guarded, so one failing script does not silence the rest.
  void RunList(const std::vector<callb>& list, const host::PointerEventDataPtr& e,
               const char* what);

  std::vector<callb> OnEndDragcallback;  // the begin-drag callbacks
  std::vector<callb> OnDragcallback;
  std::vector<stopcb> OnStopMovement;
  std::vector<callb> OnEndDragCB;
};
