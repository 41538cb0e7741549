// Building display blocks from a tile map asset, and the region clouds of the world map.
#include <algorithm>
#include <charconv>

#include "host/content/Assets.h"
#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "maps/MapSceneState.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/MapBlockPools.h"
#include "maps/tile/MapCellData.h"
#include "maps/tile/PointData.h"
#include "maps/world/WarMapResManager.h"
#include "maps/world/WorldMapResManager.h"
#include "script/LuaComponent.h"

using host::GameObject;
using host::Vector3;
using KVL::WorldMap::MapBlockLists;
using KVL::WorldMap::MapBlockPools;

namespace {

using ObjPtr = std::shared_ptr<GameObject>;

// "Logic" is missing here on purpose: its pictures get the same (-1, -0.5) offset one by one in
// LoadSpriteBack, and moving the box too would apply it twice.
bool IsShiftedLayer(const std::string& l) {
  return l == "LogicSea" || l == "LogicUp" || l == "LogicGround" || l == "LogicRoad";
}

// Looks the root up by name only while the cached one is null, so a root destroyed with its scene
// is found again on the next call.
ObjPtr FindRoot(ObjPtr& cached, const char* name) {
  if (host::Object::IsNull(cached)) cached = GameObject::Find(name);
  return cached;
}

// The point's own picture: a sprite child other than "Point" and the marker copies, so that a
// recycled point never collects a second one.
ObjPtr FindPicture(const GameObject& point) {
  host::Transform* t = point.TransformPtr();
  for (int i = 0; i < t->ChildCount(); ++i) {
    auto child = t->GetChild(i)->GetGameObject();
    const std::string& n = child->GetName();
    if (n == "Point" || (!n.empty() && n.back() == '_')) continue;
    if (child->GetComponent<host::SpriteRenderer>()) return child;
  }
  return nullptr;
}

void ResetLocal(host::Transform* t, Vector3 pos, Vector3 euler, Vector3 scale) {
  t->SetLocalPosition(pos);
  t->SetLocalEulerAngles(euler);
  t->SetLocalScale(scale);
}

}  // namespace

// Takes parked objects from the front, oldest first, and drops destroyed ones on the way. The
// returned object has left the list and belongs to the caller. Null means nothing usable was
// parked and the caller must make a new one. Without a parent the object is still returned, under
// whatever parent it had.
ObjPtr MapCellData::GetSaveObjectDataObj(const std::shared_ptr<host::Transform>& parentTran,
                                         std::vector<ObjPtr>& list) {
  while (!list.empty()) {
    ObjPtr obj = list.front();
    list.erase(list.begin());
    if (host::Object::IsNull(obj)) continue;  // destroyed while parked
    if (!parentTran)
      host::Log::Warning("parentTran == null");
    else
      obj->GetTransform()->SetParent(parentTran.get(), false);
    return obj;
  }
  return nullptr;
}

// Moves a sprite by half its size, so that the position set before marks its corner instead of its
// middle. Call it after both the sprite and the position are set, and once per placement, since
// the shift is added to the current position.
void MapCellData::LoadSpriteBack(const std::shared_ptr<host::SpriteRenderer>& tran,
                                 const std::string& layer) {
  if (!tran) return;
  auto sprite = std::dynamic_pointer_cast<host::Sprite>(tran->sprite);
  if (!sprite) return;
  host::Vector2 size = sprite->BoundsSize();
  // The bounds do not include the object's scale, and CreateTiled draws these two layers at scale
  // 2.
  if (layer == "Build" || layer == "LogicUp") size = size * 2.0f;
  host::Transform* t = tran->TransformPtr();
  // The position is replaced here, not added to. A 2 x 1 sprite then ends at (-1 + 1, -0.5 + 0.5),
  // which is (0, 0).
  if (layer == "Logic") t->SetLocalPosition({-1, -0.5f, 0});
  t->SetLocalPosition(t->GetLocalPosition() + Vector3(size.x / 2, size.y / 2, 0));
}

