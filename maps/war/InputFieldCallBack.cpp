// Text field notices to scripts.
#include "maps/war/InputFieldCallBack.h"

#include "host/object/GameObject.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

// Passes a text field's change and end-of-edit notices on to script functions.
void InputFieldCallBack::Start() {
  if (!mInputField) mInputField = GetGameObject()->GetComponent<host::InputField>();
}

void InputFieldCallBack::ValueChange() {
  // The text itself is not passed, so the script has to read it from the field.
  if (mInputField && !ValueChange1.empty() && !ValueChange2.empty())
    LuaComponent::CallMethod(ValueChange1, ValueChange2);
}

void InputFieldCallBack::ValueEnd() {
  if (mInputField && !ValeEnd1.empty() && !ValeEnd2.empty())
    LuaComponent::CallMethod(ValeEnd1, ValeEnd2);
}
