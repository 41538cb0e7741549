// Framework components that only fetch their module at creation and forward to it.
#pragma once

#include <memory>

#include "core/FsmManager.h"
#include "core/Log.h"
#include "core/ObjectPoolManager.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/ShellModules.h"
#include "core/runtime/QuarnFrameworkComponent.h"

namespace HostQuarnFramework::Runtime {

// The module behind I; a missing one is logged as fatal, which the default log helper raises.
template <class I>
std::shared_ptr<I> FetchModule(const char* fatalText) {
  auto module = QuarnFramework::QuarnFrameworkEntry::GetModule<I>();
  if (!module) QuarnFramework::Log::Fatal(fatalText);
  return module;
}

// A component over one module interface, fetched when the component is created.
template <class I>
class ModuleComponent : public QuarnFrameworkComponent {
 public:
  const std::shared_ptr<I>& Module() const { return m_module; }

 protected:
  void FetchOwnModule(const char* fatalText) { m_module = FetchModule<I>(fatalText); }

 private:
  std::shared_ptr<I> m_module;
};

// Class names the type being declared, which parentheses would not parse.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KVL_MODULE_COMPONENT(Class, Interface, FatalText)                            \
  class Class : public ModuleComponent<Interface> {                                  \
    HOST_CLASS(Class, QuarnFrameworkComponent, "HostQuarnFramework.Runtime." #Class) \
   protected:                                                                        \
    void Awake() override {                                                          \
      QuarnFrameworkComponent::Awake();                                              \
      FetchOwnModule(FatalText);                                                     \
    }                                                                                \
  };
// NOLINTEND(bugprone-macro-parentheses)

KVL_MODULE_COMPONENT(DataNodeComponent, QuarnFramework::DataNode::IDataNodeManager,
                     "Data node manager is invalid.")
KVL_MODULE_COMPONENT(SceneComponent, QuarnFramework::Scene::ISceneManager,
                     "Scene manager is invalid.")
#undef KVL_MODULE_COMPONENT

class DebuggerComponent : public ModuleComponent<QuarnFramework::Debugger::IDebuggerManager> {
  HOST_CLASS(DebuggerComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.DebuggerComponent")

 public:
  bool ActiveWindow() const { return Module()->ActiveWindow(); }
  void SetActiveWindow(bool active) { Module()->SetActiveWindow(active); }

 protected:
  void Awake() override;
};

class ObjectPoolComponent : public ModuleComponent<QuarnFramework::ObjectPool::IObjectPoolManager> {
  HOST_CLASS(ObjectPoolComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.ObjectPoolComponent")

 public:
  int Count() const { return Module()->Count(); }
  // Releases every pooled object that nothing holds.
  void ReleaseAllUnused() { Module()->ReleaseAllUnused(); }

 protected:
  void Awake() override;
};

class FsmComponent : public ModuleComponent<QuarnFramework::Fsm::IFsmManager> {
  HOST_CLASS(FsmComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.FsmComponent")

 public:
  int Count() const { return Module()->Count(); }
  template <class T>
  bool HasFsm(const std::string& name = {}) const {
    return Module()->template HasFsm<T>(name);
  }
  template <class T>
  std::shared_ptr<QuarnFramework::Fsm::IFsm<T>> GetFsm(const std::string& name = {}) const {
    return Module()->template GetFsm<T>(name);
  }
  template <class T>
  std::shared_ptr<QuarnFramework::Fsm::IFsm<T>> CreateFsm(
      std::string name, T* owner,
      std::vector<std::shared_ptr<QuarnFramework::Fsm::FsmState<T>>> states) {
    return Module()->template CreateFsm<T>(std::move(name), owner, std::move(states));
  }
  template <class T>
  bool DestroyFsm(const std::string& name = {}) {
    return Module()->template DestroyFsm<T>(name);
  }

 protected:
  void Awake() override;
};

}  // namespace HostQuarnFramework::Runtime

// The UI component grew past a forwarding shell; it keeps being reachable from here.
#include "core/runtime/DataTableComponent.h"
#include "core/runtime/DownloadComponent.h"
#include "core/runtime/EntityComponent.h"
#include "core/runtime/UIComponent.h"
