// Reference counting, asset loads and callback delivery of the bundle loader.
#include "content/ABM.h"

#include <atomic>

#include "host/content/AssetBundle.h"
#include "host/content/ContentPath.h"
#include "host/system/Log.h"

using host::Log;

namespace {
// Hands out assets and bundles by reference count and delivers load callbacks from update. A load
// takes a reference on the asset, and the asset's first request takes one on its bundle and on
// each dependency. Giving back the last asset reference only queues the asset; update then drops
// its request and returns the bundle references. Bundles that reach zero stay open in an idle
// cache until it lets them go. Results reach callbacks only through update, so the owner has to
// keep calling it.
std::atomic<uint64_t> s_nextLoader{1};
}

host::ObjectPtr ABM::Bundle::assetBundle() {
  return bundle();
}

std::shared_ptr<host::AssetBundle> ABM::Bundle::bundle() {
  return request ? request->GetAssetBundle() : nullptr;
}

void ABM::Bundle::load() {
  request = host::AssetBundle::LoadFromFileAsync(path);
}

// Going through bundle() waits for an open still under way before closing. Clearing the request
// marks the bundle as closed, so a later load opens it again.
void ABM::Bundle::unload(bool all) {
  if (auto b = bundle()) b->Unload(all);
  request.reset();
}

bool ABM::Asset::isDone() const {
  return request && request->IsDone();
}

host::ObjectPtr ABM::Asset::asset() {
  host::ObjectPtr obj = request ? request->GetAsset() : nullptr;
  if (!obj) Log::Warning("ABM:" + name + ":is droped");
  return obj;
}

std::vector<host::ObjectPtr> ABM::Asset::allAssets() {
  if (!request) {
    Log::Warning("ABM:" + name + ":is droped");
    return {};
  }
  return request->GetAllAssets();
}

// Ids start at 1, so the default loader value 0 in Bundle and Asset matches no loader.
ABM::ABM()
    : m_id(s_nextLoader++),
      lru_bundle(kIdleBundles, [this](Bundle* const& b) { drop_bundle(b); }) {}

ABM::~ABM() = default;

std::shared_ptr<ABM::Asset> ABM::FindAsset(const std::string& key) const {
  auto it = name_to_asset.find(key);
  return it == name_to_asset.end() ? nullptr : it->second;
}

ABM::Bundle* ABM::FindBundle(const std::string& name) const {
  auto it = all_bundles.find(name);
  return it == all_bundles.end() ? nullptr : it->second.get();
}

// Only the step from 0 to 1 does any work: a closed bundle starts opening and joins
// bundle_pending, an idle one leaves the cache so that it can't be closed while in use.
void ABM::try_load_bundle(Bundle* b) {
  if (++b->refn >= 2) return;
  if (!b->request) {
    b->load();
    bundle_pending.push_back(b);
  } else {
    lru_bundle.remove(b);
  }
}

ABM::Bundle* ABM::load_bundle_(Bundle* b) {
  // Broken bundles are refused before any count changes, so this exit has nothing to undo.
  const Bundle* bad = !b->broken.empty() ? b : nullptr;
  for (Bundle* d : b->dependcies)
    if (!bad && !d->broken.empty()) bad = d;
  if (bad) {
    Log::Error("ABM: bundle '" + b->name + "' can not be loaded: '" + bad->name + "' " +
               bad->broken);
    return nullptr;
  }
  // All opens are started before the loop below waits for the first. The dependency list is
  // already flat, so one load of a bundle with two dependencies adds 1 to three counts, without
  // recursion.
  try_load_bundle(b);
  for (Bundle* d : b->dependcies) try_load_bundle(d);
  auto pending = std::move(bundle_pending);
  bundle_pending.clear();
  bool ok = true;
  for (Bundle* p : pending) {
    if (p->bundle()) continue;
    // A failed open is forgotten, so the next request tries the file again.
    Log::Error("ABM: bundle '" + p->name + "' could not be opened from " + p->path.string() +
               " (wanted by '" + b->name + "')");
    p->request.reset();
    ok = false;
  }
  if (ok) return b;
  // Gives back every count taken above. Bundles that did open go idle; the failed ones have no
  // request left and stay out of the cache.
  unload_bundle_(b);
  return nullptr;
}

