// An in-memory resource loader and a recording tile-map asset for the map manager tests.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "content/IRL.h"
#include "content/RL.h"
#include "host/object/GameObject.h"
#include "host/object/TypeRegistry.h"
#include "maps/world/IMapCellData.h"

namespace kvltest {

// Answers on update(), in request order; a name it does not hold is answered at once with null.
class MemoryLoader : public IRL {
 public:
  // One entry per request, whether or not the name is held. The frame is -1 when no engine is
  // current.
  struct Request {
    std::string name;
    int32_t ud;
    int64_t frame;
  };
  void start(init_cb_t cb) override {
    if (cb) cb();
  }
  void stop() override {}
  // A missing name is answered inside this call, so a caller must cope with its callback running
  // before the request returns. A held asset waits for update().
  void load_asset_async(const std::string& name, const AssetType&, load_cb_t cb,
                        int32_t ud) override {
    requests.push_back(
        {name, ud, host::Engine::Current() ? host::Engine::Current()->GetFrameCount() : -1});
    auto it = assets.find(Lower(name));
    if (it == assets.end()) {
      cb(nullptr, name, ud);
      return;
    }
    // Captures the object itself, so a later Add under the same name does not alter an answer
    // already waiting.
    pending.push_back([cb, obj = it->second, name, ud] { cb(obj, name, ud); });
  }
  void update() override {
    // The queue is emptied before the callbacks run. A callback that requests another asset then
    // adds to the fresh queue, answered by the next update(), and does not disturb this loop.
    auto now = std::move(pending);
    pending.clear();
    for (auto& f : now) f();
  }
  static std::string Lower(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  }
  // Keys ignore case, and adding a name again replaces the object.
  void Add(const std::string& name, host::ObjectPtr obj) { assets[Lower(name)] = std::move(obj); }

  std::map<std::string, host::ObjectPtr> assets;
  std::vector<Request> requests;
  std::vector<std::function<void()>> pending;
};

// Records every call the managers make on an asset into a shared log.
class RecordingCellData : public IMapCellData {
  HOST_CLASS_MANUAL(RecordingCellData, IMapCellData, "Test.RecordingCellData")

 public:
  // Shared by all instances, so calls on different maps keep their order. Tests must clear it
  // themselves.
  static inline std::vector<std::string> log;
  int32_t id = 0;
  // Setting this to false on a template imitates an asset that loads but cannot be used.
  bool ready = true;

  void InitRun() override { log.push_back(fmt::format("{}.InitRun", id)); }
  bool IsReady() const override { return ready; }
  // Each call creates a new object and logs the arguments as received, so a test can see what the
  // manager computed.
  std::shared_ptr<host::GameObject> CreateTiled(int32_t col, int32_t row, int32_t showCol,
                                                int32_t showRow, int32_t map) override {
    log.push_back(
        fmt::format("{}.CreateTiled({},{},{},{},{})", id, col, row, showCol, showRow, map));
    return host::GameObject::Create("block");
  }
  int32_t GetRegionID(int32_t col, int32_t row) override {
    log.push_back(fmt::format("{}.GetRegionID({},{})", id, col, row));
    return 7;
  }
  void SetRegionInfo(const std::string& t) override {
    log.push_back(fmt::format("{}.SetRegionInfo({})", id, t));
  }
  void SetRegionHaveLock(const std::string& t) override {
    log.push_back(fmt::format("{}.SetRegionHaveLock({})", id, t));
  }
  void DoNowUnLock(int32_t key) override {
    log.push_back(fmt::format("{}.DoNowUnLock({})", id, key));
  }

  static void DeclareFields(host::FieldBuilder<RecordingCellData>& f) {
    f.Field("id", &RecordingCellData::id);
    f.Field("ready", &RecordingCellData::ready);
  }
  static void Register() {
    // The static initialiser runs once, so repeated calls to Register do not register the type
    // again.
    static const bool done = [] {
      host::TypeRegistry::Instance().RegisterComponent<RecordingCellData, host::ScriptComponent>();
      return true;
    }();
    (void)done;
  }
  // An asset template (outside every scene) whose cell data carries id.
  static std::shared_ptr<host::GameObject> Template(const std::string& name, int32_t id) {
    Register();
    auto go = host::GameObject::CreateIn(name, nullptr);
    go->AddComponent<RecordingCellData>()->id = id;
    return go;
  }
};

}  // namespace kvltest
