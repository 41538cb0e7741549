// The sound module: groups of agents, serial ids per play and asynchronous sound loading.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/QuarnFrameworkModule.h"
#include "core/SoundGroup.h"

namespace QuarnFramework::Sound {

struct PlaySoundFailureInfo {
  int SerialId = 0;
  std::string SoundAssetName;
  std::string SoundGroupName;
  PlaySoundParams Params;
  PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
  std::string ErrorMessage;
  std::any UserData;
};

class ISoundManager {
 public:
  using InterfaceType = ISoundManager;
  // Loads a sound asset by name and calls back with it (an empty value on failure), possibly
  // frames later.
  using SoundAssetLoader = std::function<void(const std::string& soundAssetName,
                                              std::function<void(std::any soundAsset)> done)>;
  using PlaySoundFailureHandler = std::function<void(const PlaySoundFailureInfo&)>;

  virtual ~ISoundManager() = default;
  virtual int SoundGroupCount() const = 0;
  virtual void SetSoundAssetLoader(SoundAssetLoader loader) = 0;
  virtual void SetPlaySoundFailureHandler(PlaySoundFailureHandler handler) = 0;
  virtual bool HasSoundGroup(const std::string& soundGroupName) const = 0;
  virtual SoundGroup* GetSoundGroup(const std::string& soundGroupName) const = 0;
  // False when a group of that name exists already.
  virtual bool AddSoundGroup(const std::string& soundGroupName) = 0;
  virtual void AddSoundAgentHelper(const std::string& soundGroupName,
                                   std::shared_ptr<ISoundAgentHelper> soundAgentHelper) = 0;
  virtual bool IsLoadingSound(int serialId) const = 0;
  virtual int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                        const PlaySoundParams& params, const std::any& userData = {}) = 0;
  virtual bool StopSound(int serialId, float fadeOutSeconds) = 0;
  virtual void StopAllLoadedSounds(float fadeOutSeconds) = 0;
  virtual void SetTimeSound(int serialId, float time) = 0;
};

class SoundManager final : public QuarnFrameworkModule, public ISoundManager {
 public:
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int SoundGroupCount() const override { return static_cast<int>(m_SoundGroups.size()); }
  void SetSoundAssetLoader(SoundAssetLoader loader) override { m_Loader = std::move(loader); }
  void SetPlaySoundFailureHandler(PlaySoundFailureHandler handler) override {
    m_FailureHandler = std::move(handler);
  }
  bool HasSoundGroup(const std::string& soundGroupName) const override;
  SoundGroup* GetSoundGroup(const std::string& soundGroupName) const override;
  bool AddSoundGroup(const std::string& soundGroupName) override;
  void AddSoundAgentHelper(const std::string& soundGroupName,
                           std::shared_ptr<ISoundAgentHelper> soundAgentHelper) override;
  bool IsLoadingSound(int serialId) const override {
    return m_SoundsBeingLoaded.count(serialId) > 0;
  }
  // Failures (missing group, group without agents, failed load) go to the failure handler.
  int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName,
                const PlaySoundParams& params, const std::any& userData = {}) override;
  bool StopSound(int serialId, float fadeOutSeconds) override;
  void StopAllLoadedSounds(float fadeOutSeconds) override;
  // Raises "Can not find sound '{0}'." when no group plays serialId.
  void SetTimeSound(int serialId, float time) override;

 private:
  void Fail(const PlaySoundFailureInfo& info);
  void OnLoaded(int serialId, const std::string& soundAssetName, const std::string& soundGroupName,
                const PlaySoundParams& params, const std::any& userData, const std::any& asset);

  std::vector<std::unique_ptr<SoundGroup>> m_SoundGroups;
  std::set<int> m_SoundsBeingLoaded;
  std::set<int> m_SoundsToReleaseOnLoad;
  int m_Serial = 0;
  SoundAssetLoader m_Loader;
  PlaySoundFailureHandler m_FailureHandler;
  // Loader callbacks may arrive after Shutdown; they check this token first.
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace QuarnFramework::Sound
