// World map asset loading, block building and the pools of parked sprites, layers and blocks.
#include "maps/world/WorldMapResManager.h"

#include <fmt/format.h>
#include <lua.hpp>

#include "content/RL.h"
#include "host/object/Instantiate.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace KVL::WorldMap {

namespace {

const host::Vector3 kParkedBlock{-100, 100, 0};

void Report(const std::string& func, const LuaComponent::Args& args) {
  LuaComponent::CallMethod("WorldMapData", func, args);
}

}  // namespace

// Starts the load, or just repeats the success report when the map is already there. The template
// is ensured in both cases.
void WorldMapResManager::Load() {
  if (loadSuccess) {
    Report("LoadCallback", {true});
  } else {
    // A second load replaces the first: its loop stops and its late answers are ignored.
    for (auto& [key, cell] : mapCellDataDic)
      if (cell) host::Object::Destroy(cell->GetGameObject());
    mapCellDataDic.clear();
    // Lets StoreAsset start the completion step again once the emptied table has refilled.
    m_completing = false;
    if (m_loadLoop) StopRoutine(m_loadLoop);
    // The raised generation is what makes answers to the previous loop's requests recognisable as
    // late.
    m_loadLoop = StartRoutine(DoLoad(++m_generation));
  }
  EnsureTemplate(TransformPtr());
}

// Requests one asset per frame, row by row, which spreads the 16 requests over as many frames. The
// key travels as user data: row 1, column 2 asks for "1_2" with key 2 + 4 * 1 = 6. Answers may
// come in any order, since StoreAsset goes by the key.
host::Routine WorldMapResManager::DoLoad(uint64_t generation) {
  for (int32_t r = 0; r < MapBigTiledRow; ++r) {
    for (int32_t c = 0; c < MapBigTiledCol; ++c) {
      co_await host::NextFrame{};
      IRL* rl = RL::Instance();
      if (!rl) {
        host::Log::Error("WorldMapResManager: no resource loader");
        co_return;
      }
      // A weak pointer keeps pending requests from holding the manager alive; the callback drops
      // its answer if the manager is gone.
      std::weak_ptr<WorldMapResManager> self = SharedAs<WorldMapResManager>();
      rl->load_asset_async(
          fmt::format("Assets/Res/Maps/{0}_{1}.prefab", r, c), "GameObject",
          [self, generation](const host::ObjectPtr& obj, const std::string& name, int32_t ud) {
            auto me = self.lock();
            if (host::Object::IsNull(me) || me->m_generation != generation) return;
            me->LoadAssetSuccessCallbackX(obj, name, ud);
          },
          c + MapBigTiledCol * r);
    }
  }
}

void WorldMapResManager::LoadAssetSuccessCallbackX(const host::ObjectPtr& asset,
                                                   const std::string& assetName, int32_t userData) {
  // A null asset is turned into the failure path, so scripts hear about it through the same
  // callback.
  if (host::Object::IsNull(asset)) {
    LoadAssetFailureCallback(assetName, QuarnFramework::Resource::LoadResourceStatus::NotExist, "",
                             userData);
    return;
  }
  StoreAsset(asset, userData);
}

void WorldMapResManager::LoadAssetSuccessCallback(const std::string& assetName,
                                                  const std::any& asset, float,
                                                  const std::any& userData) {
  // any_cast matches the exact type only: the asset must be stored as host::ObjectPtr and the key
  // as int32_t. A pointer to a derived class or a key of another integer type is refused here.
  const auto* obj = std::any_cast<host::ObjectPtr>(&asset);
  const auto* key = std::any_cast<int32_t>(&userData);
  if (!obj || !key) {
    host::Log::Warning("WorldMapResManager: unexpected asset or user data for " + assetName);
    return;
  }
  StoreAsset(*obj, *key);
}

