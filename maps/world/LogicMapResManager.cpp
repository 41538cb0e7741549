// Loading, block building and block parking of the war and practice maps.
#include "maps/world/LogicMapResManager.h"

#include <fmt/format.h>

#include "content/RL.h"
#include "host/object/Instantiate.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace KVL::WorldMap {

namespace {

// Loads a map prefab asynchronously, installs a copy of it, builds display blocks from that copy
// and parks the objects of closed blocks. Load removes the old map and sends the request; the
// success callbacks meet in StoreAsset, which prepares the copy, sets the load flag and tells the
// scripts the outcome. Until then mapCellData is null, and block and region calls only log a
// warning. The derived managers supply the map id, wrapping, script modules, load flag and parking
// rules through virtual methods.
constexpr int32_t OneTiledRow = 200, OneTiledCol = 100, ShowCellRow = 10, ShowCellCol = 5;

bool IsLogicLayer(const std::string& name) {
  return name == "LogicGround" || name == "LogicRoad" || name == "LogicSea" || name == "LogicUp" ||
         name == "Logic";
}

// Whole names are compared, so "Fort_" matches and "Fort_3" does not.
bool IsSpecialPart(const std::string& name) {
  for (const char* n : {"Fort_", "FortMain_", "Battle_", "Safe_", "DefendMain_", "Defend_"})
    if (name == n) return true;
  return false;
}

// Brings v into 0 to m - 1 for a positive m. The C++ remainder keeps the sign of v, hence the
// added m: for v = -5 and m = 100 the steps give -5, 95 and 95, while 205 gives 5, 105 and 5.
int32_t Wrap(int64_t v, int32_t m) {
  return static_cast<int32_t>(((v % m) + m) % m);
}

}  // namespace

int32_t LogicMapResManager::GetmapWidth() const {
  return host::Object::IsNull(mapCellData) ? 0 : mapCellData->mapWidth;
}

void LogicMapResManager::Load(const std::string& name) {
  DropMap();
  mapCellData.reset();
  IRL* rl = RL::Instance();
  if (!rl) {
    host::Log::Error("Load: no resource loader for the map " + name);
  } else {
    // The callback holds only a weak reference, so a pending load does not keep the manager alive,
    // and an answer after its end is ignored.
    std::weak_ptr<LogicMapResManager> self = SharedAs<LogicMapResManager>();
    // Only the latest request may install its map: an earlier answer arriving late is dropped.
    const uint64_t generation = ++m_generation;
    rl->load_asset_async(
        fmt::format("Assets/Res/Maps/{0}.prefab", name), "GameObject",
        [self, generation](const host::ObjectPtr& obj, const std::string& assetName, int32_t ud) {
          auto me = self.lock();
          if (host::Object::IsNull(me) || me->m_generation != generation) return;
          me->LoadAssetSuccessCallbackX(obj, assetName, ud);
        },
        0);
  }
  // Runs even when no loader was found, so the practice map still gets its sprite template.
  AfterLoadRequest();
}

void LogicMapResManager::LoadAssetSuccessCallbackX(const host::ObjectPtr& asset,
                                                   const std::string& assetName, int32_t userData) {
  // A null asset takes the failure route, so the scripts still hear that the load ended.
  if (host::Object::IsNull(asset)) {
    LoadAssetFailureCallback(assetName, QuarnFramework::Resource::LoadResourceStatus::NotExist, "",
                             userData);
    return;
  }
  StoreAsset(asset);
}

void LogicMapResManager::LoadAssetSuccessCallback(const std::string& assetName,
                                                  const std::any& asset, float, const std::any&) {
  // The pointer form of any_cast gives null for another type instead of throwing.
  const auto* obj = std::any_cast<host::ObjectPtr>(&asset);
  if (!obj) {
    host::Log::Warning("Load: unexpected asset for " + assetName);
    return;
  }
  StoreAsset(*obj);
}

void LogicMapResManager::StoreAsset(const host::ObjectPtr& asset) {
  auto original = std::dynamic_pointer_cast<host::GameObject>(asset);
  if (!original) {
    host::Log::Warning("Load: the map asset is not a scene object");
    return;
  }
  DropMap();  // an answer for a map already in place replaces it
  auto copy = host::Instantiate(original, TransformPtr(), false);
  copy->GetTransform()->SetLocalPosition({0, 0, 0});
  copy->GetTransform()->SetLocalScale({1, 1, 1});
  // Instance refers to a static weak pointer in the derived managers, which is how their static
  // RemoveCity finds this copy later.
  Instance() = copy;
  mapCellData = copy->GetComponent<IMapCellData>();
  if (mapCellData)
    mapCellData->InitRun();
  else
    host::Log::Warning("Load: map asset without tile data");
  // IsReady has a meaning only after InitRun, which is where a broken asset is found out.
  if (mapCellData && !mapCellData->IsReady()) {
    // A broken asset never counts as loaded, so no rig streams from it.
    LoadFlag() = false;
    LuaComponent::CallMethod(DataModule(), "LoadCallback", {false});
    return;
  }
  LoadFlag() = true;
  LuaComponent::CallMethod(DataModule(), "LoadCallback", {true});
}

