// Singletons of the script-facing content services.
#include "content/ContentProxies.h"

#include "core/runtime/GameEntry.h"
#include "core/runtime/SoundComponent.h"

namespace KVL::Proxy {

// Keeps one shared instance of each content service, built on the first call to its Instance
// method, and forwards the request to stop all sounds to the framework's sound component.
SceneCompProxy& SceneCompProxy::Instance() {
  static SceneCompProxy instance;
  return instance;
}

ResManCompProxy& ResManCompProxy::Instance() {
  static ResManCompProxy instance;
  return instance;
}

PreManCompProxy& PreManCompProxy::Instance() {
  static PreManCompProxy instance;
  return instance;
}

SoundManCompProxy& SoundManCompProxy::Instance() {
  static SoundManCompProxy instance;
  return instance;
}

void SoundManCompProxy::StopAllSound() {
  using HostQuarnFramework::Runtime::GameEntry;
  // Without a sound component there is nothing to stop, and the call does nothing.
  if (auto sound = GameEntry::GetComponent<HostQuarnFramework::Runtime::SoundComponent>())
    sound->StopAllLoadedSounds();
}

}  // namespace KVL::Proxy
