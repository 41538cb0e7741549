// Scene-only loading by lower-cased file name.
#include "content/RM.h"

#include <stdexcept>

#include "host/content/Assets.h"
#include "host/content/ContentPath.h"
#include "host/object/GameObject.h"
#include "host/system/Log.h"

namespace {

// "Assets/Scenes/My.Level.Scene" -> "my.level": lower-cased, no folders, no last extension.
std::string SceneFileName(const std::string& path) {
  std::string lower = host::ToLowerAscii(path);
  // Only a forward slash separates folders, so a path without one is taken whole as the file name.
  size_t slash = lower.find_last_of('/');
  std::string file = slash == std::string::npos ? lower : lower.substr(slash + 1);
  size_t dot = file.rfind('.');
  // A dot in first place is part of the name: "Assets/.Test" gives ".test", where cutting at that
  // dot would leave an empty scene name.
  return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

}  // namespace

void RM::start(init_cb_t cb) {
  // The callback runs before start returns, as there is nothing to load first; an empty one is
  // skipped.
  if (cb) cb();
}

IRL::ARPtr RM::load_asset(const std::string& name, const AssetType&) {
  throw std::runtime_error("RM: load_asset has no asset source for '" + host::ToLowerAscii(name) +
                           "'");
}

void RM::unload_asset(const ARPtr& o) {
  if (!o) return;
  // The walk covers the whole list of the request, not just its main asset.
  for (const auto& obj : o->allAssets()) host::UnloadAsset(obj);
}

// Scene objects and components are instances, not assets, so they stay as they are.
void RM::unload_asset(const host::ObjectPtr& obj) {
  if (std::dynamic_pointer_cast<host::GameObject>(obj) ||
      std::dynamic_pointer_cast<host::Component>(obj))
    return;
  host::UnloadAsset(obj);
}

IRL::BRPtr RM::load_bundle(const std::string&) {
  throw std::logic_error("RM: load_bundle is not implemented");
}

void RM::unload_bundle(const BRPtr&) {
  throw std::logic_error("RM: unload_bundle is not implemented");
}

bool RM::load_scene(const std::string& name, host::LoadSceneMode mode) {
  std::string lower = host::ToLowerAscii(name);
  host::Log::Info("RM:load_scene:" + lower);
  // The folders stay in the log line but not in the lookup: "Scenes/Town.unity" is logged as
  // "scenes/town.unity" and loaded as "town". A null scene from the host becomes false.
  return host::SceneManager::LoadScene(SceneFileName(lower), mode) != nullptr;
}

IRL::SceneOp RM::load_scene_async(const std::string& name, host::LoadSceneMode mode) {
  std::string lower = host::ToLowerAscii(name);
  host::Log::Info("RM:load_scene_async:" + lower);
  return host::SceneManager::LoadSceneAsync(SceneFileName(lower), mode);
}

IRL::SceneOp RM::unload_scene_async(const std::string& name) {
  std::string lower = host::ToLowerAscii(name);
  host::Log::Info("RM:unload_scene_async:" + lower);
  return host::SceneManager::UnloadSceneAsync(SceneFileName(lower));
}

void RM::set_active_scene(const std::string& scenepath) {
  std::string name = SceneFileName(scenepath);
  // Activation waits for update, so the scene need not be ready yet. Names are neither checked nor
  // merged here; with several queued, the last one that is loaded ends up active.
  scene_activing.push_back(name);
  host::Log::Info("RM:set_active_scene:" + name);
}

void RM::update() {
  for (const auto& name : scene_activing) {
    if (auto scene = host::SceneManager::GetSceneByName(name)) {
      host::SceneManager::SetActiveScene(scene);
      host::Log::Info("RM: set_active_scene really:" + name);
    } else {
      host::Log::Warning("RM: set_active_scene: no loaded scene '" + name + "'");
    }
  }
  // Names that found no loaded scene are dropped too: each gets one try and one warning, not a
  // retry on the next update.
  scene_activing.clear();
  if (!finish_cb.empty()) {
    // The entries are moved out before the walk, so a callback that calls update again finds an
    // empty list and can't run the same entries twice.
    auto due = std::move(finish_cb);
    finish_cb.clear();
    for (auto& r : due)
      if (r.cb) r.cb(r.asset, r.name, r.ud);
  }
}
