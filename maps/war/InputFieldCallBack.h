// Change and end-of-edit notices of a text field, sent to script functions named on the
// component; the scene wires the field's notifications to ValueChange and ValueEnd.
#pragma once

#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/ui/InputField.h"

class InputFieldCallBack : public host::ScriptComponent {
  HOST_CLASS(InputFieldCallBack, host::ScriptComponent, "InputFieldCallBack")

 public:
  std::shared_ptr<host::InputField> mInputField;
  std::string ValueChange1, ValueChange2;
  std::string ValeEnd1, ValeEnd2;

  void ValueChange();
  void ValueEnd();

 protected:
  void Start() override;
};
