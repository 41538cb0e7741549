// Hex map widget renderers: a worker builds the culling hierarchy, the main thread shows the
// widgets inside the camera box from a pool of objects.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "host/math/Bounds.h"
#include "host/math/Vector3.h"
#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/Renderer.h"
#include "maps/hex/WidgetScene.h"
#include "maps/util/BVH.h"

namespace host {
template <class T>
class FieldBuilder;
}

namespace WorldMap {

class NewMapMain;

// What both renderers share: the load, the worker and the ready flag. A worker builds into a tree
// of its own, which the main thread takes in only after reading the flag as 1; a newer load stops
// and joins the older worker before the flag drops to 0 and the next worker starts, so no two
// builds overlap and BVHTree itself is only ever touched on the main thread.
class WidgetRenderBase : public host::ScriptComponent {
 public:
  using Entry = std::shared_ptr<WidgetEntry>;

  ~WidgetRenderBase() override;

  void DoStart();
  void load_cb(const host::ObjectPtr& asset, const std::string& name, int32_t ud);
  void DoUpdate(float x, float z);
  // Runs the refresh when a finished build is published.
  bool RefreshIfReady(float x, float z);
  bool Ready() const { return BVHBuildOK.load(std::memory_order_acquire) == 1; }
  virtual void Refresh(float x, float z) = 0;
  // Waits for the latest worker to finish; for shutdown and tests.
  void JoinWorker();
  // The hierarchy in use, with a finished build taken in first. Main thread only.
  BVH<Entry>& Hierarchy();
  // Puts a copy of tree in place of the hierarchy, ready for the next refresh. A build still
  // running is stopped first: its tree would otherwise replace this one when it finishes.
  void SetHierarchy(const BVH<Entry>& tree);

  std::string load_asset_async_Name;
  std::weak_ptr<NewMapMain> mNewMapMain;
  std::shared_ptr<host::GameObject> cam;
  host::Bounds cam_bounds;
  BVH<Entry> BVHTree;
  std::atomic<int32_t> BVHBuildOK{0};
  std::vector<Entry> entry_list;
  std::shared_ptr<host::GameObject> Cloneobj;

 protected:
  void OnDestroy() override;
  // Moves the culling box to (x, 0, z) and fills entry_list.
  void Cull(float x, float z);
  // World position of the camera's parent (the rig); false, logged once, while there is none.
  bool RigPosition(host::Vector3& out);

  template <class Dic, class Release>
  void ReleaseFar(Dic& dic, std::vector<uint32_t>& keys, float reach, Release release) {
    host::Vector3 rig;
    if (!RigPosition(rig)) return;
    keys.clear();
    for (const auto& kv : dic) keys.push_back(kv.first);
    for (uint32_t key : keys) {
      auto it = dic.find(key);
      auto obj = it->second;
      if (host::Object::IsNull(obj)) {
        dic.erase(it);  // destroyed from outside: nothing left to pool
        continue;
      }
      if (host::Vector3::Distance(obj->GetTransform()->GetPosition(), rig) > reach) {
        dic.erase(it);
        release(obj);
      }
    }
  }

 private:
  void Work(const std::shared_ptr<const std::string>& bytes, const std::stop_token& stop);

  BVH<Entry> m_built;  // the worker's tree until the flag reads 1
  bool m_builtPending = false;
  // Last member: destroyed (stopped and joined) before the tree it writes.
  std::jthread BVHThread;
  bool m_noRigLogged = false;
};

class WidgetRender final : public WidgetRenderBase {
  HOST_CLASS(WidgetRender, host::ScriptComponent, "WorldMap.WidgetRender")

 public:
  struct TreeTypeDate {
    int32_t stype = 0;
    int32_t Bigtype = 0;
  };

  void Refresh(float x, float z) override;
  std::shared_ptr<host::SpriteRenderer> GetSaveMountain();
  void RemoveMountain(const std::shared_ptr<host::SpriteRenderer>& obj);

  std::vector<std::shared_ptr<host::Object>> ShowMountainList;
  std::vector<host::Vector3> TreeTypelist;
  std::map<int32_t, TreeTypeDate> TreeTypeDic;
  std::vector<std::shared_ptr<host::SpriteRenderer>> SaveMountainList;
  std::unordered_map<uint32_t, std::shared_ptr<host::SpriteRenderer>> MountainDic;
  int32_t MinDepth = 0;
  int32_t MaxDepth = 1;
  // Held for scripts; no drawing here reads them.
  std::shared_ptr<host::Mesh> quad;
  std::vector<std::shared_ptr<host::Material>> materials;

  static void DeclareFields(host::FieldBuilder<WidgetRender>& f);

 protected:
  void Start() override;

 private:
  std::vector<uint32_t> m_keys, m_far;  // reused by every refresh
};

class WidgetRender1 final : public WidgetRenderBase {
  HOST_CLASS(WidgetRender1, host::ScriptComponent, "WorldMap.WidgetRender1")

 public:
  void Refresh(float x, float z) override;
  std::shared_ptr<host::GameObject> GetSaveMountain();
  void RemoveMountain(const std::shared_ptr<host::GameObject>& obj);

  std::vector<std::shared_ptr<host::GameObject>> SaveMountainList;
  std::unordered_map<uint32_t, std::shared_ptr<host::GameObject>> MountainDic;

  static void DeclareFields(host::FieldBuilder<WidgetRender1>& f);

 private:
  std::vector<uint32_t> m_keys, m_far;
};

}  // namespace WorldMap
