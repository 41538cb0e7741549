// A sound player on a scene object, kept as state: nothing is heard headless, so a clip plays
// from Play until Stop or until the frames have played its length at the source's pitch.
#pragma once

#include <cstdint>
#include <memory>

#include "host/content/Assets.h"
#include "host/object/Component.h"

namespace host {

class Engine;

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
  // One frame of playback: the time moves by deltaTime at the pitch of that frame, and a clip
  // that does not loop stops at its end. The engine calls it every frame while the source is
  // enabled.
  void Advance(float deltaTime);
  static void DeclareFields(FieldBuilder<AudioSource>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float m_volume = 1;
  bool m_playing = false;
  bool m_paused = false;
  bool m_awakePlayed = false;
  double m_time = 0;  // seconds into the clip
  std::shared_ptr<AudioClip> m_oneShot;
  // The frame hook while enabled; the flag outlives a hook its engine could not remove.
  Engine* m_engine = nullptr;
  uint64_t m_hook = 0;
  std::shared_ptr<bool> m_hookLive;
};

}  // namespace host
