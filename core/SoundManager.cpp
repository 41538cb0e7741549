// The sound module.
#include "core/SoundManager.h"

#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework::Sound {

// Starts sounds by name: it hands out a serial id, asks the loader for the asset, and gives the
// loaded asset to the named group. The id is the handle for later stops and seeks, and it moves
// from the set of loading sounds to an agent once playback starts. A stop during loading is noted
// in a second set and honoured when the asset arrives. Failures go to one handler instead of being
// returned, and Shutdown cuts off callbacks still waiting for the loader.
void SoundManager::Update(float, float) {
  for (auto& group : m_SoundGroups) group->Update();
}

void SoundManager::Shutdown() {
  // Sounds are stopped while their agents still exist; clearing the groups destroys the agents.
  StopAllLoadedSounds(0);
  m_SoundGroups.clear();
  m_SoundsBeingLoaded.clear();
  m_SoundsToReleaseOnLoad.clear();
  *m_Alive = false;
  // Pending load callbacks hold weak references to the old token and return without touching the
  // cleared state. The new token serves loads started after this shutdown.
  m_Alive = std::make_shared<bool>(true);
}

bool SoundManager::HasSoundGroup(const std::string& soundGroupName) const {
  return GetSoundGroup(soundGroupName) != nullptr;
}

SoundGroup* SoundManager::GetSoundGroup(const std::string& soundGroupName) const {
  for (const auto& group : m_SoundGroups)
    if (group->Name() == soundGroupName) return group.get();
  return nullptr;
}

bool SoundManager::AddSoundGroup(const std::string& soundGroupName) {
  if (soundGroupName.empty()) throw QuarnFrameworkException("Sound group name is invalid.");
  // A duplicate name returns false and leaves the existing group and its agents alone.
  if (HasSoundGroup(soundGroupName)) return false;
  m_SoundGroups.push_back(std::make_unique<SoundGroup>(soundGroupName));
  return true;
}

void SoundManager::AddSoundAgentHelper(const std::string& soundGroupName,
                                       std::shared_ptr<ISoundAgentHelper> soundAgentHelper) {
  SoundGroup* group = GetSoundGroup(soundGroupName);
  if (group == nullptr)
    throw QuarnFrameworkException(
        Utility::Text::Format("Sound group '{0}' is not exist.", soundGroupName));
  group->AddSoundAgentHelper(std::move(soundAgentHelper));
}

void SoundManager::Fail(const PlaySoundFailureInfo& info) {
  if (m_FailureHandler) m_FailureHandler(info);
}

int SoundManager::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                            const PlaySoundParams& params, const std::any& userData) {
  // The id is taken before any check, so a failed request has one too. In the early failures below
  // the handler runs before the caller receives the id, which it can read from the failure info.
  int serialId = ++m_Serial;
  PlaySoundFailureInfo failure{
      serialId, soundAssetName, soundGroupName, params, PlaySoundErrorCode::Unknown, {}, userData};
  SoundGroup* group = GetSoundGroup(soundGroupName);
  if (group == nullptr) {
    failure.ErrorCode = PlaySoundErrorCode::SoundGroupNotExist;
    failure.ErrorMessage = Utility::Text::Format("Sound group '{0}' is not exist.", soundGroupName);
    Fail(failure);
    return serialId;
  }
  if (group->SoundAgentCount() <= 0) {
    failure.ErrorCode = PlaySoundErrorCode::SoundGroupHasNoAgent;
    failure.ErrorMessage =
        Utility::Text::Format("Sound group '{0}' is have no sound agent.", soundGroupName);
    Fail(failure);
    return serialId;
  }
  if (!m_Loader) {
    failure.ErrorCode = PlaySoundErrorCode::LoadAssetFailure;
    failure.ErrorMessage = "Sound asset loader is invalid.";
    Fail(failure);
    return serialId;
  }
  // Recorded before the loader is called, because a loader that answers at once runs OnLoaded
  // inside this call and expects to find the id there.
  m_SoundsBeingLoaded.insert(serialId);
  std::weak_ptr<bool> alive = m_Alive;
  // Names, parameters and user data are captured by value, since the caller's references may be
  // gone when the asset arrives.
  m_Loader(soundAssetName, [this, alive, serialId, soundAssetName, soundGroupName, params,
                            userData](const std::any& asset) {
    auto token = alive.lock();
    if (!token || !*token) return;
    OnLoaded(serialId, soundAssetName, soundGroupName, params, userData, asset);
  });
  return serialId;
}

void SoundManager::OnLoaded(int serialId, const std::string& soundAssetName,
                            const std::string& soundGroupName, const PlaySoundParams& params,
                            const std::any& userData, const std::any& asset) {
  m_SoundsBeingLoaded.erase(serialId);
  // The sound was stopped while loading, so the asset is dropped without playing and the failure
  // handler is not called.
  if (m_SoundsToReleaseOnLoad.erase(serialId)) return;
  PlaySoundFailureInfo failure{
      serialId, soundAssetName, soundGroupName, params, PlaySoundErrorCode::Unknown, {}, userData};
  // An empty value is how the loader reports that the asset could not be loaded.
  if (!asset.has_value()) {
    failure.ErrorCode = PlaySoundErrorCode::LoadAssetFailure;
    failure.ErrorMessage = Utility::Text::Format("Can not load sound asset '{0}'.", soundAssetName);
    Fail(failure);
    return;
  }
  // The group is looked up again by name, so no group pointer is held across the load.
  SoundGroup* group = GetSoundGroup(soundGroupName);
  if (group == nullptr) {
    failure.ErrorCode = PlaySoundErrorCode::SoundGroupNotExist;
    failure.ErrorMessage = Utility::Text::Format("Sound group '{0}' is not exist.", soundGroupName);
    Fail(failure);
    return;
  }
  PlaySoundErrorCode errorCode = PlaySoundErrorCode::Unknown;
  if (group->PlaySound(serialId, asset, params, errorCode) == nullptr) {
    // Passes on the group's reason, either too low a priority or a refused asset.
    failure.ErrorCode = errorCode;
    failure.ErrorMessage = "Sound group play sound failure.";
    Fail(failure);
  }
}

bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
  // No agent has the sound yet, so the stop is only noted and the fade time is not used. True here
  // means the sound will not start.
  if (IsLoadingSound(serialId)) {
    m_SoundsToReleaseOnLoad.insert(serialId);
    return true;
  }
  for (auto& group : m_SoundGroups)
    if (group->StopSound(serialId, fadeOutSeconds)) return true;
  return false;
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds) {
  // Sounds still loading are not affected and will play when their assets arrive.
  for (auto& group : m_SoundGroups) group->StopAllLoadedSounds(fadeOutSeconds);
}

void SoundManager::SetTimeSound(int serialId, float time) {
  for (auto& group : m_SoundGroups)
    if (group->SetTimeSound(serialId, time)) return;
  // Raised also for a sound that is still loading or has ended, since no playing agent holds its
  // id.
  throw QuarnFrameworkException(Utility::Text::Format("Can not find sound '{0}'.", serialId));
}

}  // namespace QuarnFramework::Sound
