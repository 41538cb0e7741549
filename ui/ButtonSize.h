// A button that shrinks while held and springs back on release.
#pragma once

#include <functional>

#include "host/math/Vector3.h"
#include "host/ui/Button.h"

class ButtonSize : public host::Button {
  HOST_CLASS(ButtonSize, host::Button, "ButtonSize")

 public:
  void OnPointerDown(const host::PointerEventDataPtr& e) override;
  void OnPointerUp(const host::PointerEventDataPtr& e) override;
  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  // Adds call to the click listeners the first time only.
  void AddListener(std::function<void()> call);

 private:
  host::Vector3 orsize{1, 1, 1};
  bool addbl = false;
};
