// Widget loading on a worker and the per-refresh culling of mountains, trees and lakes.
#include "maps/hex/WidgetRender.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "content/RL.h"
#include "host/content/Assets.h"
#include "host/math/Mathf.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "maps/hex/NewMapMain.h"
#include "util/PublicFunction.h"

namespace WorldMap {

// Parses a widget file on a worker thread, builds a culling tree from it, and shows the widgets
// near a given point with pooled objects. DoStart requests the file, load_cb starts Work, and Work
// sets BVHBuildOK once its tree is complete. From then on DoUpdate reaches Refresh, where Cull
// takes in the new tree and fills entry_list, far objects go back to the pool and missing ones are
// shown. The worker uses a raw this, so both the destructor and OnDestroy stop and join it.
WidgetRenderBase::~WidgetRenderBase() {
  if (BVHThread.joinable()) BVHThread.request_stop();
  JoinWorker();
}

void WidgetRenderBase::OnDestroy() {
  if (BVHThread.joinable()) BVHThread.request_stop();
  JoinWorker();
}

// Requests no stop, so on its own it waits for the whole build; callers that want to abandon the
// build request the stop first.
void WidgetRenderBase::JoinWorker() {
  if (BVHThread.joinable()) BVHThread.join();
}

// The acquire load in Ready pairs with the worker's exchange, so m_built is fully written before
// it is moved. After a failed build the flag stays 0 and the previous tree remains.
BVH<WidgetRenderBase::Entry>& WidgetRenderBase::Hierarchy() {
  if (m_builtPending && Ready()) {
    BVHTree = std::move(m_built);
    m_built = {};
    m_builtPending = false;
  }
  return BVHTree;
}

// Passing in the tree already in use changes nothing, not even a running build. Otherwise
// m_builtPending has to be cleared, or Hierarchy would move the emptied m_built over this copy
// once the flag is 1.
void WidgetRenderBase::SetHierarchy(const BVH<Entry>& tree) {
  if (&tree == &BVHTree) return;
  if (BVHThread.joinable()) {
    BVHThread.request_stop();
    BVHThread.join();
  }
  m_built = {};
  m_builtPending = false;
  BVHTree = tree;
  BVHBuildOK.store(1, std::memory_order_seq_cst);
}

void WidgetRenderBase::DoStart() {
  IRL* loader = RL::Instance();
  if (!loader) return;
  // Held weakly because the asset may arrive after this component is gone.
  std::weak_ptr<WidgetRenderBase> self = SharedAs<WidgetRenderBase>();
  loader->load_asset_async(
      load_asset_async_Name, "TextAsset",
      [self](const host::ObjectPtr& asset, const std::string& name, int32_t ud) {
        if (auto live = self.lock(); live && !live->IsDestroyed()) live->load_cb(asset, name, ud);
      },
      0);
}

void WidgetRenderBase::load_cb(const host::ObjectPtr& asset, const std::string& name, int32_t) {
  auto text = std::dynamic_pointer_cast<host::TextAsset>(asset);
  if (!text) {
    host::Log::Warning("WidgetRender: widget file \"" + name + "\" did not load as a text asset");
    return;
  }
  // The older worker stops and is joined before anything it shares is reset.
  if (BVHThread.joinable()) {
    BVHThread.request_stop();
    BVHThread.join();
  }
  // The worker gets its own copy of the bytes, because the asset is unloaded below while it may
  // still be parsing.
  auto bytes = std::make_shared<const std::string>(text->GetBytes());
  // Refreshes pause from here until the new build is published; objects already shown stay where
  // they are.
  BVHBuildOK.store(0, std::memory_order_seq_cst);
  m_built = {};
  m_builtPending = true;
  BVHThread = std::jthread([this, bytes](const std::stop_token& stop) { Work(bytes, stop); });
  if (IRL* loader = RL::Instance()) loader->unload_asset(asset);
}

void WidgetRenderBase::Work(const std::shared_ptr<const std::string>& bytes,
                            const std::stop_token& stop) {
  WidgetReader reader(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()));
  WidgetScene scene;
  const bool complete = scene.Unmarshal(reader, stop);
  if (stop.stop_requested()) return;
  if (!complete) {
    host::Log::Warning("WidgetRender: widget file of " + std::to_string(bytes->size()) +
                       " bytes ends before its entries; nothing is shown from it");
    return;
  }
  host::Log::Info("Load__:" + std::to_string(scene.list.size()) + ":" +
                  std::to_string(bytes->size()));
  std::vector<BVH<Entry>::Entry> entries;
  entries.reserve(scene.list.size());
  // Height is dropped from the boxes because the culling box is also centred at y 0; the entry
  // itself keeps its y for placement.
  for (const Entry& e : scene.list)
    entries.emplace_back(host::Bounds(host::Vector3(e->pos.x, 0, e->pos.z), host::Vector3(1, 0, 1)),
                         e);
  if (!m_built.Make(std::move(entries), stop)) return;
  if (stop.stop_requested()) return;
  // Must stay the last step: once the flag reads 1, the main thread may move m_built away.
  BVHBuildOK.exchange(1, std::memory_order_seq_cst);
}

