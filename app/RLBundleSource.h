// The script bundle taken through the active resource loader, so it is counted and cached like
// every other bundle.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/IRL.h"
#include "script/LuaLoader.h"

namespace HostQuarnFramework::Runtime {
class SoundComponent;
}

namespace KVL {

class RLBundleSource : public ILuaBundleSource {
 public:
  // The bundle of that name from RL::Instance(); null (logged) when there is no active loader or
  // it does not have the bundle (a loader that is not started yet knows none).
  std::shared_ptr<host::AssetBundle> load_bundle(const std::string& name) override;

 private:
  // One held request per bundle name while its loader lives: a second open of the same bundle
  // gives the first one back, so repeated script starts keep the loader's counts balanced.
  std::map<std::string, IRL::BRPtr> m_requests;
  std::weak_ptr<IRL> m_loader;
};

// The script bundle through the active resource loader.
void InstallScriptBundleSource();
// Sound assets for the framework's sound module: audio clips from the active resource loader.
void InstallSoundAssetLoader(HostQuarnFramework::Runtime::SoundComponent& sound);

}  // namespace KVL
