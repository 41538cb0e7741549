// Base window logic: the activity each life-cycle step implies.
#include "core/runtime/UIForm.h"

#include "core/QuarnFrameworkException.h"
#include "core/runtime/UIGroup.h"
#include "host/object/TypeRegistry.h"
#include "host/ui/Canvas.h"

namespace HostQuarnFramework::Runtime {

// Splits a window in two: the form holds the data of one opening, and the logic, which finds its
// form on its own game object, reacts to events. Each life-cycle call on the form is passed to the
// logic, or dropped when there is none. The base logic turns open, display and resume into an
// active object, and close, hide and pause into an inactive one. These share a single flag, so the
// last call decides. The form's OnInit comes first, as it ties the form to its group and scope.
std::shared_ptr<UIForm> UIFormLogic::GetUIForm() const {
  return GetComponent<UIForm>();
}

bool UIFormLogic::IsAvailable() const {
  auto* go = GameObjectPtr();
  return go && go->ActiveSelf();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): overrides keep the frame
void UIFormLogic::OnInit(std::shared_ptr<RFrame>, const UserData&) {
  // An override that does not call this base version leaves the cached transform unset.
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
  // The string is the declared name and is separate from the C++ member, so renaming one does not
  // rename the other.
  f.Field("isfullscreen", &UIFormLogic::isfullscreen);
}

std::string UIForm::UIGroupName() const {
  // The group is held weakly; once it is gone the name reads as empty.
  auto g = m_group.lock();
  return g ? g->Name() : std::string();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the scope is kept
void UIForm::OnInit(std::shared_ptr<RFrame> scope, int serialId, const std::string& uiFormAssetName,
                    host::ObjectPtr uiFormAsset, const std::shared_ptr<UIGroup>& uiGroup,
                    bool pauseCoveredUIForm, bool isNewInstance, const UserData& userData) {
  // Tested before any field is written, so a refused call leaves the form as it was.
  if (!uiGroup) throw QuarnFramework::QuarnFrameworkException("UI group is invalid.");
  rf = std::move(scope);
  SerialId = serialId;
  UIFormAssetName = uiFormAssetName;
  UIFormAsset = std::move(uiFormAsset);
  m_group = uiGroup;
  PauseCoveredUIForm = pauseCoveredUIForm;
  DepthInUIGroup = 0;
  // A reused instance gets fresh fields, but its logic is not initialised a second time.
  if (!isNewInstance) return;
  // Passes rf because scope was moved from above and is empty by now.
  if (auto logic = Logic()) logic->OnInit(rf, userData);
}

void UIForm::OnRecycle() {
  if (auto logic = Logic()) logic->OnRecycle();
}

void UIForm::OnOpen(const UserData& userData) {
  if (auto logic = Logic()) logic->OnOpen(userData);
}

void UIForm::OnClose(const UserData& userData) {
  if (auto logic = Logic()) logic->OnClose(userData);
}

void UIForm::OnPause() {
  if (auto logic = Logic()) logic->OnPause();
}

void UIForm::OnResume() {
  if (auto logic = Logic()) logic->OnResume();
}

void UIForm::OnCover() {
  if (auto logic = Logic()) logic->OnCover();
}

void UIForm::OnReveal() {
  if (auto logic = Logic()) logic->OnReveal();
}

void UIForm::OnRefocus(const UserData& userData) {
  if (auto logic = Logic()) logic->OnRefocus(userData);
}

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  if (auto logic = Logic()) logic->OnUpdate(elapseSeconds, realElapseSeconds);
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  DepthInUIGroup = depthInUIGroup;
  if (auto logic = Logic()) logic->OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

void UIForm::OnUILayerChanged(int layer) {
  // Kept even without a canvas, because UIComponent derives the next window's layer from it.
  UILayer = layer;
  if (auto canvas = GetComponent<host::Canvas>()) canvas->sortingOrder = layer;
}

}  // namespace HostQuarnFramework::Runtime