void WidgetRenderBase::DoUpdate(float x, float z) {
  RefreshIfReady(x, z);
}

bool WidgetRenderBase::RefreshIfReady(float x, float z) {
  if (!Ready()) return false;
  Refresh(x, z);
  return true;
}

void WidgetRenderBase::Cull(float x, float z) {
  cam_bounds.center = host::Vector3(x, 0, z);
  Hierarchy().Cull(cam_bounds, entry_list);
}

// The error is logged once per component. On false, ReleaseFar releases nothing, while Refresh
// still shows new widgets.
bool WidgetRenderBase::RigPosition(host::Vector3& out) {
  host::Transform* parent = host::Object::IsNull(cam) ? nullptr : cam->TransformPtr()->ParentPtr();
  if (host::Object::IsNull(parent)) {
    if (!m_noRigLogged)
      host::Log::Error(
          "WidgetRender: the camera object or its parent is missing; nothing is "
          "released");
    m_noRigLogged = true;
    return false;
  }
  out = parent->GetPosition();
  return true;
}

namespace {
// The fields both renderers take from the map's content: the widget file, the root, the camera
// and the template of one widget object.
template <class R>
host::FieldBuilder<R>& SharedFields(host::FieldBuilder<R>& f) {
  return f.Field("load_asset_async_Name", &R::load_asset_async_Name)
      .Property(
          "mNewMapMain", [](const R& r) { return r.mNewMapMain.lock(); },
          [](R& r, const std::shared_ptr<NewMapMain>& m) { r.mNewMapMain = m; })
      .Field("cam", &R::cam)
      .Field("Cloneobj", &R::Cloneobj);
}
}  // namespace

void WidgetRender1::DeclareFields(host::FieldBuilder<WidgetRender1>& f) {
  SharedFields(f);
}

void WidgetRender::DeclareFields(host::FieldBuilder<WidgetRender>& f) {
  SharedFields(f)
      .Field("ShowMountainList", &WidgetRender::ShowMountainList)
      .Field("TreeTypelist", &WidgetRender::TreeTypelist)
      .Field("materials", &WidgetRender::materials);
}

// Each vector is a row of type, stype and Bigtype, cut to whole numbers: (3, 1.9, 2) maps type 3
// to {1, 2}. A later row with the same type wins. Types without a row are drawn as mountains.
void WidgetRender::Start() {
  for (const host::Vector3& v : TreeTypelist)
    TreeTypeDic[host::SaturatingCast<int32_t>(std::trunc(v.x))] = {
        host::SaturatingCast<int32_t>(std::trunc(v.y)),
        host::SaturatingCast<int32_t>(std::trunc(v.z))};
}