ObjPtr MapCellData::CreateTiled(int32_t col, int32_t row, int32_t showCol, int32_t showRow,
                                int32_t map) {
  // Any map number other than 2 or 3 builds under the world map's root.
  ObjPtr root = map == 2   ? FindRoot(WarMainMap, "WarMainMap")
                : map == 3 ? FindRoot(PracticeMainMap, "PracticeMainMap")
                           : FindRoot(MainMap, "MainMap");
  ObjPtr show = root ? root->FindChild("MainMapShow") : nullptr;
  std::shared_ptr<host::Transform> showTran = show ? show->GetTransform() : nullptr;
  if (!showTran) host::Log::Warning("MapCellData: the map has no \"MainMapShow\" to build under");
  MapBlockLists lists = ResolvePools(map);
  // Stands in for a pool the map does not have. It stays empty, so GetSaveObjectDataObj returns
  // null and a fresh copy is made.
  std::vector<ObjPtr> none;
  auto take = [&none](std::vector<ObjPtr>* list) -> std::vector<ObjPtr>& {
    return list ? *list : none;
  };
  MapBlockLists* pools = &lists;

  // One block holds one box per layer, and each box holds that layer's cells or points. Blocks and
  // boxes are taken from the parked lists first and copied from clone only when those run out.
  ObjPtr block = GetSaveObjectDataObj(showTran, take(pools->roots));
  if (!block) block = host::Instantiate(clone, showTran.get(), false);
  bool reportedOutside = false;

  for (const auto& [layer, text] : layerDic) {
    (void)text;
    // These layers carry data for lookups and have no picture to build.
    if (layer == "Hide" || layer == REGION_KEY || layer == "Stop") continue;
    // A layer without decoded data gets an empty vector here, so all its cells fail the range
    // check below and stay empty.
    const std::vector<int16_t>& cells = layerDataDic[layer];
    ObjPtr box = GetSaveObjectDataObj(block->GetTransform(), take(pools->boxes));
    if (!box) box = host::Instantiate(clone, block->TransformPtr(), false);
    // A recycled box may come from another layer, so its transform and name are both set again.
    ResetLocal(box->TransformPtr(), IsShiftedLayer(layer) ? Vector3(-1, -0.5f, 0) : Vector3(), {},
               {1, 1, 1});
    box->SetName(layer);
    const bool logic = layer == "Logic";

    for (int32_t r = row; r < row + showRow; ++r) {
      for (int32_t c = col; c < col + showCol; ++c) {
        // Computed in 64 bits so that a far-off row cannot overflow before the range check.
        int64_t index = int64_t{c} + int64_t{r} * mapWidth;
        // Columns are checked on their own because a bad one can still give a valid index: with
        // 100 cells per row, column -1 of row 1 gives 99, the last cell of row 0.
        if (c < 0 || r < 0 || c >= mapWidth || r >= mapHeight ||
            index >= static_cast<int64_t>(cells.size())) {
          // Logged once per block, as a block at the map's edge can have many such cells in every
          // layer.
          if (!reportedOutside)
            host::Log::Warning("MapCellData: block (" + std::to_string(col) + ", " +
                               std::to_string(row) + ") reaches outside the " +
                               std::to_string(mapWidth) + " x " + std::to_string(mapHeight) +
                               " map; those cells stay empty");
          reportedOutside = true;
          continue;
        }
        int16_t t = cells[static_cast<size_t>(index)];
        // Tile index 0 marks an empty cell.
        if (t == 0) continue;
        // An index without a sprite name gives an empty name, and the cell is still built.
        std::string s = GetSpriteNameByIdx(t).value_or("");
        // Positions are relative to the block's first cell, and odd rows of the block are pushed
        // right by 1 to form the staggered grid. With tiles of 2 x 1, the cell two columns and one
        // row in lands at x = 1 + 4 = 5, y = -0.5.
        Vector3 pos(static_cast<float>((r - row) % 2) + static_cast<float>(tileWidth * (c - col)),
                    -static_cast<float>(r - row) * 0.5f * static_cast<float>(tileHeight), 0);
        auto id = static_cast<int32_t>(index);
        if (logic) {
          BuildPoint(*pools, box, layer, t, s, c, r, id, pos, map);
          continue;
        }
        ObjPtr cell = pools->getCell(box);
        if (!cell) continue;
        float scale = layer == "Build" || layer == "LogicUp" ? 2.0f : 1.0f;
        // Cells are recycled between layers, so position, tilt and scale are all written, even
        // where they are the defaults.
        ResetLocal(cell->TransformPtr(), pos,
                   {layer == "Build"     ? -45.0f
                    : layer == "LogicUp" ? -20.0f
                                         : 0,
                    0, 0},
                   {scale, scale, scale});
        cell->SetName(s);
        auto sr = cell->GetComponent<host::SpriteRenderer>();
        if (!sr) sr = cell->AddComponent<host::SpriteRenderer>();
        sr->sprite = SceneUseList::LoadSpritePic(s);
        // Cleared for every cell, since a recycled renderer may still carry the order of a ground
        // tile.
        sr->sortingOrder = 0;
        sr->sortingLayerName = layer;
        if (layer == "Ground" || layer == "Road") {
          // Ground and road tiles overlap their neighbours, so their draw order comes from the
          // sprite's entry in pGroundIndex. Sprites not listed there stay at 0.
          auto g = SceneUseList::pGroundIndex.find(s);
          sr->sortingOrder = g == SceneUseList::pGroundIndex.end() ? 0 : g->second;
        }
        // Comes last because it reads the sprite and adds to the position set above.
        LoadSpriteBack(sr, layer);
      }
    }
  }
  return block;
}

