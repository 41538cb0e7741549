// The consent dialog's buttons.
#include "platform/UIPrivacyBySDK.h"

#include <vector>

#include "host/object/GameObject.h"
#include "host/system/Application.h"
#include "host/ui/Button.h"
#include "platform/PlatformRoot.h"
#include "platform/PlatformStore.h"

void UIPrivacyBySDK::DeclareFields(host::FieldBuilder<UIPrivacyBySDK>& f) {
  f.Field("PrivacyShow1", &UIPrivacyBySDK::PrivacyShow1).Field("Confirm", &UIPrivacyBySDK::Confirm);
}

// Can be run again after buttons were added: objects already in mButtonDic are skipped, so their
// listener is not added twice.
void UIPrivacyBySDK::InitData() {
  auto root = GetGameObject();
  if (!root) return;
  std::vector<host::GameObject*> tree;
  root->CollectTree(true, tree);
  for (host::GameObject* go : tree) {
    if (go == root.get() || mButtonDic.count(go)) continue;
    auto engineButton = go->GetComponent<host::Button>();
    // A "Btn..." object without a button still answers Press: templates made before the
    // buttons carried their component keep working.
    if (!engineButton && go->GetName().rfind("Btn", 0) != 0) continue;
    auto button = std::static_pointer_cast<host::GameObject>(go->shared_from_this());
    // The closure is kept in the dialog's own map and in the button's listeners. Strong pointers
    // there would let the dialog keep itself alive; with weak ones a click after either object is
    // gone does nothing.
    std::weak_ptr<host::GameObject> weak = button;
    std::weak_ptr<UIPrivacyBySDK> self = SharedAs<UIPrivacyBySDK>();
    auto click = [self, weak] {
      auto dialog = self.lock();
      auto b = weak.lock();
      if (dialog && b) dialog->onClickBtn(b);
    };
    mButtonDic[go] = click;
    if (engineButton) engineButton->onClick.AddListener(click);
  }
}

// If several bound buttons share the name, only the first in the map's pointer order is pressed.
bool UIPrivacyBySDK::Press(const std::string& buttonName) {
  for (auto& [go, click] : mButtonDic)
    if (go->GetName() == buttonName) {
      // Runs the stored closure directly, so other listeners on the button's onClick are not
      // called.
      click();
      return true;
    }
  return false;
}

// Chooses the action by object name, so renaming a button in the template disconnects it; an
// unknown name does nothing.
void UIPrivacyBySDK::onClickBtn(const std::shared_ptr<host::GameObject>& obj) {
  if (!obj) return;
  const std::string& name = obj->GetName();
  auto& root = KVL::Platform::PlatformRoot::Current();
  const auto& settings = KVL::Platform::PlatformSettings::Current();
  if (name == "BtnPrivacyNo") {
    // Refusing only opens the confirmation; the app closes on "BtnSureConfirm", and
    // "BtnCancelConfirm" returns to the dialog.
    if (Confirm) Confirm->SetActive(true);
  } else if (name == "BtnPrivacyYes") {
    // The consent is stored before the updater starts, so the setting is in place for whatever the
    // update runs.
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