void ABM::try_unload_bundle(Bundle* b) {
  if (--b->refn > 0) return;
  if (b->refn < 0) Log::Warning("ABM: bundle '" + b->name + "' given back more often than taken");
  // Only an open bundle can idle in the cache; one whose open failed is simply closed.
  if (b->request) lru_bundle.add(b);
}

void ABM::unload_bundle_(Bundle* b) {
  try_unload_bundle(b);
  for (Bundle* d : b->dependcies) try_unload_bundle(d);
}

void ABM::drop_bundle(Bundle* b) {
  // The request may already be gone, since stop closes bundles without taking them out of the
  // cache.
  if (b->request) b->unload(true);
}

// Dropping waits for update, so an asset asked for again before then keeps its request. With two
// references the first call leaves 1 and returns; the second reaches 0 and queues the asset. An
// extra call is clamped to 0 and queues it again, which drop_asset tolerates.
void ABM::undepend(const std::shared_ptr<Asset>& a) {
  if (--a->refn > 0) return;
  a->refn = 0;
  unload_pending.push_back(a);
}

void ABM::drop_asset(Asset* a) {
  // Without a request there is no bundle reference to return. This covers an asset queued twice,
  // and scenes, whose bundle references are returned by the scene methods.
  if (!a->request) return;
  a->request.reset();
  // The entry is erased only while it still points to this asset, so another asset's entry under
  // the same id survives.
  if (auto it = object_to_asset.find(a->delivered);
      it != object_to_asset.end() && it->second.get() == a)
    object_to_asset.erase(it);
  a->delivered = 0;
  unload_bundle_(a->inbundle);
}

IRL::ARPtr ABM::load_asset(const std::string& name, const AssetType& T) {
  const std::string key = host::ToLowerAscii(name);
  auto a = FindAsset(key);
  if (!a || a->scene) {
    Log::Warning("ABM: load_asset unknown resource of '" + key + "'");
    return nullptr;
  }
  depend(a.get());
  // An asset holds one bundle reference for as long as its request is set, however many callers
  // share it. An asset waiting in unload_pending still has its request and is simply taken up
  // again.
  if (!a->request) {
    Bundle* b = load_bundle_(a->inbundle);
    if (!b) {
      --a->refn;
      return nullptr;
    }
    a->request = b->bundle()->LoadAssetAsync(key, T);
  }
  return a;
}

void ABM::load_asset_async(const std::string& name, const AssetType& T, load_cb_t cb, int32_t ud) {
  std::string key = host::ToLowerAscii(name);
  // The reference taken here belongs to the caller, who must give it back after the callback. If
  // the name fails, the placeholder is loaded and counted instead; if that fails too, the callback
  // runs at once with null and no reference is held.
  if (!load_asset(key, T)) {
    if (!load_asset(kPlaceholder, T)) {
      if (cb) cb(nullptr, name, ud);
      return;
    }
    key = host::ToLowerAscii(kPlaceholder);
  }
  Queue& q = load_cb[load_cb_ping];
  // Requests for one key share an entry in first-asked order: "A.png" and "a.png" both land under
  // "a.png", each record keeping the name as it was asked for.
  auto [it, added] = q.index.emplace(key, q.keys.size());
  if (added) q.keys.emplace_back(key, std::vector<callback>{});
  q.keys[it->second].second.push_back(callback{std::move(cb), ud, name});
}

