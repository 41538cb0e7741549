// List item click listeners that leave the drags they do not take to the list's scroll view
// (or a drag item), and the slider drag reporter.
#pragma once

#include <memory>

#include "host/lua/Delegate.h"
#include "host/object/Component.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"

// Lets list items and sliders report to script delegates while the drag events they receive still
// reach the control that has to move. Each listener implements the host's handler interfaces and
// holds shared pointers to its targets, which an Init call fills in. The flags or index it needs
// between two events live in the listener itself, so one instance serves one object. DragItem is
// needed here only as a pointer target, hence the forward declaration.
class DragItem;

// The variant that can split drags between two receivers and holds back clicks during a drag. Get
// followed by an Init or InitClick sets it up; a second Get on the same object returns the same
// listener, with its fields as they were.
class PointerClickListener : public host::Behaviour,
                             public host::IPointerClickHandler,
                             public host::IBeginDragHandler,
                             public host::IDragHandler,
                             public host::IEndDragHandler {
  HOST_CLASS(PointerClickListener, host::Behaviour, "PointerClickListener")

 public:
  struct VoidDelegateTag;
  using VoidDelegate = host::lua::Delegate<VoidDelegateTag, void(std::shared_ptr<host::GameObject>,
                                                                 host::PointerEventDataPtr)>;

  std::shared_ptr<host::ScrollRect> scrollRect;
  VoidDelegate onClick;
  // Optional: while it is null, a new drag goes to the scroll view whatever its direction.
  std::shared_ptr<DragItem> moveItem;
  // Written by InitClick; onClick is handed the object and the event, not this number.
  int _uid = 0;

  // The object's listener, added when it has none.
  static std::shared_ptr<PointerClickListener> Get(const std::shared_ptr<host::GameObject>& go);
  void Init(std::shared_ptr<host::ScrollRect> scroll, std::shared_ptr<DragItem> item);
  void Init(std::shared_ptr<host::ScrollRect> scroll);
  // Touches neither moveItem nor the two flags.
  void InitClick(int uid, std::shared_ptr<host::ScrollRect> scroll, VoidDelegate click);

  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

 private:
  // True from a begin taken by moveItem to the end of that drag; OnDrag and OnEndDrag follow it
  // instead of looking at the delta again.
  bool moveBl = false;
  // Cleared by a begin with a nonzero delta; the click it swallows or the end of the drag sets it
  // again.
  bool clickBl = true;
};

class ScrollViewItemClickListener : public host::Behaviour,
                                    public host::IPointerClickHandler,
                                    public host::IBeginDragHandler,
                                    public host::IDragHandler,
                                    public host::IEndDragHandler {
  HOST_CLASS(ScrollViewItemClickListener, host::Behaviour, "ScrollViewItemClickListener")

 public:
  struct DelegatePointerClickTag;
  using DelegatePointerClick =
      host::lua::Delegate<DelegatePointerClickTag, void(std::shared_ptr<host::GameObject>)>;

  // An event, so further handlers can be added after Init; the next Init drops them.
  host::lua::Event<DelegatePointerClick> onClick;
  std::shared_ptr<host::ScrollRect> scrollRect;

  // Replaces the click handlers by click.
  void Init(std::shared_ptr<host::ScrollRect> scroll, const DelegatePointerClick& click);

  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;
};

class SliderDrag : public host::Behaviour,
                   public host::IBeginDragHandler,
                   public host::IDragHandler,
                   public host::IEndDragHandler {
  HOST_CLASS(SliderDrag, host::Behaviour, "SliderDrag")

 public:
  // The two delegates share the signature void(int); separate tags make them distinct C++ types.
  struct IPointerUpDelegataTag;
  struct IPoniteDownDelegateTag;
  // The first runs when a drag begins, the second when it ends.
  using IPointerUpDelegata = host::lua::Delegate<IPointerUpDelegataTag, void(int)>;
  using IPoniteDownDelegate = host::lua::Delegate<IPoniteDownDelegateTag, void(int)>;

  IPointerUpDelegata _up;
  IPoniteDownDelegate _down;

  void Init(std::shared_ptr<host::Slider> slider, IPointerUpDelegata up, IPoniteDownDelegate down,
            int i);

  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

 private:
  std::shared_ptr<host::Slider> mSlider;
  // Handed to both delegates, so one function can tell several sliders apart.
  int _index = 0;
};
