// Base window logic: the activity each life-cycle step implies.
#include "core/runtime/UIForm.h"

#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

std::shared_ptr<UIForm> UIFormLogic::GetUIForm() const {
  return GetComponent<UIForm>();
}

bool UIFormLogic::IsAvailable() const {
  auto* go = GameObjectPtr();
  return go && go->ActiveSelf();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the frame
void UIFormLogic::OnInit(std::shared_ptr<RFrame>, const UserData&) {
  m_cachedTransform = GetTransform();
}

void UIFormLogic::OnOpen(const UserData&) {
  if (auto* go = GameObjectPtr()) go->SetActive(true);
}

void UIFormLogic::OnClose(const UserData&) {
  if (auto* go = GameObjectPtr()) go->SetActive(false);
}

void UIFormLogic::OnHide() {
  if (auto* go = GameObjectPtr()) go->SetActive(false);
}

void UIFormLogic::OnDisplay() {
  if (auto* go = GameObjectPtr()) go->SetActive(true);
}

void UIFormLogic::OnPause() {
  if (auto* go = GameObjectPtr()) go->SetActive(false);
}

void UIFormLogic::OnResume() {
  if (auto* go = GameObjectPtr()) go->SetActive(true);
}

void UIFormLogic::DeclareFields(host::FieldBuilder<UIFormLogic>& f) {
  f.Field("isfullscreen", &UIFormLogic::isfullscreen);
}

}  // namespace HostQuarnFramework::Runtime