void ABM::update() {
  // The callback is moved out before it runs, so it fires once even if it throws or calls start
  // again.
  if (init_cb) {
    auto cb = std::move(init_cb);
    init_cb = nullptr;
    cb();
  }
  for (const auto& scene : scene_activing) {
    if (auto s = host::SceneManager::GetSceneByName(scene))
      host::SceneManager::SetActiveScene(s);
    else
      Log::Warning("ABM: set_active_scene: no loaded scene '" + scene + "'");
  }
  scene_activing.clear();

  if (!load_cb[load_cb_ping].empty()) {
    // Loads asked for by the callbacks below go to the other queue, for the next update. The
    // queue is taken out first so no record can be delivered twice, even when one throws.
    Queue q = std::move(load_cb[load_cb_ping]);
    load_cb[load_cb_ping] = Queue{};
    load_cb_ping = (load_cb_ping + 1) % 2;
    for (auto& [key, records] : q.keys) {
      auto entry = FindAsset(key);
      host::ObjectPtr obj = entry ? entry->asset() : nullptr;
      if (obj) {
        // This entry lets unload_asset find the asset from the object alone.
        object_to_asset[obj->GetInstanceID()] = entry;
        entry->delivered = obj->GetInstanceID();
      }
      for (auto& r : records) {
        if (!r.cb) continue;
        try {
          r.cb(obj, r.name, r.ud);
        } catch (const std::exception& e) {
          Log::Error("ABM: load callback of '" + r.name + "' failed: " + e.what());
        }
      }
    }
  }

  // Runs after the callbacks, so an asset they give back can be dropped in this same update. The
  // count is checked again because a queued asset may have been taken since.
  auto pending = std::move(unload_pending);
  unload_pending.clear();
  for (auto& a : pending)
    if (a->refn <= 0) drop_asset(a.get());
}

void ABM::unload_asset(const ARPtr& o) {
  auto a = std::dynamic_pointer_cast<Asset>(o);
  if (!a || a->loader != m_id) {
    Log::Warning(std::string("ABM: unload_asset '") + (o ? "request of another loader" : "null") +
                 "' : invalid");
    return;
  }
  undepend(a);
}

void ABM::unload_asset(const host::ObjectPtr& obj) {
  // Only objects that update has delivered are known here; one read straight from a request must
  // be given back by request or by name.
  auto it = obj ? object_to_asset.find(obj->GetInstanceID()) : object_to_asset.end();
  if (it == object_to_asset.end()) {
    Log::Warning("ABM: unload_asset '" + (obj ? obj->GetName() : std::string("null")) +
                 "' duplicated:");
    return;
  }
  undepend(it->second);
}

void ABM::unload_asset(const std::string& name) {
  const std::string key = host::ToLowerAscii(name);
  auto a = FindAsset(key);
  if (!a) {
    Log::Warning("ABM: unload_asset unknown resource of '" + key + "'");
    return;
  }
  undepend(a);
}

IRL::BRPtr ABM::load_bundle(const std::string& name) {
  auto it = all_bundles.find(name);
  if (it == all_bundles.end()) {
    Log::Warning("ABM: load_bundle_async '" + name + "' duplicated:");
    return nullptr;
  }
  return load_bundle_(it->second.get()) ? it->second : nullptr;
}

void ABM::unload_bundle(const BRPtr& br) {
  auto b = std::dynamic_pointer_cast<Bundle>(br);
  // A null request also fails the cast and throws, while a bundle of another ABM instance is only
  // logged.
  if (!b) throw std::invalid_argument("ABM: unload_bundle: not a bundle request of this loader");
  if (b->loader != m_id) {
    Log::Warning("ABM: unload_bundle '" + b->name + "' : invalid");
    return;
  }
  unload_bundle_(b.get());
}

int32_t ABM::AssetRefCount(const std::string& name) const {
  auto a = FindAsset(host::ToLowerAscii(name));
  // Scene paths keep their case in the catalogue, so the exact name is tried when the lower-case
  // one is not found.
  if (!a) a = FindAsset(name);
  return a ? a->refn : -1;
}

int32_t ABM::BundleRefCount(const std::string& bundle) const {
  const Bundle* b = FindBundle(bundle);
  return b ? b->refn : -1;
}

bool ABM::BundleIsOpen(const std::string& bundle) const {
  const Bundle* b = FindBundle(bundle);
  return b && b->request != nullptr;
}

bool ABM::BundleIsIdle(const std::string& bundle) const {
  Bundle* b = FindBundle(bundle);
  return b && lru_bundle.contains(b);
}

size_t ABM::PendingCallbacks() const {
  size_t n = 0;
  for (const auto& q : load_cb)
    for (const auto& k : q.keys) n += k.second.size();
  return n;
}
