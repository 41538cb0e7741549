// The bundle loader's catalogue build, stop, and scene loads.
#include <set>

#include "content/ABM.h"
#include "host/content/AssetBundle.h"
#include "host/content/ContentManifest.h"
#include "host/content/ContentPath.h"
#include "host/content/ContentRoots.h"
#include "host/system/Log.h"

using host::Log;

namespace {

// "scenes/Battle.scene.json" -> "scenes/Battle": the path without its extension.
std::string WithoutExtension(const std::string& path) {
  const std::string sceneExt = ".scene.json";
  // The double extension is cut first, as the general rule below would leave
  // "scenes/Battle.scene". The strict size test keeps a path that is nothing but the extension
  // from becoming empty here.
  if (path.size() > sceneExt.size() &&
      path.compare(path.size() - sceneExt.size(), sceneExt.size(), sceneExt) == 0)
    return path.substr(0, path.size() - sceneExt.size());
  size_t slash = path.find_last_of('/');
  size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: in "v1.2/map" the dot is at 2 and the slash
  // at 4, so the path is returned whole.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

}  // namespace

std::optional<std::filesystem::path> ABM::determine_path(const std::string& name) {
  return host::ContentRoots::Current().ResolveRead("android/" + name);
}

void ABM::start(init_cb_t cb) {
  // Stored before anything can fail, so update calls it even when the main bundle or its manifest
  // is unreadable.
  init_cb = std::move(cb);
  auto mainPath = determine_path("main");
  std::string error;
  auto main = mainPath ? host::AssetBundle::LoadFromFile(*mainPath, &error) : nullptr;
  if (!main) {
    Log::Error("ABM: the main bundle can not be opened: " +
               (mainPath ? error : std::string("no path")));
    return;
  }
  auto manifest = std::dynamic_pointer_cast<host::ContentManifest>(
      main->LoadAsset("AssetBundleManifest", "AssetBundleManifest"));
  if (!manifest) {
    Log::Error("ABM: the main bundle has no readable AssetBundleManifest");
    main->Unload(true);
    return;
  }
  // The manifest comes out of the main bundle, so the catalogue is built from it before that
  // bundle is closed.
  BuildBundles(*manifest);
  main->Unload(true);
  ListBundles();
}

// Works in passes, since dependencies can be linked only once every bundle is registered. A broken
// bundle stays in the catalogue with its reason, so that load_bundle_ can refuse it by name.
void ABM::BuildBundles(const host::ContentManifest& manifest) {
  all_bundles.clear();
  m_bundleOrder.clear();
  for (const auto& name : manifest.GetAllAssetBundles()) {
    auto b = std::make_shared<Bundle>();
    b->name = name;
    b->loader = m_id;
    std::string why;
    if (!host::IsSafeRelativeName(name, &why)) {
      b->broken = "has an unsafe name (" + why + ")";
      Log::Error("ABM: bundle '" + name + "' " + b->broken);
    } else if (auto path = determine_path(name)) {
      b->path = *path;
    } else {
      b->broken = "has no path below the content roots";
      Log::Error("ABM: bundle '" + name + "' " + b->broken);
    }
    all_bundles[name] = b;
    m_bundleOrder.push_back(b);
  }
  // Names the manifest doesn't list are skipped, and so is the bundle itself, whose count
  // load_bundle_ already raises once.
  for (auto& b : m_bundleOrder)
    for (const auto& dep : manifest.GetAllDependencies(b->name))
      if (Bundle* d = FindBundle(dep); d && d != b.get()) b->dependcies.push_back(d);
  // Direct dependencies decide cycles; the flat lists above hide them.
  std::unordered_map<Bundle*, std::vector<Bundle*>> direct;
  // Self references are kept here, so a bundle that directly depends on itself counts as a cycle.
  for (auto& b : m_bundleOrder)
    for (const auto& dep : manifest.GetDirectDependencies(b->name))
      if (Bundle* d = FindBundle(dep)) direct[b.get()].push_back(d);
  std::set<Bundle*> cyclic;
  for (auto& b : m_bundleOrder) {
    // Follows direct dependencies from each bundle and looks for a way back to it. With A to B, B
    // to C and C to A, the walk from A meets B, C, then A, so A is cyclic. If D depends on A, the
    // walk from D ends without meeting D, because the seen set stops it from circling; the pass
    // below marks D instead.
    std::vector<Bundle*> todo = direct[b.get()];
    std::set<Bundle*> seen;
    while (!todo.empty()) {
      Bundle* x = todo.back();
      todo.pop_back();
      if (x == b.get()) {
        cyclic.insert(b.get());
        break;
      }
      if (!seen.insert(x).second) continue;
      for (Bundle* y : direct[x]) todo.push_back(y);
    }
  }
  for (auto& b : m_bundleOrder) {
    // The first reason found is kept. Bundles that depend on one with an unsafe name or no path
    // aren't marked here; load_bundle_ finds those through the dependency's own reason.
    if (!b->broken.empty()) continue;
    if (cyclic.count(b.get())) {
      b->broken = "is part of a dependency cycle";
      Log::Error("ABM: bundle '" + b->name + "' " + b->broken);
      continue;
    }
    for (Bundle* d : b->dependcies)
      if (cyclic.count(d)) {
        b->broken = "depends on the dependency cycle through '" + d->name + "'";
        Log::Error("ABM: bundle '" + b->name + "' " + b->broken);
        break;
      }
  }
}

void ABM::ListBundles() {
  // Every open is started before the first wait, so the files can load side by side.
  for (auto& b : m_bundleOrder)
    if (b->broken.empty()) b->load();
  for (auto& b : m_bundleOrder) {
    if (!b->request) continue;
    auto opened = b->bundle();
    if (!opened) {
      Log::Error("ABM: bundle '" + b->name + "' could not be opened from " + b->path.string() +
                 "; its assets are left out");
      b->request.reset();
      continue;
    }
    for (const auto& name : opened->GetAllAssetNames()) {
      auto a = std::make_shared<Asset>();
      a->name = name;
      a->inbundle = b.get();
      a->loader = m_id;
      // If two bundles hold the same name, the later one in manifest order wins.
      name_to_asset[name] = a;
    }
    for (const auto& path : opened->GetAllScenePaths()) {
      auto a = std::make_shared<Asset>();
      a->name = path;
      a->inbundle = b.get();
      a->loader = m_id;
      a->scene = true;
      name_to_asset[path] = a;
      Log::Info("Scene:" + path);
    }
    // The bundle was opened only to read its names and no count was taken, so it is closed again
    // until a load needs it.
    b->unload(true);
  }
}

// Closes idle bundles as well as those in use, without touching their counts.
void ABM::stop() {
  for (auto& b : m_bundleOrder)
    if (b->request) b->unload(true);
}

bool ABM::load_scene(const std::string& name, host::LoadSceneMode mode) {
  // Scene names are matched as given, with no lower-casing as in load_asset.
  auto it = name_to_asset.find(name);
  if (it == name_to_asset.end() || !it->second->scene) {
    Log::Warning("ABM: load_scene unknown resource of '" + name + "'");
    return false;
  }
  auto a = it->second;
  depend(a.get());
  // A scene has no request that could hold a shared bundle reference, so every load takes its own:
  // loading one twice adds 2 to its bundle's count, and each unload_scene_async returns 1.
  if (!load_bundle_(a->inbundle)) {
    --a->refn;
    return false;
  }
  if (host::SceneManager::LoadScene(host::ShortAssetName(name), mode)) return true;
  // The bundle is given back here by hand, because drop_asset skips an asset without a request.
  // That also keeps it from being returned twice.
  undepend(a);
  unload_bundle_(a->inbundle);
  return false;
}

IRL::SceneOp ABM::load_scene_async(const std::string& name, host::LoadSceneMode mode) {
  auto it = name_to_asset.find(name);
  if (it == name_to_asset.end() || !it->second->scene) {
    Log::Warning("ABM: load_scene_async unknown resource of '" + name + "'");
    return nullptr;
  }
  auto a = it->second;
  depend(a.get());
  if (!load_bundle_(a->inbundle)) {
    --a->refn;
    return nullptr;
  }
  return host::SceneManager::LoadSceneAsync(WithoutExtension(name), mode);
}

IRL::SceneOp ABM::unload_scene_async(const std::string& name) {
  auto it = name_to_asset.find(name);
  if (it == name_to_asset.end() || !it->second->scene) {
    Log::Warning("ABM: unload_scene_async unknown resource of '" + name + "'");
    return nullptr;
  }
  undepend(it->second);
  unload_bundle_(it->second->inbundle);
  return host::SceneManager::UnloadSceneAsync(host::ShortAssetName(name));
}

void ABM::set_active_scene(const std::string& scenepath) {
  // Only noted here and applied by the next update, in order, so the last name with a loaded scene
  // ends up active. A name whose scene isn't loaded by then is logged and forgotten.
  scene_activing.push_back(host::ShortAssetName(scenepath));
}
