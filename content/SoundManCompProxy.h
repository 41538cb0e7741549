// Sounds and music for scripts over the framework's sound component.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/IStaticClear.h"
#include "content/ProxyScript.h"

namespace KVL::Proxy {

class SoundManCompProxy : public IStaticClear {
 public:
  static SoundManCompProxy& Instance();

  void InitSoundGroup(const std::string& groupName);
  // `volume` is a decimal text; one that is not a number is an error of the call.
  int PlaySound(const std::string& assetName, const std::string& groupName,
                const std::string& volume, float delay);
  int PlayMusic(const std::string& assetName, const std::string& groupName,
                const std::string& volume, float delay);
  void StopSound(int serialId, float seconds);
  void StopAllSound();
  void MuteSound(const std::string& groupName, bool mute);
  void StopSoundToName(const std::string& assetName);
  void PlaySoundTime(const std::string& assetName, float time);
  void Clear() override;

  const ScriptFunction& Soundcompsuccess() { return _soundcompsuccess.Get(); }
  const ScriptFunction& Soundcompfailure() { return _soundcompfailure.Get(); }
  const std::vector<int>* IdsOf(const std::string& assetName) const;

 private:
  int Play(const std::string& assetName, const std::string& groupName, const std::string& volume,
           float delay, bool loop);

  CachedScriptFunction _soundcompsuccess{"Man.SoundMan", "PlayMusicGroup"};
  CachedScriptFunction _soundcompfailure{"Man.SoundMan", "LoadSoundFailure"};
  std::map<std::string, std::vector<int>> assetnametoid;
};

}  // namespace KVL::Proxy
