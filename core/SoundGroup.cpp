// Sound groups and agents.
#include "core/SoundGroup.h"

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Sound {

// Shares a fixed set of players among the sounds of one group. The group picks an agent, resets
// it, hands it the asset and starts it; the agent records the serial id and priority and drives
// its engine helper. A serial id of 0 marks an agent as free, and Update returns agents to that
// state when their sound ends, so it has to be called regularly.
SoundAgent::SoundAgent(SoundGroup& group, std::shared_ptr<ISoundAgentHelper> helper)
    : m_SoundGroup(group), m_Helper(std::move(helper)) {
  if (!m_Helper) throw QuarnFrameworkException("Sound agent helper is invalid.");
}

void SoundAgent::Play(int serialId, const std::any& soundAsset, const PlaySoundParams& params) {
  m_SerialId = serialId;
  m_Priority = params.Priority;
  // Volume and mute are read from the group at the start of each sound, and the parameters are
  // applied before the helper plays.
  m_Helper->Apply(params, m_SoundGroup.Volume(), m_SoundGroup.Mute());
  m_Helper->SetTime(params.Time);
  (void)soundAsset;
  m_Helper->Play(params.FadeInSeconds);
}

void SoundAgent::Stop(float fadeOutSeconds) {
  m_Helper->Stop(fadeOutSeconds);
  Reset();
}

void SoundAgent::Reset() {
  m_Helper->Reset();
  m_SerialId = 0;
  m_Priority = 0;
}

void SoundAgent::Update() {
  if (m_SerialId != 0 && !m_Helper->IsPlaying()) Reset();
}

void SoundGroup::AddSoundAgentHelper(std::shared_ptr<ISoundAgentHelper> soundAgentHelper) {
  // A null helper throws while the agent is being built, so the list is unchanged. Agents are held
  // by pointer, so their addresses stay valid as the list grows.
  m_SoundAgents.push_back(std::make_unique<SoundAgent>(*this, std::move(soundAgentHelper)));
}

SoundAgent* SoundGroup::PlaySound(int serialId, const std::any& soundAsset,
                                  const PlaySoundParams& params, PlaySoundErrorCode& errorCode) {
  SoundAgent* candidate = nullptr;
  for (auto& agent : m_SoundAgents) {
    // A free agent wins at once, even over a replaceable one found earlier in the loop.
    if (agent->SerialId() == 0 || !agent->IsPlaying()) {
      candidate = agent.get();
      break;
    }
    bool replaceable =
        agent->Priority() < params.Priority ||
        (!m_AvoidBeingReplacedBySamePriority && agent->Priority() == params.Priority);
    // Keeps the lowest priority seen, and the earlier agent on a tie. With agents at 5, 2 and 3
    // all playing, a sound of priority 4 takes the agent at 2.
    if (replaceable && (!candidate || agent->Priority() < candidate->Priority()))
      candidate = agent.get();
  }
  if (candidate == nullptr) {
    errorCode = PlaySoundErrorCode::IgnoredDueToLowPriority;
    return nullptr;
  }
  // Clears the old sound first, so if the new asset is refused the agent is left free.
  candidate->Reset();
  if (!candidate->Helper().SetSoundAsset(soundAsset)) {
    errorCode = PlaySoundErrorCode::SetSoundAssetFailure;
    return nullptr;
  }
  candidate->Play(serialId, soundAsset, params);
  return candidate;
}

bool SoundGroup::StopSound(int serialId, float fadeOutSeconds) {
  for (auto& agent : m_SoundAgents) {
    if (agent->SerialId() == serialId) {
      agent->Stop(fadeOutSeconds);
      return true;
    }
  }
  return false;
}

bool SoundGroup::SetTimeSound(int serialId, float time) {
  for (auto& agent : m_SoundAgents) {
    // The agent must still be playing; a finished sound that Update has not yet cleared does not
    // count.
    if (agent->SerialId() == serialId && agent->IsPlaying()) {
      agent->SetTime(time);
      return true;
    }
  }
  return false;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
  for (auto& agent : m_SoundAgents)
    if (agent->SerialId() != 0) agent->Stop(fadeOutSeconds);
}

void SoundGroup::Update() {
  for (auto& agent : m_SoundAgents) agent->Update();
}

}  // namespace QuarnFramework::Sound
