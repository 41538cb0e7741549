// Creation of the module-forwarding framework components.
#include "core/runtime/ModuleComponents.h"

#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

void DebuggerComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Debugger manager is invalid.");
}

void DownloadComponent::DeclareFields(host::FieldBuilder<DownloadComponent>& f) {
  f.Field("m_Timeout", &DownloadComponent::m_Timeout)
      .Field("m_FlushSize", &DownloadComponent::m_FlushSize);
}

void DownloadComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Download manager is invalid.");
  if (Module()) {
    Module()->SetTimeout(m_Timeout);
    Module()->SetFlushSize(m_FlushSize);
  }
}

void ObjectPoolComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Object pool manager is invalid.");
}

void FsmComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("FSM manager is invalid.");
}

}  // namespace HostQuarnFramework::Runtime
