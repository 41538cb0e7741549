// Script-facing sound play, with the serial ids of every sound kept per asset name.
#include "content/SoundManCompProxy.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "core/runtime/GameEntry.h"
#include "core/runtime/SoundComponent.h"
#include "host/system/Log.h"

namespace KVL::Proxy {

using HostQuarnFramework::Runtime::GameEntry;
using HostQuarnFramework::Runtime::SoundComponent;

namespace {

std::shared_ptr<SoundComponent> Sound() {
  return GameEntry::GetComponent<SoundComponent>();
}

// Locale-independent decimal parse; the whole text must be the number.
float ParseVolume(const std::string& text) {
  float v = 0;
  const char* end = text.data() + text.size();
  const char* begin = text.data();
  while (begin < end && *begin == ' ') ++begin;
  if (begin < end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, v);
  if (ec != std::errc() || ptr != end || !std::isfinite(v))
    throw std::invalid_argument("the volume '" + text + "' is not a number");
  return v;
}

}  // namespace

SoundManCompProxy& SoundManCompProxy::Instance() {
  static SoundManCompProxy instance;
  return instance;
}

void SoundManCompProxy::InitSoundGroup(const std::string& groupName) {
  if (auto sound = Sound()) sound->AddSoundGroup(groupName, 4);
}

int SoundManCompProxy::Play(const std::string& assetName, const std::string& groupName,
                            const std::string& volume, float delay, bool loop) {
  QuarnFramework::Sound::PlaySoundParams params;
  params.FadeInSeconds = delay;
  params.Loop = loop;
  params.VolumeInSoundGroup = ParseVolume(volume);
  auto sound = Sound();
  if (!sound) throw std::runtime_error("there is no sound component");
  int id = sound->PlaySound(assetName, groupName, params);
  // The script hears of the music before the id is recorded, so a stop-by-name issued from
  // that notice does not reach the music just started.
  if (loop) {
    try {
      _soundcompsuccess.Call({static_cast<double>(id)});
    } catch (const std::exception& e) {
      // The music plays all the same; unrecorded, no stop by name could ever end it.
      host::Log::Warning(std::string("PlayMusicGroup failed for ") + assetName + ": " + e.what());
    }
  }
  assetnametoid[assetName].push_back(id);
  return id;
}

int SoundManCompProxy::PlaySound(const std::string& assetName, const std::string& groupName,
                                 const std::string& volume, float delay) {
  return Play(assetName, groupName, volume, delay, false);
}

int SoundManCompProxy::PlayMusic(const std::string& assetName, const std::string& groupName,
                                 const std::string& volume, float delay) {
  return Play(assetName, groupName, volume, delay, true);
}

void SoundManCompProxy::StopSound(int serialId, float seconds) {
  if (auto sound = Sound()) sound->StopSound(serialId, seconds);
}

void SoundManCompProxy::StopAllSound() {
  if (auto sound = Sound()) sound->StopAllLoadedSounds();
}

void SoundManCompProxy::MuteSound(const std::string& groupName, bool mute) {
  auto sound = Sound();
  auto* group = sound ? sound->GetSoundGroup(groupName) : nullptr;
  if (!group) throw std::invalid_argument("there is no sound group '" + groupName + "'");
  group->SetMute(mute);
}

void SoundManCompProxy::StopSoundToName(const std::string& assetName) {
  auto it = assetnametoid.find(assetName);
  if (it == assetnametoid.end()) return;
  const std::vector<int> ids = it->second;
  for (int id : ids) StopSound(id, 0);
}

void SoundManCompProxy::PlaySoundTime(const std::string& assetName, float time) {
  auto it = assetnametoid.find(assetName);
  auto sound = Sound();
  if (it == assetnametoid.end() || !sound) return;
  // Ids of sounds that have ended stay recorded; setting their time would fail the whole call
  // and leave the later, still playing ones untouched, so each is tried on its own.
  for (int id : it->second) {
    try {
      sound->SetTimeSound(id, time);
    } catch (const std::exception&) {
    }
  }
}

void SoundManCompProxy::Clear() {
  _soundcompsuccess.Clear();
  _soundcompfailure.Clear();
  assetnametoid.clear();
}

const std::vector<int>* SoundManCompProxy::IdsOf(const std::string& assetName) const {
  auto it = assetnametoid.find(assetName);
  return it == assetnametoid.end() ? nullptr : &it->second;
}

}  // namespace KVL::Proxy
