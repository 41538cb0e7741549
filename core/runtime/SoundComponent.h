// The sound service: named groups of agents and plays by asset name.
#pragma once

#include <string>

#include "core/EventArgs.h"
#include "core/SoundManager.h"
#include "core/runtime/ModuleComponents.h"

namespace HostQuarnFramework::Runtime {

// An agent without an audio device: it keeps the playing state and position of its sound.
class SilentSoundAgentHelper : public QuarnFramework::Sound::ISoundAgentHelper {
 public:
  bool IsPlaying() const override { return m_playing; }
  float Time() const override { return m_time; }
  void SetTime(float time) override { m_time = time; }
  void Apply(const QuarnFramework::Sound::PlaySoundParams& params, float, bool) override {
    m_loop = params.Loop;
  }
  bool SetSoundAsset(const std::any& soundAsset) override { return soundAsset.has_value(); }
  void Play(float) override { m_playing = true; }
  void Stop(float) override { m_playing = false; }
  void Reset() override {
    m_playing = false;
    m_time = 0;
  }
  bool Loop() const { return m_loop; }

 private:
  bool m_playing = false;
  bool m_loop = false;
  float m_time = 0;
};

// Fired through the event component when a play fails.
class PlaySoundFailureEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static int EventId() { return QuarnFramework::EventIdOf<PlaySoundFailureEventArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override { Info = {}; }
  QuarnFramework::Sound::PlaySoundFailureInfo Info;
};

class SoundComponent : public ModuleComponent<QuarnFramework::Sound::ISoundManager> {
  HOST_CLASS(SoundComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.SoundComponent")

 public:
  // A group of agentCount agents at volume 1, not muted, replaceable by equal priorities.
  bool AddSoundGroup(const std::string& soundGroupName, int soundAgentHelperCount);
  QuarnFramework::Sound::SoundGroup* GetSoundGroup(const std::string& soundGroupName) const {
    return Module()->GetSoundGroup(soundGroupName);
  }
  int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                const QuarnFramework::Sound::PlaySoundParams& params = {},
                const std::any& userData = {}) {
    return Module()->PlaySound(soundAssetName, soundGroupName, params, userData);
  }
  bool StopSound(int serialId, float fadeOutSeconds = 0) {
    return Module()->StopSound(serialId, fadeOutSeconds);
  }
  void StopAllLoadedSounds(float fadeOutSeconds = 0) {
    Module()->StopAllLoadedSounds(fadeOutSeconds);
  }
  void SetTimeSound(int serialId, float time) { Module()->SetTimeSound(serialId, time); }
  // Where sound assets come from (the content loader installs itself here).
  void SetSoundAssetLoader(QuarnFramework::Sound::ISoundManager::SoundAssetLoader loader) {
    Module()->SetSoundAssetLoader(std::move(loader));
  }

 protected:
  void Awake() override;
};

}  // namespace HostQuarnFramework::Runtime
