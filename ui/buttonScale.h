// Press-and-bounce scale effect for buttons inside scrolling lists; a release that ends a
// drag does not click the button.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/ui/Button.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/ScrollRect.h"

class buttonScale : public host::ScriptComponent,
                    public host::IPointerDownHandler,
                    public host::IPointerUpHandler,
                    public host::IPointerClickHandler,
                    public host::IBeginDragHandler,
                    public host::IDragHandler,
                    public host::IEndDragHandler {
  HOST_CLASS(buttonScale, host::ScriptComponent, "buttonScale")

 public:
  std::shared_ptr<host::GameObject> objBtn;
  std::shared_ptr<host::GameObject> objDoScale;
  std::shared_ptr<host::GameObject> objScrollRect;

  // Installs the press effect on go's button unless its object has an event trigger already.
  void AddOnPointerClick(const std::shared_ptr<host::GameObject>& go);

  void OnPointerDown(const host::PointerEventDataPtr& e) override;
  void OnPointerUp(const host::PointerEventDataPtr& e) override;
  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  void OnBeginDrag(const host::PointerEventDataPtr& e) override;
  void OnDrag(const host::PointerEventDataPtr& e) override;
  void OnEndDrag(const host::PointerEventDataPtr& e) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Pressed();
  void Released();
  std::shared_ptr<host::Button> ButtonOf() const;

  std::shared_ptr<host::ScrollRect> scrollRect;
  bool IsDrag = false;
};