// Instantiates the asset under the manager, prepares its tile data and files it under the key. An
// asset already filed there is destroyed first, and a broken one leaves its key empty, so the
// table cannot reach its full size until a good copy arrives.
void WorldMapResManager::StoreAsset(const host::ObjectPtr& asset, int32_t key) {
  auto original = std::dynamic_pointer_cast<host::GameObject>(asset);
  if (!original) {
    host::Log::Warning("WorldMapResManager: the map asset is not a scene object");
    return;
  }
  auto copy = host::Instantiate(original, TransformPtr(), false);
  copy->GetTransform()->SetLocalPosition({0, 0, 0});
  copy->GetTransform()->SetLocalScale({1, 1, 1});
  auto cell = copy->GetComponent<IMapCellData>();
  if (!cell) {
    host::Log::Warning("WorldMapResManager: map asset without tile data, key " +
                       std::to_string(key));
    return;
  }
  // A replaced copy would otherwise stay under the manager for good.
  if (auto it = mapCellDataDic.find(key); it != mapCellDataDic.end() && it->second)
    host::Object::Destroy(it->second->GetGameObject());
  // InitRun must come before IsReady, which judges the prepared data.
  cell->InitRun();
  if (!cell->IsReady()) {
    // A broken asset never counts toward the loaded map, so no rig streams from it.
    host::Log::Error("WorldMapResManager: map asset " + std::to_string(key) + " is broken");
    mapCellDataDic.erase(key);
    host::Object::Destroy(copy);
    return;
  }
  mapCellDataDic[key] = cell;
  // The table counts distinct keys, so replacing an asset does not bring it nearer to 16.
  // m_completing stops a replacement in a full table from starting the completion step twice.
  if (!m_completing && mapCellDataDic.size() == static_cast<size_t>(MapBigTiledRow) *
                                                    static_cast<size_t>(MapBigTiledCol)) {
    m_completing = true;
    StartRoutine(DoLoadAssetSuccessCallback());
  }
}

host::Routine WorldMapResManager::DoLoadAssetSuccessCallback() {
  host::Log::Info("$$$$$$$ 等待解压缓冲");
  co_await host::WaitForSeconds(0.1f);
  // Set before the report, so a script that reacts to the callback already finds the map marked as
  // loaded.
  loadSuccess = true;
  host::Log::Info("$$$$$$$ 数据解压完毕");
  Report("LoadCallback", {true});
}

void WorldMapResManager::LoadAssetFailureCallback(const std::string&,
                                                  QuarnFramework::Resource::LoadResourceStatus,
                                                  const std::string&, const std::any&) {
  // A failure does not stop the load loop: remaining requests go on, and each failing asset sends
  // its own report.
  loadSuccess = false;
  host::Log::Info("Load Map Asset Fail!");
  Report("LoadCallback", {false});
}

IMapCellData* WorldMapResManager::CellData(int32_t key) const {
  auto it = mapCellDataDic.find(key);
  return it == mapCellDataDic.end() || host::Object::IsNull(it->second) ? nullptr
                                                                        : it->second.get();
}

IMapCellData* WorldMapResManager::AssetOfCell(int32_t x, int32_t y) const {
  // Negative cells must be refused before the division, which rounds towards zero: -5 / 100 is 0
  // and would pick the first column.
  if (x < 0 || y < 0 || x >= OneTiledCol * MapBigTiledCol || y >= OneTiledRow * MapBigTiledRow)
    return nullptr;
  // Cell (250, 430) lies in column 250 / 100 = 2 and row 430 / 200 = 2, so its key is 2 + 4 * 2 =
  // 10.
  return CellData(x / OneTiledCol + MapBigTiledCol * (y / OneTiledRow));
}

WorldMapResManager::GameObjectPtr WorldMapResManager::LoadTiled(int32_t tileX, int32_t tileY) {
  // Multiplied in 64 bits so that a large block index does not overflow before the range test.
  const int64_t x = int64_t{tileX} * ShowCellCol, y = int64_t{tileY} * ShowCellRow;
  IMapCellData* cell = x > INT32_MAX || y > INT32_MAX
                           ? nullptr
                           : AssetOfCell(static_cast<int32_t>(x), static_cast<int32_t>(y));
  if (!cell) {
    host::Log::Warning(fmt::format("LoadTiled: no map asset for block {0},{1}", tileX, tileY));
    return nullptr;
  }
  // The remainders are the block's first cell inside its own asset: block (50, 43) starts at cell
  // (250, 430), which is cell (50, 30) of asset 10.
  return cell->CreateTiled(static_cast<int32_t>(x % OneTiledCol),
                           static_cast<int32_t>(y % OneTiledRow), ShowCellCol, ShowCellRow, 1);
}

// Returns 0 for a cell outside the map or in an asset that is not loaded.
int32_t WorldMapResManager::GetRegionID(int32_t cellX, int32_t cellY) {
  IMapCellData* cell = AssetOfCell(cellX, cellY);
  return cell ? cell->GetRegionID(cellX % OneTiledCol, cellY % OneTiledRow) : 0;
}

