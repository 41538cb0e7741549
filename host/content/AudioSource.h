// A sound player on a scene object, kept as state: nothing is heard headless, so a clip plays
// from Play until Stop or until its length has passed on the scaled clock.
#pragma once

#include <memory>

#include "host/content/Assets.h"
#include "host/object/Component.h"

namespace host {

class AudioSource final : public Behaviour {
  HOST_CLASS(AudioSource, Behaviour, "HostEngine.AudioSource")

 public:
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  float pitch = 1;
  float GetVolume() const { return m_volume; }
  // 0 to 1.
  void SetVolume(float v);
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // A clip played over whatever plays, at volumeScale of the volume; only the last is kept.
  void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
  const std::shared_ptr<AudioClip>& LastOneShot() const { return m_oneShot; }
  bool IsPlaying() const;
  // Seconds into the clip.
  float GetTime() const;
  void SetTime(float seconds);
  static void DeclareFields(FieldBuilder<AudioSource>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  double Elapsed() const;
  float m_volume = 1;
  bool m_playing = false;
  bool m_paused = false;
  bool m_awakePlayed = false;
  double m_startedAt = 0;  // scaled time at which the clip's start would have played
  double m_pausedAt = 0;
  std::shared_ptr<AudioClip> m_oneShot;
};

}  // namespace host
