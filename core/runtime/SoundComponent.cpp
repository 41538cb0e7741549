// The sound service.
#include "core/runtime/SoundComponent.h"

#include "core/ReferencePool.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"

namespace HostQuarnFramework::Runtime {

// Fetches the sound module, turns its play failures into framework events, and fills sound groups
// with silent agents. The failure handler needs the module, so it is installed after the fetch.
void SoundComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Sound manager is invalid.");
  if (!Module()) return;
  // Weak, so the handler stored in the module does not keep the component alive; once it is gone,
  // the event goes out with a null sender.
  std::weak_ptr<SoundComponent> self = SharedAs<SoundComponent>();
  Module()->SetPlaySoundFailureHandler(
      [self](const QuarnFramework::Sound::PlaySoundFailureInfo& info) {
        auto sender = self.lock();
        auto events = GameEntry::GetComponent<EventComponent>();
        if (!events) {
          QuarnFramework::Log::Warning("Play sound failure: {0}", info.ErrorMessage);
          return;
        }
        auto e = QuarnFramework::ReferencePool::Acquire<PlaySoundFailureEventArgs>();
        e->Info = info;
        events->Fire(sender, e);
      });
}

bool SoundComponent::AddSoundGroup(const std::string& soundGroupName, int soundAgentHelperCount) {
  if (!Module()->AddSoundGroup(soundGroupName)) return false;
  // A count of 0 or less leaves a group without agents, and the result is still true.
  for (int i = 0; i < soundAgentHelperCount; ++i)
    Module()->AddSoundAgentHelper(soundGroupName, std::make_shared<SilentSoundAgentHelper>());
  return true;
}

}  // namespace HostQuarnFramework::Runtime
