// The privacy consent dialog some packages show before the update window on first run.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"

class UIPrivacyBySDK : public host::ScriptComponent {
  HOST_CLASS(UIPrivacyBySDK, host::ScriptComponent, "UIPrivacyBySDK")

 public:
  std::shared_ptr<host::GameObject> PrivacyShow1;
  std::shared_ptr<host::GameObject> Confirm;
  // Button object -> its bound click; a button is bound once however often InitData runs.
  std::map<host::GameObject*, std::function<void()>> mButtonDic;

  // Binds the click of every button below the dialog, inactive ones included.
  void InitData();
  void onClickBtn(const std::shared_ptr<host::GameObject>& obj);

  // A press of the bound button of that name, as the UI delivers it; false when none is bound.
  bool Press(const std::string& buttonName);

  static void DeclareFields(host::FieldBuilder<UIPrivacyBySDK>& f);
};