// Releasing comes before showing, so renderers freed here can be reused in the same pass, and
// before the empty check, so far ones go even when nothing is in the box.
void WidgetRender::Refresh(float x, float z) {
  Cull(x, z);
  ReleaseFar(MountainDic, m_keys, 20.0f, [this](const auto& sr) { RemoveMountain(sr); });
  if (entry_list.empty()) return;
  auto main = mNewMapMain.lock();
  for (const Entry& e : entry_list) {
    auto tree = TreeTypeDic.find(static_cast<int32_t>(e->type));
    if (tree != TreeTypeDic.end()) {
      if (main)
        main->DoBuildTree(e->pos, tree->second.stype, tree->second.Bigtype);
      else
        host::Log::Error("WidgetRender: no hex map root for tree widget " + std::to_string(e->xid));
      continue;
    }
    auto shown = MountainDic.find(e->xid);
    if (shown == MountainDic.end()) {
      if (ShowMountainList.empty()) {
        host::Log::Error("WidgetRender: no mountain sprites for widget " + std::to_string(e->xid));
        continue;
      }
      auto sr = GetSaveMountain();
      if (!sr) continue;
      // Types past the end use the last sprite: type 7 with 3 sprites takes index 2. The empty
      // check above keeps size() - 1 from wrapping.
      size_t t = std::min<size_t>(e->type, ShowMountainList.size() - 1);
      sr->sprite = ShowMountainList[t];
      sr->GetTransform()->SetLocalPosition(e->pos);
      shown = MountainDic.emplace(e->xid, sr).first;
    }
    // A smaller z draws on top, relative to the current z, so shown mountains are renumbered too:
    // with z = 10, a widget at 12.5 gets -2500 and one at 8 gets 2000.
    const float order = (e->pos.z - z) * 1000.0f;
    shown->second->sortingOrder =
        -host::SaturatingCast<int>(std::nearbyint(static_cast<double>(order)));
  }
}

// Pooled renderers destroyed in the meantime are dropped until a live one turns up. Restoring the
// scale undoes the hiding done by RemoveMountain.
std::shared_ptr<host::SpriteRenderer> WidgetRender::GetSaveMountain() {
  std::shared_ptr<host::SpriteRenderer> sr;
  while (!sr && !SaveMountainList.empty()) {
    sr = SaveMountainList.back();
    SaveMountainList.pop_back();
    if (host::Object::IsNull(sr)) sr.reset();
  }
  if (!sr) {
    auto go = KVL::PublicFunction::Clone(Cloneobj);
    if (!go) {
      host::Log::Error("WidgetRender: no mountain template to copy");
      return nullptr;
    }
    sr = go->GetComponent<host::SpriteRenderer>();
    if (!sr) sr = go->AddComponent<host::SpriteRenderer>();
  }
  sr->GetTransform()->SetLocalScale(host::Vector3(1, 1, 1));
  return sr;
}

// The caller must take the object out of MountainDic first, as ReleaseFar does; otherwise it would
// be shown and free for reuse at once.
void WidgetRender::RemoveMountain(const std::shared_ptr<host::SpriteRenderer>& obj) {
  if (host::Object::IsNull(obj)) return;
  obj->GetTransform()->SetLocalScale(host::Vector3(0, 0, 0));
  SaveMountainList.push_back(obj);
}

// Widgets already shown are left untouched, as there is no sort order to renew here.
void WidgetRender1::Refresh(float x, float z) {
  Cull(x, z);
  ReleaseFar(MountainDic, m_keys, 30.0f, [this](const auto& go) { RemoveMountain(go); });
  if (entry_list.empty()) return;
  for (const Entry& e : entry_list) {
    if (MountainDic.count(e->xid)) continue;
    auto go = GetSaveMountain();
    if (!go) continue;
    go->GetTransform()->SetLocalPosition(e->pos);
    MountainDic.emplace(e->xid, go);
  }
}

std::shared_ptr<host::GameObject> WidgetRender1::GetSaveMountain() {
  std::shared_ptr<host::GameObject> go;
  while (!go && !SaveMountainList.empty()) {
    go = SaveMountainList.back();
    SaveMountainList.pop_back();
    if (host::Object::IsNull(go)) go.reset();
  }
  if (!go) go = KVL::PublicFunction::Clone(Cloneobj);
  if (!go) {
    host::Log::Error("WidgetRender1: no lake template to copy");
    return nullptr;
  }
  go->GetTransform()->SetLocalScale(host::Vector3(1, 1, 1));
  go->SetActive(true);
  return go;
}

// Besides being scaled to zero the object is deactivated, which GetSaveMountain reverses.
void WidgetRender1::RemoveMountain(const std::shared_ptr<host::GameObject>& obj) {
  if (host::Object::IsNull(obj)) return;
  obj->GetTransform()->SetLocalScale(host::Vector3(0, 0, 0));
  obj->SetActive(false);
  SaveMountainList.push_back(obj);
}

}  // namespace WorldMap