void WorldMapResManager::SetRegionInfo(int32_t cellDataID, const std::string& regionInfo) {
  // Ids count from 1 and keys from 0: id 1 is key 0 and id 16 is key 15. Id 0 finds nothing and is
  // logged.
  if (IMapCellData* cell = CellData(cellDataID - 1))
    cell->SetRegionInfo(regionInfo);
  else
    host::Log::Warning("SetRegionInfo: no map asset with id " + std::to_string(cellDataID));
}

void WorldMapResManager::SetRegionHaveLock(int32_t cellDataID, const std::string& regionInfo) {
  if (IMapCellData* cell = CellData(cellDataID - 1))
    cell->SetRegionHaveLock(regionInfo);
  else
    host::Log::Warning("SetRegionHaveLock: no map asset with id " + std::to_string(cellDataID));
}

void WorldMapResManager::DoNowUnLock(int32_t key) {
  // This key is not a key of the table; it is passed on to every loaded asset.
  for (auto& [k, cell] : mapCellDataDic)
    if (!host::Object::IsNull(cell)) cell->DoNowUnLock(key);
}

void WorldMapResManager::OnLoadTiled(const std::vector<host::Vector2Int>& pos) {
  LuaComponent* lua = LuaComponent::Current();
  lua_State* L = lua ? lua->GetStata() : nullptr;
  if (!L) return;
  // Scripts read the list as an array of {x, y}.
  lua_createtable(L, static_cast<int>(pos.size()), 0);
  for (size_t i = 0; i < pos.size(); ++i) {
    lua_createtable(L, 0, 2);
    lua_pushinteger(L, pos[i].x);
    lua_setfield(L, -2, "x");
    lua_pushinteger(L, pos[i].y);
    lua_setfield(L, -2, "y");
    // Lua arrays start at 1, hence i + 1. The call also pops the entry, leaving the list on top
    // for the next round.
    lua_rawseti(L, -2, static_cast<int>(i + 1));
  }
  // The list is captured while it is still on the stack; the pop then removes it, so repeated
  // calls do not pile up tables.
  LuaComponent::Arg list = LuaComponent::Arg::FromStack(L, -1);
  lua_pop(L, 1);
  Report("OnLoadTiledCallBack", {list});
}

void WorldMapResManager::OnClickMonster(int32_t teamid, int32_t monsterID, int32_t preciousID) {
  Report("OnClickMonster", {teamid, monsterID, preciousID});
}

void WorldMapResManager::OnClickPreciousAlone(int32_t preciousAloneID) {
  Report("OnClickPreciousAlone", {preciousAloneID});
}

void WorldMapResManager::AddpSaveMapData(const GameObjectPtr& obj) {
  ParkSprite(obj);
}

// Takes a block apart for reuse: sprites go to the sprite pool, known layers to pSaveObjectData
// and the root to pSaveTargetPointData. Parked objects are renamed "save", which is not a known
// layer name, so a layer must get its name back before its block is closed again or it is
// destroyed.
void WorldMapResManager::CloseAndSaveMapObj(const GameObjectPtr& obj) {
  if (mapbgdic.empty())
    for (const char* name : {"Snow", "Areg", "Lake", "Road", "Build", "Ground"})
      mapbgdic[name] = true;
  if (host::Object::IsNull(obj)) {
    host::Log::Info("obj == null");
    return;
  }
  host::Transform* root = obj->TransformPtr();
  // Counting down keeps the remaining indexes valid if a child leaves its parent on the way; the
  // inner loop does the same.
  for (int i = root->ChildCount() - 1; i >= 0; --i) {
    auto layer = root->GetChild(i);
    auto layerObj = layer->GetGameObject();
    if (mapbgdic.count(layer->GetName()) == 0) {
      host::Object::Destroy(layerObj);
      continue;
    }
    for (int j = layer->ChildCount() - 1; j >= 0; --j) {
      auto child = layer->GetChild(j)->GetGameObject();
      const std::string& name = child->GetName();
      // Already parked, so adding it again would put the same sprite in the pool twice.
      if (name == "save") continue;
      // Monsters are destroyed and not pooled.
      if (name.starts_with("Monster_")) {
        host::Object::Destroy(child);
        continue;
      }
      child->SetName("save");
      AddpSaveMapData(child);
    }
    // The index spreads the layers along x: layer 0 is set at -100 and layer 2 at -102.
    layer->SetPosition({-100.0f - static_cast<float>(i), 200, 0});
    layerObj->SetName("save");
    pSaveObjectData.push_back(layerObj);
  }
  obj->GetTransform()->SetPosition(kParkedBlock);
  obj->SetName("save");
  pSaveTargetPointData.push_back(obj);
}

}  // namespace KVL::WorldMap
