// The framework UI component: window groups, opening windows from their templates with a
// load scope each, closing them, and the layer and full-screen rules.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ShellModules.h"
#include "core/runtime/ModuleComponents.h"
#include "core/runtime/UIForm.h"
#include "core/runtime/UIGroup.h"

namespace HostQuarnFramework::Runtime {

// Raised through the event component once a requested window is open.
class OpenUIFormSuccessEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static int EventId() { return QuarnFramework::EventIdOf<OpenUIFormSuccessEventArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override {
    Form.reset();
    UserData = {};
  }
  std::shared_ptr<UIForm> Form;
  UIFormLogic::UserData UserData;
};

// Raised through the event component when a requested window's template cannot be had.
class OpenUIFormFailureEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static int EventId() { return QuarnFramework::EventIdOf<OpenUIFormFailureEventArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override {
    SerialId = 0;
    UIFormAssetName.clear();
    UIGroupName.clear();
    PauseCoveredUIForm = false;
    ErrorMessage.clear();
    UserData = {};
  }
  int SerialId = 0;
  std::string UIFormAssetName;
  std::string UIGroupName;
  bool PauseCoveredUIForm = false;
  std::string ErrorMessage;
  UIFormLogic::UserData UserData;
};

class UIComponent : public ModuleComponent<QuarnFramework::UI::IUIManager> {
  HOST_CLASS(UIComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.UIComponent")

 public:
  using UserData = UIFormLogic::UserData;

  // What the layers above provide: load scopes and the window templates, and the restart
  // state with the script close of the kept windows. Unset hooks do nothing.
  struct Hooks {
    std::function<std::shared_ptr<RFrame>()> pushScope;
    // Disposes that window's own scope, wherever it sits among the open scopes.
    std::function<void(const std::shared_ptr<RFrame>&)> disposeScope;
    // Requests the template; done(object or null, error text) may run later.
    std::function<void(const std::string& asset, int serialId,
                       std::function<void(host::ObjectPtr, const std::string&)> done)>
        loadTemplate;
    std::function<void(const std::string& asset)> unloadTemplate;
    std::function<bool()> restartPending;
    std::function<void(const std::string& module, const std::string& func)> bridgeCall;
  };
  static Hooks& GetHooks();

  // A window group with its depth and the object windows are placed under (made when null).
  // False, and the group left as it is, when the name is taken.
  bool AddUIGroup(const std::string& name, int depth,
                  std::shared_ptr<host::GameObject> root = nullptr);
  bool HasUIGroup(const std::string& name) const { return m_groups.count(name) > 0; }
  // Null when there is no group of that name.
  std::shared_ptr<UIGroup> GetUIGroup(const std::string& name) const;
  // By name.
  std::vector<std::shared_ptr<UIGroup>> GetAllUIGroups() const;
  int UIGroupCount() const { return static_cast<int>(m_groups.size()); }

  int OpenUIForm(const std::string& uiFormAssetName, const std::string& uiGroupName,
                 bool pauseCoveredUIForm = false, const UserData& userData = {});
  void CloseUIForm(int serialId, const UserData& userData = {});
  void CloseUIForm(const std::shared_ptr<UIForm>& form, const UserData& userData = {});
  void CloseUIForm(const std::string& uiFormAssetName, const UserData& userData = {});
  void CloseAllUIFormsByGroupName(const std::string& uiGroupName, const UserData& userData = {});
  void CloseAllLoadedUIForms(const UserData& userData = {});
  // The windows still loading will not open.
  void CloseAllLoadingUIForms();
  // Brings an open window to the top of its group.
  void RefocusUIForm(const std::shared_ptr<UIForm>& form, const UserData& userData = {});

  std::shared_ptr<UIForm> GetUIForm(int serialId) const;
  // The most recently opened window of that asset.
  std::shared_ptr<UIForm> GetUIForm(const std::string& uiFormAssetName) const;
  std::vector<std::shared_ptr<UIForm>> GetUIForms(const std::string& uiFormAssetName) const;
  std::vector<std::shared_ptr<UIForm>> GetAllLoadedUIForms() const;
  std::vector<int> GetAllLoadingUIFormSerialIds() const;
  bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
  bool HasUIForm(const std::string& uiFormAssetName) const {
    return GetUIForm(uiFormAssetName) != nullptr;
  }
  bool IsLoadingUIForm(const std::string& uiFormAssetName) const;
  bool IsValidUIForm(const std::shared_ptr<UIForm>& form) const;
  // The window's instance-pool marks; a missing window is refused.
  void SetUIFormLocked(const std::shared_ptr<UIForm>& form, bool locked);
  void SetUIFormPriority(const std::shared_ptr<UIForm>& form, int priority);

  // Settings of the window instance pool; windows are not pooled here, so they are only kept.
  float InstanceAutoReleaseInterval = 60;
  int InstanceCapacity = 16;
  float InstanceExpireTime = 60;
  int InstancePriority = 0;
  // Where windows and the start-up views are placed: this component's own object.
  std::shared_ptr<host::GameObject> InstanceRoot() const { return GetGameObject(); }
  bool IsLoadingUIForm(int serialId) const { return m_loading.count(serialId) > 0; }
  // Failures of template loads, as the failure event carries them.
  const std::vector<std::string>& FailureMessages() const { return m_failures; }

 protected:
  void Awake() override;

 private:
  struct Loading {
    std::string asset;
    std::string group;
    bool pause = false;
    UserData userData;
    std::shared_ptr<RFrame> rf;
    // Per request, not per asset: the same window asked for twice gets a layer for each copy.
    int layer = 0;
  };

  int LayerFor(const std::string& asset, const std::string& group) const;
  void OnTemplate(int serialId, const host::ObjectPtr& asset, const std::string& error);
  void Refresh(UIGroup& g);
  void FullScreenOpen(UIGroup& g, const std::shared_ptr<UIForm>& form);
  void FullScreenClose(UIGroup& g, const std::shared_ptr<UIForm>& closed);

  std::map<std::string, std::shared_ptr<UIGroup>> m_groups;
  std::map<int, Loading> m_loading;
  std::map<int, std::shared_ptr<UIForm>> m_open;  // by serial id
  std::vector<std::string> m_failures;
  int m_serial = 0;
};

}  // namespace HostQuarnFramework::Runtime
