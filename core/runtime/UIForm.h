// A window of the framework UI: its form component and the logic base its scripts drive.
#pragma once

#include <memory>
#include <string>

#include "host/lua/Any.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"

class RFrame;

namespace HostQuarnFramework::Runtime {

class UIForm;

class UIFormLogic : public host::ScriptComponent {
  HOST_CLASS(UIFormLogic, host::ScriptComponent, "HostQuarnFramework.Runtime.UIFormLogic")

 public:
  using UserData = host::lua::Any;

  // 0: untouched by full-screen windows; 1: a full-screen window; 2: hidden under one.
  int isfullscreen = 0;
  // The values of isfullscreen as scripts name them.
  enum class efullscreen { none = 0, fullscreen = 1, window = 2, map = 3 };

  std::shared_ptr<host::Transform> CachedTransform() const { return m_cachedTransform; }
  std::shared_ptr<UIForm> GetUIForm() const;
  const std::string& Name() const { return GetName(); }
  bool IsAvailable() const;

  virtual void OnInit(std::shared_ptr<RFrame> rf, const UserData& userData);
  virtual void OnOpen(const UserData& userData);
  virtual void OnClose(const UserData& userData);
  virtual void OnHide();
  virtual void OnDisplay();
  virtual void OnPause();
  virtual void OnResume();
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& userData) { (void)userData; }
  virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) {
    (void)elapseSeconds;
    (void)realElapseSeconds;
  }
  virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    (void)uiGroupDepth;
    (void)depthInUIGroup;
  }
  virtual void OnRecycle() {}

  static void DeclareFields(host::FieldBuilder<UIFormLogic>& f);

 private:
  std::shared_ptr<host::Transform> m_cachedTransform;
};

class UIGroup;

class UIForm final : public host::Component {
  HOST_CLASS(UIForm, host::Component, "HostQuarnFramework.Runtime.UIForm")

 public:
  using UserData = UIFormLogic::UserData;

  std::shared_ptr<RFrame> rf;
  int SerialId = -1;
  std::string UIFormAssetName;
  // The template the window was made from.
  host::ObjectPtr UIFormAsset;
  int DepthInUIGroup = 0;
  int UILayer = 0;
  bool PauseCoveredUIForm = false;
  bool covered = false;
  bool paused = false;
  // Instance-pool marks; windows are not pooled here, so they are only kept.
  bool locked = false;
  int priority = 0;

  std::shared_ptr<host::GameObject> Handle() const { return GetGameObject(); }
  std::shared_ptr<UIFormLogic> Logic() const { return GetComponent<UIFormLogic>(); }
  // Null once the group is gone.
  std::shared_ptr<UIGroup> GetUIGroup() const { return m_group.lock(); }
  // The group's name, empty once the group is gone.
  std::string UIGroupName() const;

  // The steps the UI component takes a window through; each tells the logic. A reused
  // instance (isNewInstance false) keeps the logic's first initialisation.
  void OnInit(std::shared_ptr<RFrame> rf, int serialId, const std::string& uiFormAssetName,
              host::ObjectPtr uiFormAsset, const std::shared_ptr<UIGroup>& uiGroup,
              bool pauseCoveredUIForm, bool isNewInstance, const UserData& userData);
  void OnRecycle();
  void OnOpen(const UserData& userData);
  void OnClose(const UserData& userData);
  void OnPause();
  void OnResume();
  void OnCover();
  void OnReveal();
  void OnRefocus(const UserData& userData);
  void OnUpdate(float elapseSeconds, float realElapseSeconds);
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);
  // The window's canvas follows its layer.
  void OnUILayerChanged(int layer);

 private:
  std::weak_ptr<UIGroup> m_group;
};

}  // namespace HostQuarnFramework::Runtime
