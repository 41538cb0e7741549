// Creation of the module-forwarding framework components.
#include "core/runtime/ModuleComponents.h"

#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

// Each component registers through the base Awake before fetching its module, so it is already
// known to GameEntry when a missing module is reported as fatal.
void DebuggerComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Debugger manager is invalid.");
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
