#include "host/content/AudioSource.h"

#include <cmath>

#include "host/object/Time.h"
#include "host/object/TypeRegistry.h"

namespace host {

void AudioSource::SetVolume(float v) {
  if (std::isfinite(v)) m_volume = v < 0 ? 0 : v > 1 ? 1 : v;
}

double AudioSource::Elapsed() const {
  double at = m_paused ? m_pausedAt : Time::ScaledTime();
  return (at - m_startedAt) * (std::isfinite(pitch) ? std::fabs(pitch) : 1.0);
}

void AudioSource::Play() {
  if (Object::IsNull(clip)) return;
  m_playing = true;
  m_paused = false;
  m_startedAt = Time::ScaledTime();
}

void AudioSource::Stop() {
  m_playing = false;
  m_paused = false;
}

void AudioSource::Pause() {
  if (m_paused || !IsPlaying()) return;
  m_paused = true;
  m_pausedAt = Time::ScaledTime();
}

void AudioSource::UnPause() {
  if (!m_paused) return;
  m_startedAt += Time::ScaledTime() - m_pausedAt;
  m_paused = false;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
  (void)volumeScale;
  if (!Object::IsNull(shot)) m_oneShot = shot;
}

bool AudioSource::IsPlaying() const {
  if (!m_playing || Object::IsNull(clip) || !IsActiveAndEnabled()) return false;
  if (m_paused) return false;
  return loop || Elapsed() < clip->GetLength();
}

float AudioSource::GetTime() const {
  if (!m_playing || Object::IsNull(clip)) return 0;
  double t = Elapsed();
  double len = clip->GetLength();
  if (len <= 0) return 0;
  if (loop) t = std::fmod(t, len);
  return static_cast<float>(t < len ? t : len);
}

void AudioSource::SetTime(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return;
  double now = m_paused ? m_pausedAt : Time::ScaledTime();
  double rate = std::isfinite(pitch) && pitch != 0 ? std::fabs(pitch) : 1.0;
  m_startedAt = now - seconds / rate;
}

void AudioSource::OnEnable() {
  if (playOnAwake && !m_awakePlayed) {
    m_awakePlayed = true;
    Play();
  }
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::DeclareFields(FieldBuilder<AudioSource>& f) {
  f.Field("loop", &AudioSource::loop)
      .Field("mute", &AudioSource::mute)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("pitch", &AudioSource::pitch)
      .Property("volume", &AudioSource::GetVolume, &AudioSource::SetVolume);
}

}  // namespace host
