// What a loader that serves nothing answers.
#include "content/IRL.h"

#include "host/system/Log.h"

// Gives loaders default answers for the kinds of content they don't serve: a logged warning and a
// null or false result. The asynchronous forms go through the synchronous ones, so a loader that
// overrides only those still has its own version called.
IRL::ARPtr IRL::load_asset(const std::string& name, const AssetType&) {
  host::Log::Warning("IRL: load_asset: this loader serves no asset '" + name + "'");
  return nullptr;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): loaders that override this keep cb
void IRL::load_asset_async(const std::string& name, const AssetType& T, load_cb_t cb, int32_t ud) {
  // Called for its effect alone; the callback gets null whatever this returns.
  load_asset(name, T);
  if (cb) cb(nullptr, name, ud);
}

IRL::BRPtr IRL::load_bundle(const std::string& name) {
  host::Log::Warning("IRL: load_bundle: this loader serves no bundle '" + name + "'");
  return nullptr;
}

bool IRL::load_scene(const std::string& name, host::LoadSceneMode) {
  host::Log::Warning("IRL: load_scene: this loader serves no scene '" + name + "'");
  return false;
}

IRL::SceneOp IRL::load_scene_async(const std::string& name, host::LoadSceneMode mode) {
  load_scene(name, mode);
  return nullptr;
}

IRL::SceneOp IRL::unload_scene_async(const std::string& name) {
  host::Log::Warning("IRL: unload_scene_async: this loader serves no scene '" + name + "'");
  return nullptr;
}