// Builds one interactive point of the "Logic" layer: the point object, its picture, its PointData
// and the entries under its id in the point tables. Only the war and practice maps (2 and 3) reuse
// parked points. Other map numbers log a message and get a fresh copy of clonepoint.
void MapCellData::BuildPoint(MapBlockLists& pools, const ObjPtr& box, const std::string& layer,
                             int16_t t, const std::string& s, int32_t c, int32_t r, int32_t id,
                             Vector3 pos, int32_t map) {
  ObjPtr point;
  if ((map == 2 || map == 3) && pools.points)
    point = GetSaveObjectDataObj(box->GetTransform(), *pools.points);
  if (map != 2 && map != 3) host::Log::Warning("Error!!! map = " + std::to_string(map));
  if (!point) point = host::Instantiate(clonepoint, box->TransformPtr(), false);
  ResetLocal(point->TransformPtr(), pos, {-20, 0, 0}, {1, 1, 1});

  // A recycled point usually brings its picture along, and that one is given the new sprite.
  ObjPtr pic = FindPicture(*point);
  if (!pic) {
    if (pools.cellCount() == 0) {
      pic = host::Instantiate(cloneSpriteRenderer, point->TransformPtr(), false);
      pic->SetName(s);
    } else {
      pic = pools.getCell(point);
      pic->SetName("Logic");
    }
  }
  // Clears what the picture's last use left behind. LoadSpriteBack sets the final position at the
  // end.
  ResetLocal(pic->TransformPtr(), {}, {}, {1, 1, 1});
  pic->SetLayer(0);
  auto sr = pic->GetComponent<host::SpriteRenderer>();
  if (!sr) sr = pic->AddComponent<host::SpriteRenderer>();
  sr->sprite = SceneUseList::LoadSpritePic(s);
  // The name holds the id, column and row: column 5 of row 3 on a map 100 wide becomes "305: 5_3".
  point->SetName(std::to_string(id) + ": " + std::to_string(c) + "_" + std::to_string(r));
  sr->sortingOrder = 0;
  sr->sortingLayerName = "Logic";

  auto data = point->GetComponent<PointData>();
  if (!data) {
    host::Log::Warning("sPointData == null name = " + point->GetName() + "  spriteName =  " + s);
    data = point->AddComponent<PointData>();
  }
  if ((map == 2 || map == 3) && pools.addPoint) pools.addPoint(data);
  data->id = id;
  using HostQuarnFramework::Runtime::LuaComponent;
  // The Lua window of the map gets the point object only after its PointData has the new id.
  if (map == 2 || map == 3)
    LuaComponent::CallMethod(
        map == 2 ? "UIWarMapWnd" : "UIPracticeMapWnd", "SetSavePoint",
        {id, LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(point))});
  // Building the same cell again replaces the entry, so the table points at the newest object.
  mPointDataDic[id] = data;
  auto src = spriteDic.find(t);
  if (src != spriteDic.end()) {
    size_t open = src->second.find('[');
    // A source text of the "path[name]" form gets no picture key and cannot be a birth point. The
    // log text says that the terrain is not allowed.
    if (open != std::string::npos && open >= 1) {
      host::Log::Warning("地形不允许");
    } else {
      const std::string& key = spriteNameDic[t];
      mPointPicKeyDataDic[id] = key;
      auto pic = mPointPicDataDic.find(key);
      // While a birth place is being chosen, points whose type matches BirthType and whose level
      // is in BirthLevelList are collected and marked green.
      if (IsSetBirth && pic != mPointPicDataDic.end() && pic->second.type == BirthType &&
          std::find(BirthLevelList.begin(), BirthLevelList.end(), pic->second.level) !=
              BirthLevelList.end()) {
        BirthListDic[id] = data;
        data->SetColorGreen = true;
      }
    }
  }
  // Colours stored by id outlive the point objects, so a rebuilt point gets its colour back here.
  // Ids without an entry are left alone, and stored values other than 1 to 3 set SetColorNo.
  if (auto colour = mPointColorDataDic.find(id); colour != mPointColorDataDic.end()) {
    switch (colour->second) {
      case 1:
        data->SetColorGreen = true;
        break;
      case 2:
        data->SetColorBlue = true;
        break;
      case 3:
        data->SetColorRed = true;
        break;
      default:
        data->SetColorNo = true;
    }
  }
  (void)layer;
  LoadSpriteBack(sr, "Logic");
}
