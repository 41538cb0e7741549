// Finding and destroying the start-up views.
#include "content/UIUtility.h"

#include "core/runtime/GameEntry.h"
#include "core/runtime/UIComponent.h"
#include "host/object/GameObject.h"

namespace KVL::UI {

void Utility::RemoveGameStartupUI() {
  auto ui = HostQuarnFramework::Runtime::GameEntry::GetComponent<
      HostQuarnFramework::Runtime::UIComponent>();
  if (!ui || !ui->InstanceRoot()) return;
  // The view types live with the start path above this layer; they are found by name.
  for (const char* type : {"KVL.Startup.Splash", "KVL.Startup.Update"}) {
    auto found = ui->InstanceRoot()->GetComponentsInChildren(type, false);
    for (const auto& component : found) {
      auto object = component->GetGameObject();
      if (!object || object->IsDestroyed()) continue;
      host::Object::Destroy(object);
      break;
    }
  }
}

}  // namespace KVL::UI
