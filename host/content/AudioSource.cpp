/*
 * Keeps playback as two flags and a time, and lets the engine's frames move the time. OnEnable may
 * start the clip and hooks Advance into the Tween phase; OnDisable stops playback and detaches the
 * hook. Advance asks IsPlaying first, so a paused source keeps its time. Pausing leaves m_playing
 * set, which is what lets UnPause resume from the same place.
 */
#include "host/content/AudioSource.h"

#include <cmath>

#include "host/object/Engine.h"
#include "host/object/TypeRegistry.h"

namespace host {

void AudioSource::SetVolume(float v) {
  // NaN and infinity leave the old volume in place.
  if (std::isfinite(v)) m_volume = v < 0 ? 0 : v > 1 ? 1 : v;
}

void AudioSource::Play() {
  if (Object::IsNull(clip)) return;
  m_playing = true;
  m_paused = false;
  m_time = 0;
}

void AudioSource::Stop() {
  m_playing = false;
  m_paused = false;
  m_time = 0;
}

void AudioSource::Pause() {
  if (m_paused || !IsPlaying()) return;
  m_paused = true;
}

void AudioSource::UnPause() {
  m_paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
  (void)volumeScale;
  if (!Object::IsNull(shot)) m_oneShot = shot;
}

bool AudioSource::IsPlaying() const {
  if (!m_playing || m_paused || Object::IsNull(clip) || !IsActiveAndEnabled()) return false;
  return loop || clip->GetLength() > 0;
}

float AudioSource::GetTime() const {
  if (!m_playing || Object::IsNull(clip)) return 0;
  return static_cast<float>(m_time);
}

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0 || Object::IsNull(clip)) return;
  double len = clip->GetLength();
  // A time past the end is held at the clip's length; with a length of 0 there is no end to hold
  // it to.
  m_time = len > 0 && seconds > len ? len : seconds;
}

void AudioSource::Advance(float deltaTime) {
  if (!IsPlaying() || !std::isfinite(deltaTime) || deltaTime <= 0) return;
  // Time runs forward even at a negative pitch: -2 over 0.5 seconds adds 1 second. A pitch that is
  // not finite counts as 1.
  double rate = std::isfinite(pitch) ? std::fabs(pitch) : 1.0;
  double len = clip->GetLength();
  m_time += static_cast<double>(deltaTime) * rate;
  if (len <= 0) {
    if (!loop) Stop();
    return;
  }
  if (m_time < len) return;
  if (loop) {
    // The overshoot carries into the next round: 4.5 seconds in a 4 second clip becomes 0.5.
    m_time = std::fmod(m_time, len);
  } else {
    Stop();
  }
}

void AudioSource::OnEnable() {
  // Set once and not reset, so enabling the source again does not start the clip a second time.
  if (playOnAwake && !m_awakePlayed) {
    m_awakePlayed = true;
    Play();
  }
  Engine* e = Engine::Current();
  if (!e) return;
  m_engine = e;
  m_hookLive = std::make_shared<bool>(true);
  std::weak_ptr<Object> self = weak_from_this();
  // The hook owns a share of the flag but only a weak pointer to the source, so it neither keeps
  // the source alive nor touches one that is gone.
  m_hook = e->AddHook(FramePhase::Tween, "audio", [self, live = m_hookLive, e] {
    auto keep = self.lock();
    if (!*live || !keep || keep->IsDestroyed()) return;
    static_cast<AudioSource*>(keep.get())->Advance(e->GetDeltaTime());
  });
}

void AudioSource::OnDisable() {
  Stop();
  if (m_hookLive) *m_hookLive = false;
  // An engine that is no longer current may be on its way out; its hook only sees the flag.
  if (m_engine && m_engine == Engine::Current()) m_engine->RemoveHook(m_hook);
  m_engine = nullptr;
  m_hookLive.reset();
}

void AudioSource::DeclareFields(FieldBuilder<AudioSource>& f) {
  f.Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("pitch", &AudioSource::pitch)
      .Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume);
}

}  // namespace host
