// The consent dialog's buttons.
#include "platform/UIPrivacyBySDK.h"

#include <vector>

#include "host/object/GameObject.h"
#include "host/system/Application.h"
#include "platform/PlatformRoot.h"
#include "platform/PlatformStore.h"

void UIPrivacyBySDK::DeclareFields(host::FieldBuilder<UIPrivacyBySDK>& f) {
  f.Field("PrivacyShow1", &UIPrivacyBySDK::PrivacyShow1).Field("Confirm", &UIPrivacyBySDK::Confirm);
}

void UIPrivacyBySDK::InitData() {
  auto root = GetGameObject();
  if (!root) return;
  std::vector<host::GameObject*> tree;
  root->CollectTree(true, tree);
  for (host::GameObject* go : tree) {
    // The template's buttons are its objects named "Btn..."; the names are its contract.
    if (go == root.get() || go->GetName().rfind("Btn", 0) != 0) continue;
    if (mButtonDic.count(go)) continue;
    auto button = std::static_pointer_cast<host::GameObject>(go->shared_from_this());
    std::weak_ptr<host::GameObject> weak = button;
    mButtonDic[go] = [this, weak] {
      if (auto b = weak.lock()) onClickBtn(b);
    };
  }
}

bool UIPrivacyBySDK::Press(const std::string& buttonName) {
  for (auto& [go, click] : mButtonDic)
    if (go->GetName() == buttonName) {
      click();
      return true;
    }
  return false;
}

void UIPrivacyBySDK::onClickBtn(const std::shared_ptr<host::GameObject>& obj) {
  if (!obj) return;
  const std::string& name = obj->GetName();
  auto& root = KVL::Platform::PlatformRoot::Current();
  const auto& settings = KVL::Platform::PlatformSettings::Current();
  if (name == "BtnPrivacyNo") {
    if (Confirm) Confirm->SetActive(true);
  } else if (name == "BtnPrivacyYes") {
    KVL::Platform::SetSetting("canshowTips", "Yes");
    if (root.appUpdater1) root.appUpdater1();
  } else if (name == "BtnCancelConfirm") {
    if (Confirm) Confirm->SetActive(false);
  } else if (name == "BtnSureConfirm") {
    if (root.closeApp) root.closeApp();
  } else if (name == "BtnPrivacy1") {
    host::Application::OpenURL(settings.userAgreementUrl);
  } else if (name == "BtnPrivacy2") {
    host::Application::OpenURL(settings.privacyPolicyUrl);
  } else if (name == "BtnClosePrivacyShow") {
    if (PrivacyShow1) PrivacyShow1->SetActive(false);
  }
}