void LogicMapResManager::LoadAssetFailureCallback(const std::string&,
                                                  QuarnFramework::Resource::LoadResourceStatus,
                                                  const std::string&, const std::any&) {
  LoadFlag() = false;
  host::Log::Info("Load Map Asset Fail!");
  LuaComponent::CallMethod(DataModule(), "LoadCallback", {false});
}

// Turns a block index into the block's first cell and has the map component build it. Block (-1,
// 21) starts at cell (-5, 210); a wrapping map builds it from (95, 10), while the other kind
// passes (-5, 210) on unchanged.
LogicMapResManager::GameObjectPtr LogicMapResManager::LoadTiled(int32_t tileX, int32_t tileY) {
  if (host::Object::IsNull(mapCellData)) {
    host::Log::Warning(fmt::format("LoadTiled: no map loaded for block {0},{1}", tileX, tileY));
    return nullptr;
  }
  // The products are formed in 64 bits, since a large index times 5 or 10 can exceed 32 bits.
  const int64_t x = int64_t{tileX} * ShowCellCol, y = int64_t{tileY} * ShowCellRow;
  if (Wraps())
    return mapCellData->CreateTiled(Wrap(x, OneTiledCol), Wrap(y, OneTiledRow), ShowCellCol,
                                    ShowCellRow, MapId());
  // Guards the narrowing casts below: tileX 429496730 gives 2147483650, just above INT32_MAX, and
  // is refused.
  if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) {
    host::Log::Warning(fmt::format("LoadTiled: block {0},{1} is out of range", tileX, tileY));
    return nullptr;
  }
  return mapCellData->CreateTiled(static_cast<int32_t>(x), static_cast<int32_t>(y), ShowCellCol,
                                  ShowCellRow, MapId());
}

int32_t LogicMapResManager::GetRegionID(int32_t cellX, int32_t cellY) {
  if (host::Object::IsNull(mapCellData)) {
    host::Log::Warning("GetRegionID: no map loaded");
    return 0;
  }
  // Wraps with the same periods as LoadTiled, so a cell in a repeated block reports the region of
  // the cell it was built from: column 105 reads column 5.
  if (Wraps()) return mapCellData->GetRegionID(Wrap(cellX, OneTiledCol), Wrap(cellY, OneTiledRow));
  return mapCellData->GetRegionID(cellX, cellY);
}

void LogicMapResManager::SetRegionInfo(int32_t, const std::string& regionInfo) {
  if (host::Object::IsNull(mapCellData)) {
    host::Log::Warning("SetRegionInfo: no map loaded");
    return;
  }
  mapCellData->SetRegionInfo(regionInfo);
}

void LogicMapResManager::OnLoadTiled(const std::vector<host::Vector2Int>&) {
  // The block list is not passed on; the script gets only the signal.
  LuaComponent::CallMethod(WndModule(), "OnLoadTiledCallBack", {});
}

// Takes a closed block apart and parks its pieces. Plain logic layers give up their children
// directly, whereas the "Logic" layer holds cells whose parts are sorted one level deeper. Layers
// with other names are skipped and stay under the block's root.
void LogicMapResManager::CloseAndSaveMapObj(const GameObjectPtr& obj) {
  if (host::Object::IsNull(obj)) {
    host::Log::Info("obj == null");
    return;
  }
  host::Transform* root = obj->TransformPtr();
  // All three loops count down because parking can move or destroy a child, and a rising index
  // would then skip its neighbour.
  for (int i = root->ChildCount() - 1; i >= 0; --i) {
    auto layer = root->GetChild(i);
    const std::string layerName = layer->GetName();
    if (!IsLogicLayer(layerName)) continue;
    // Each layer index gets its own parking column: layer 0 lies at x = -100, layer 3 at -103.
    const float x = -100.0f - static_cast<float>(i);
    for (int j = layer->ChildCount() - 1; j >= 0; --j) {
      auto cell = layer->GetChild(j);
      if (layerName != "Logic") {
        AddpSaveMapData(cell, static_cast<float>(i), layerName);
        continue;
      }
      for (int k = cell->ChildCount() - 1; k >= 0; --k) {
        auto part = cell->GetChild(k);
        auto partObj = part->GetGameObject();
        // A "Point" part stays on its cell and only loses its children; special parts are hidden
        // in the way the derived manager chooses, and the rest are parked as sprites.
        if (part->GetName() == "Point")
          PublicFunction::DestoryTargeAllChildren(partObj);
        else if (IsSpecialPart(part->GetName()))
          HideSpecialPart(partObj);
        else
          AddpSaveMapData(part, static_cast<float>(i), cell->GetName());
      }
      auto cellObj = cell->GetGameObject();
      // Moves the cell out of its layer, as the two are parked in separate lists. With no live
      // scene it stays under the layer.
      if (host::Transform* scene = LiveSceneTransform()) cell->SetParent(scene);
      cell->SetPosition({x, 200, 0});
      cellObj->SetName("saveLogic");
      RemovePointDataList(cellObj);
      pSavePointData.push_back(cellObj);
    }
    layer->SetPosition({x, 200, 0});
    layer->GetGameObject()->SetName("saveLogicOther");
    pSaveObjectData.push_back(layer->GetGameObject());
  }
  obj->GetTransform()->SetPosition({-100, 100, 0});
  obj->SetName("save");
  pSaveTargetPointData.push_back(obj);
}

}  // namespace KVL::WorldMap
