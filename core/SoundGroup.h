// Sound groups and their agents: each agent plays one sound at a time through an engine helper.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace QuarnFramework::Sound {

struct PlaySoundParams {
  float Time = 0;
  bool MuteInSoundGroup = false;
  bool Loop = false;
  int Priority = 0;
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
  float Pitch = 1;
  float PanStereo = 0;
  float SpatialBlend = 0;
  float MaxDistance = 100;
};

enum class PlaySoundErrorCode {
  Unknown = 0,
  SoundGroupNotExist,
  SoundGroupHasNoAgent,
  LoadAssetFailure,
  IgnoredDueToLowPriority,
  SetSoundAssetFailure,
};

// The engine side of one player.
class ISoundAgentHelper {
 public:
  using InterfaceType = ISoundAgentHelper;
  virtual ~ISoundAgentHelper() = default;
  virtual bool IsPlaying() const = 0;
  virtual float Time() const = 0;
  virtual void SetTime(float time) = 0;
  virtual void Apply(const PlaySoundParams& params, float groupVolume, bool groupMute) = 0;
  virtual bool SetSoundAsset(const std::any& soundAsset) = 0;
  virtual void Play(float fadeInSeconds) = 0;
  virtual void Stop(float fadeOutSeconds) = 0;
  virtual void Reset() = 0;
};

class SoundGroup;

class SoundAgent {
 public:
  SoundAgent(SoundGroup& group, std::shared_ptr<ISoundAgentHelper> helper);

  // 0 while the agent plays nothing.
  int SerialId() const { return m_SerialId; }
  int Priority() const { return m_Priority; }
  bool IsPlaying() const { return m_Helper->IsPlaying(); }
  ISoundAgentHelper& Helper() const { return *m_Helper; }

  void Play(int serialId, const std::any& soundAsset, const PlaySoundParams& params);
  void Stop(float fadeOutSeconds);
  void SetTime(float time) { m_Helper->SetTime(time); }
  void Reset();
  // Frees the agent once its sound has ended.
  void Update();

 private:
  SoundGroup& m_SoundGroup;
  std::shared_ptr<ISoundAgentHelper> m_Helper;
  int m_SerialId = 0;
  int m_Priority = 0;
};

class SoundGroup {
 public:
  explicit SoundGroup(std::string name) : m_Name(std::move(name)) {}

  const std::string& Name() const { return m_Name; }
  int SoundAgentCount() const { return static_cast<int>(m_SoundAgents.size()); }
  bool AvoidBeingReplacedBySamePriority() const { return m_AvoidBeingReplacedBySamePriority; }
  void SetAvoidBeingReplacedBySamePriority(bool avoid) {
    m_AvoidBeingReplacedBySamePriority = avoid;
  }
  bool Mute() const { return m_Mute; }
  void SetMute(bool mute) { m_Mute = mute; }
  float Volume() const { return m_Volume; }
  void SetVolume(float volume) { m_Volume = volume; }

  void AddSoundAgentHelper(std::shared_ptr<ISoundAgentHelper> soundAgentHelper);
  // A free agent, else one playing a lower-priority sound (or the same priority unless the
  // group avoids that); null with errorCode set when none can take the sound.
  SoundAgent* PlaySound(int serialId, const std::any& soundAsset, const PlaySoundParams& params,
                        PlaySoundErrorCode& errorCode);
  bool StopSound(int serialId, float fadeOutSeconds);
  // Whether an agent of this group plays serialId; its position is then set to time.
  bool SetTimeSound(int serialId, float time);
  void StopAllLoadedSounds(float fadeOutSeconds);
  void Update();

 private:
  std::string m_Name;
  std::vector<std::unique_ptr<SoundAgent>> m_SoundAgents;
  bool m_AvoidBeingReplacedBySamePriority = false;
  bool m_Mute = false;
  float m_Volume = 1;
};

}  // namespace QuarnFramework::Sound
