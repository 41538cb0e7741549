// Gestures of an input field: a double tap or a long press drops its focus, and the
// placeholder hides while it has the focus.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/ui/InputField.h"
#include "host/ui/Text.h"

class UIInputField : public host::ScriptComponent {
  HOST_CLASS(UIInputField, host::ScriptComponent, "UIInputField")

 public:
  // Takes the field and adds the press and release entries when not done yet; go is unused.
  void OnPointerClick(const std::shared_ptr<host::GameObject>& go);

 protected:
  void Start() override;
  void Update() override;

 private:
  void SetUp();
  void Press();
  void Release();

  std::shared_ptr<host::InputField> inputField;
  std::shared_ptr<host::Text> Placeholder;
  float LastTime = 0;
  float LastTime2 = 0;
  bool IsStart = false;
  int32_t upTime = 0;
};
