// Tile map asset tables (layer decoding, sprite names and region lookups), the display blocks
// built from them and where their objects come from (the live resource manager of the map, or
// pools of the asset's own), and the world map's region clouds.
#include "maps/tile/MapCellData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <regex>

#include "host/content/Assets.h"
#include "host/object/Instantiate.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/MapBlockPools.h"
#include "maps/tile/PointData.h"
#include "maps/tile/TileLayerCodec.h"
#include "maps/war/PracticeMapScene.h"
#include "maps/war/WarMapScene.h"
#include "maps/world/WorldMapResManager.h"
#include "script/LuaComponent.h"

namespace {

// Paired lists of unequal length pair up to the shorter one; the extra entries are reported.
size_t PairCount(size_t a, size_t b, const char* what) {
  if (a != b)
    host::Log::Warning(std::string("MapCellData: ") + what + " lists differ in length (" +
                       std::to_string(a) + " and " + std::to_string(b) +
                       "), extra entries ignored");
  return std::min(a, b);
}

std::shared_ptr<host::GameObject> MakeChild(const std::string& name, host::GameObject* parent) {
  auto go = host::GameObject::Create(name);
  if (parent) go->GetTransform()->SetParent(parent->TransformPtr(), false);
  return go;
}

// A decimal integer with optional surrounding whitespace and sign; nothing for anything else.
std::optional<int32_t> ParseInt(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  // std::from_chars accepts a leading minus but no plus, so the plus is dropped first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int32_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The parse must consume the whole text, so "12a" is refused, as is a value too large for 32
  // bits such as 3000000000.
  if (s.empty() || ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

void MapCellData::DeclareFields(host::FieldBuilder<MapCellData>& f) {
  f.Field("mapWidth", &MapCellData::mapWidth).Field("mapHeight", &MapCellData::mapHeight);
  f.Field("tileWidth", &MapCellData::tileWidth).Field("tileHeight", &MapCellData::tileHeight);
  f.Field("spriteDicKeys", &MapCellData::spriteDicKeys);
  f.Field("spriteDicPaths", &MapCellData::spriteDicPaths);
  f.Field("spriteNameDicKey", &MapCellData::spriteNameDicKey);
  f.Field("spriteNameDicValues", &MapCellData::spriteNameDicValues);
  f.Field("layerDicKeys", &MapCellData::layerDicKeys);
  f.Field("layerDicValues", &MapCellData::layerDicValues);
  f.Field("DataDicKeys", &MapCellData::DataDicKeys);
  f.Field("DataDicType", &MapCellData::DataDicType);
  f.Field("DataDicLevel", &MapCellData::DataDicLevel);
}

void MapCellData::Register() {
  host::RegisterRenderTypes();
  PointData::Register();
}

// A source with a '[' after its first character names the sprite in the brackets: "atlas[tile_3]"
// gives "tile_3". Otherwise it is taken as a prefab path, with backslashes turned into slashes so
// that the pattern can match: "Assets/Res/Maps/Tiled/Image/Ground/prefab/g01.prefab" gives "g01".
// A path that does not fit the pattern comes back whole.
std::string MapCellData::SpriteNameOf(const std::string& source) {
  size_t open = source.find('[');
  if (open != std::string::npos && open >= 1) {
    std::string name = source.substr(open + 1);
    name.erase(std::remove(name.begin(), name.end(), ']'), name.end());
    return name;
  }
  static const std::regex rgx("Assets/Res/Maps/Tiled/Image/([^/]+)/prefab/([^/]+).prefab$");
  std::string path = source;
  std::replace(path.begin(), path.end(), '\\', '/');
  return std::regex_replace(path, rgx, "$2");
}

std::optional<std::vector<int16_t>> MapCellData::parseLayerData(const std::string& Key,
                                                                const std::string& layerData,
                                                                int64_t len) {
  std::string error;
  auto tiles = KVL::WorldMap::TileLayerCodec::Decode(layerData, len, error);
  if (!tiles) host::Log::Error("MapCellData: layer \"" + Key + "\" is broken: " + error);
  return tiles;
}

// Makes the template objects that CreateTiled and BuildPoint copy, then turns the asset's parallel
// lists into lookup tables. m_ready is set only at the very end, so a bad size, a repeated key or
// a broken layer returns with it untouched and the tables partly filled. spriteDic must be empty
// on entry, because a key already in it counts as listed twice.
void MapCellData::InitRun() {
  auto* root = GameObjectPtr();
  if (!clone) clone = MakeChild("clone", root);
  if (!clonepoint) {
    clonepoint = MakeChild("clonepoint", root);
    clonepoint->AddComponent<PointData>();
    MakeChild("Point", clonepoint.get());
  }
  if (!cloneSpriteRenderer) {
    cloneSpriteRenderer = MakeChild("cloneSpriteRenderer", root);
    cloneSpriteRenderer->AddComponent<host::SpriteRenderer>();
  }
  if (!MainMap) MainMap = host::GameObject::Find("MainMap");

  // The product is taken in 64 bits, since a size such as 50000 x 50000 (2500000000 cells) would
  // overflow 32 bits before the limit could catch it.
  const int64_t cells = int64_t{mapWidth} * mapHeight;
  if (mapWidth <= 0 || mapHeight <= 0 || cells > KVL::WorldMap::TileLayerCodec::kMaxCells) {
    host::Log::Error("MapCellData: map size " + std::to_string(mapWidth) + " x " +
                     std::to_string(mapHeight) + " out of range");
    return;
  }
  size_t n = PairCount(spriteDicKeys.size(), spriteDicPaths.size(), "sprite");
  for (size_t i = 0; i < n; ++i) {
    int16_t key = spriteDicKeys[i];
    if (!spriteDic.emplace(key, spriteDicPaths[i]).second) {
      host::Log::Error("MapCellData: tile index " + std::to_string(key) + " is listed twice");
      return;
    }
    spriteNameDic[key] = SpriteNameOf(spriteDicPaths[i]);
  }
  n = PairCount(layerDicKeys.size(), layerDicValues.size(), "layer");
  // layerOrder keeps the layers in the order the asset lists them, and CreateTiled builds its
  // layer containers in that order.
  layerOrder.clear();
  for (size_t i = 0; i < n; ++i) {
    const std::string& key = layerDicKeys[i];
    if (layerDic.count(key)) {
      host::Log::Error("MapCellData: layer \"" + key + "\" is listed twice");
      return;
    }
    auto tiles = parseLayerData(key, layerDicValues[i], cells);
    // One undecodable layer stops the whole load; parseLayerData has already logged the reason.
    if (!tiles) return;
    layerDic[key] = layerDicValues[i];
    layerOrder.push_back(key);
    layerDataDic[key] = std::move(*tiles);
  }
  // Three lists are paired here, so the shorter of type and level is compared with the keys.
  // Unlike sprites and layers, a repeated key is no error: the last entry wins.
  n = PairCount(DataDicKeys.size(), std::min(DataDicType.size(), DataDicLevel.size()),
                "point picture");
  for (size_t i = 0; i < n; ++i)
    mPointPicDataDic[DataDicKeys[i]] =
        PointPicData(DataDicKeys[i], DataDicType[i], DataDicLevel[i]);
  m_ready = true;
}

// The names prepared by InitRun are tried first; an index known only to spriteDic has its name
// worked out on the spot. An unknown index gives nothing, which CreateTiled turns into an empty
// name.
std::optional<std::string> MapCellData::GetSpriteNameByIdx(int16_t idx) const {
  if (auto it = spriteNameDic.find(idx); it != spriteNameDic.end()) return it->second;
  auto it = spriteDic.find(idx);
  if (it == spriteDic.end()) {
    host::Log::Warning("不存在的idx" + std::to_string(idx));
    return std::nullopt;
  }
  return SpriteNameOf(it->second);
}

// The text is a flat run of pairs, a region tileset number and then a region id, with ',' and ':'
// treated alike: "7:101,12:102" makes four parts. The old texture mapping is dropped first, so an
// empty text simply clears it and succeeds. When a part is not a number, the pairs before it stay
// applied although the result is false. ZoneDic is not cleared, so it keeps entries from earlier
// calls.
bool MapCellData::TrySetRegionInfo(const std::string& regionInfo) {
  texID2RegionIDDic.clear();
  if (regionInfo.empty()) return true;
  std::vector<std::string> parts;
  size_t start = 0;
  // The loop runs one step past the last character so that the final part is stored without a
  // closing separator. A trailing separator therefore adds an empty part: "7:101," yields three
  // parts and fails the even count check.
  for (size_t i = 0; i <= regionInfo.size(); ++i) {
    if (i == regionInfo.size() || regionInfo[i] == ',' || regionInfo[i] == ':') {
      parts.push_back(regionInfo.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() % 2 != 0) {
    host::Log::Info("SetRegionInfo Error " + regionInfo);
    return false;
  }
  for (size_t i = 0; i < parts.size(); i += 2) {
    // A position found in the key list is used to index the value list, so nothing is looked up
    // unless the two lengths agree. The pairs are then passed over and the call still returns
    // true.
    if (spriteNameDicKey.size() != spriteNameDicValues.size()) continue;
    auto n = ParseInt(parts[i]);
    auto id = ParseInt(parts[i + 1]);
    if (!n || !id) {
      host::Log::Error("SetRegionInfo: \"" + parts[n ? i + 1 : i] + "\" is not a number in " +
                       regionInfo);
      return false;
    }
    // The number is padded to three digits: 7 becomes "R007", 12 becomes "R012" and 123 becomes
    // "R123". The original text is appended, not the parsed value, so the input has to carry the
    // number without padding of its own.
    std::string shortName = (*n <= 9 ? "R00" : *n <= 99 ? "R0" : "R") + parts[i];
    const std::string tileset = "Region/" + shortName + ".tsx";
    auto it = std::find(spriteNameDicKey.begin(), spriteNameDicKey.end(), tileset);
    // A region whose tileset this map does not use is skipped without being an error.
    if (it == spriteNameDicKey.end()) continue;
    ZoneDic[shortName] = *id;
    int32_t first = spriteNameDicValues[static_cast<size_t>(it - spriteNameDicKey.begin())];
    // Tile value 0 marks an empty cell, so it must not become a key for a region.
    if (first != 0) texID2RegionIDDic[first] = *id;
  }
  return true;
}

// Reads the tile value of the region layer at a cell and maps it to the id stored by
// TrySetRegionInfo; 0 means no region. Cells are stored row by row, so on a map 100 wide column 5
// of row 2 is index 205. TrySetRegionInfo has to run first, or every cell with a value ends in the
// warning below.
int32_t MapCellData::GetRegionID(int32_t col, int32_t row) {
  auto layer = layerDataDic.find(REGION_KEY);
  if (layer == layerDataDic.end()) {
    host::Log::Warning("点击到的地块没有行省信息");
    return 0;
  }
  if (col < 0 || row < 0) return 0;
  int64_t index = int64_t{col} + int64_t{row} * mapWidth;
  if (index >= static_cast<int64_t>(layer->second.size())) return 0;
  int16_t t = layer->second[static_cast<size_t>(index)];
  if (auto it = texID2RegionIDDic.find(t); it != texID2RegionIDDic.end()) return it->second;
  host::Log::Warning("不存在的 key = " + REGION_KEY + " texid = " + std::to_string(t) +
                     "col = " + std::to_string(col) + "  row = " + std::to_string(row));
  return 0;
}

using host::GameObject;
using host::Vector3;
using KVL::WorldMap::MapBlockLists;
using KVL::WorldMap::MapBlockPools;
using ObjPtr = std::shared_ptr<host::GameObject>;

namespace {

// Layers whose container CreateTiled moves by (-1, -0.5). "Logic" is left out because
// LoadSpriteBack applies the same offset to each point's picture instead.
bool IsShiftedLayer(const std::string& l) {
  return l == "LogicSea" || l == "LogicUp" || l == "LogicGround" || l == "LogicRoad";
}

ObjPtr FindRoot(ObjPtr& cached, const char* name) {
  // A root destroyed along with its scene is looked up again by name; when none is found the
  // result stays null and the next call tries once more.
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

// Recycled objects arrive with the transform of their last use, so position, rotation and scale
// are all overwritten. LoadSpriteBack later adds to the position and depends on this fresh start.
void ResetLocal(host::Transform* t, Vector3 pos, Vector3 euler, Vector3 scale) {
  t->SetLocalPosition(pos);
  t->SetLocalEulerAngles(euler);
  t->SetLocalScale(scale);
}

}  // namespace

// Takes the object parked longest, dropping destroyed entries on the way, and returns null when
// the list runs out so that the caller makes a new one. Without a parent the object is still
// handed out, under whatever parent it had.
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

// Moves a picture by half its size from the cell position: a 2 x 1 sprite shifts by (1, 0.5).
// "Build" and "LogicUp" cells are drawn at scale 2, so their size is doubled and the same sprite
// shifts by (2, 1). The shift is added to the current position, so call this once after each
// ResetLocal and after the sprite is assigned; without a sprite nothing moves.
void MapCellData::LoadSpriteBack(const std::shared_ptr<host::SpriteRenderer>& tran,
                                 const std::string& layer) {
  if (!tran) return;
  auto sprite = std::dynamic_pointer_cast<host::Sprite>(tran->sprite);
  if (!sprite) return;
  host::Vector2 size = sprite->BoundsSize();
  if (layer == "Build" || layer == "LogicUp") size = size * 2.0f;
  host::Transform* t = tran->TransformPtr();
  // The cell position sits on the parent point for this layer, so the picture's own position can
  // be replaced outright.
  if (layer == "Logic") t->SetLocalPosition({-1, -0.5f, 0});
  t->SetLocalPosition(t->GetLocalPosition() + Vector3(size.x / 2, size.y / 2, 0));
}

// Builds one block of showCol x showRow cells starting at (col, row), as a tree: "MainMapShow",
// the block, one container for each drawn layer, then the cells or points. Every level takes a
// parked object first and copies a template only when none is left. The block's own position is
// not set here, so placing it is up to the caller.
ObjPtr MapCellData::CreateTiled(int32_t col, int32_t row, int32_t showCol, int32_t showRow,
                                int32_t map) {
  ObjPtr root = map == 2   ? FindRoot(WarMainMap, "WarMainMap")
                : map == 3 ? FindRoot(PracticeMainMap, "PracticeMainMap")
                           : FindRoot(MainMap, "MainMap");
  ObjPtr show = root ? root->FindChild("MainMapShow") : nullptr;
  std::shared_ptr<host::Transform> showTran = show ? show->GetTransform() : nullptr;
  if (!showTran) host::Log::Warning("MapCellData: the map has no \"MainMapShow\" to build under");
  // The result holds bare pointers into a manager or pool, so it is resolved anew for each block
  // and not kept beyond this call.
  MapBlockLists lists = ResolvePools(map);
  std::vector<ObjPtr> none;
  auto take = [&none](std::vector<ObjPtr>* list) -> std::vector<ObjPtr>& {
    return list ? *list : none;
  };
  MapBlockLists* pools = &lists;

  ObjPtr block = GetSaveObjectDataObj(showTran, take(pools->roots));
  if (!block) block = host::Instantiate(clone, showTran.get(), false);
  bool reportedOutside = false;

  for (const std::string& layer : layerOrder) {
    // These layers carry data and are not drawn; the region layer is read through GetRegionID.
    if (layer == "Hide" || layer == REGION_KEY || layer == "Stop") continue;
    const std::vector<int16_t>& cells = layerDataDic[layer];
    ObjPtr box = GetSaveObjectDataObj(block->GetTransform(), take(pools->boxes));
    if (!box) box = host::Instantiate(clone, block->TransformPtr(), false);
    ResetLocal(box->TransformPtr(), IsShiftedLayer(layer) ? Vector3(-1, -0.5f, 0) : Vector3(), {},
               {1, 1, 1});
    box->SetName(layer);
    const bool logic = layer == "Logic";

    for (int32_t r = row; r < row + showRow; ++r) {
      for (int32_t c = col; c < col + showCol; ++c) {
        int64_t index = int64_t{c} + int64_t{r} * mapWidth;
        // Columns need their own check because an index alone would slip into the next row: on a
        // map 100 wide, column 100 of row 0 has index 100, which is column 0 of row 1.
        if (c < 0 || r < 0 || c >= mapWidth || r >= mapHeight ||
            index >= static_cast<int64_t>(cells.size())) {
          if (!reportedOutside)
            host::Log::Warning("MapCellData: block (" + std::to_string(col) + ", " +
                               std::to_string(row) + ") reaches outside the " +
                               std::to_string(mapWidth) + " x " + std::to_string(mapHeight) +
                               " map; those cells stay empty");
          reportedOutside = true;
          continue;
        }
        int16_t t = cells[static_cast<size_t>(index)];
        if (t == 0) continue;
        std::string s = GetSpriteNameByIdx(t).value_or("");
        // Every second row is moved right by 1 and each row lies half a tile lower. With tiles 2
        // wide and 1 high, the cell 3 columns and 1 row into the block lands at (1 + 6, -0.5) =
        // (7, -0.5). Odd and even are counted from the block's first row, not the map's.
        Vector3 pos(static_cast<float>((r - row) % 2) + static_cast<float>(tileWidth * (c - col)),
                    -static_cast<float>(r - row) * 0.5f * static_cast<float>(tileHeight), 0);
        auto id = static_cast<int32_t>(index);
        if (logic) {
          // Logic cells become points with data and a picture child; all other layers get a bare
          // sprite object below.
          BuildPoint(*pools, box, layer, t, s, c, r, id, pos, map);
          continue;
        }
        ObjPtr cell = pools->getCell(box);
        // The pool gives null when nothing is parked and there is no live template to copy, and
        // the cell is then left out.
        if (!cell) continue;
        float scale = layer == "Build" || layer == "LogicUp" ? 2.0f : 1.0f;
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
        sr->sortingOrder = 0;
        sr->sortingLayerName = layer;
        // Ground and road tiles take their order within the sorting layer from a table keyed by
        // sprite name; names missing there stay at 0.
        if (layer == "Ground" || layer == "Road") {
          auto g = SceneUseList::pGroundIndex.find(s);
          sr->sortingOrder = g == SceneUseList::pGroundIndex.end() ? 0 : g->second;
        }
        // This has to follow both ResetLocal and the sprite assignment, since it reads the
        // sprite's size and adds to the position.
        LoadSpriteBack(sr, layer);
      }
    }
  }
  return block;
}

// Turns one logic cell into a point: takes or copies the point object, gives it a picture, fills
// its PointData and announces it. Only war and practice points are recycled, reported through
// addPoint and passed to the Lua window of their map; world points are always fresh copies of
// clonepoint. The cell index serves as the id in all the point tables.
void MapCellData::BuildPoint(MapBlockLists& pools, const ObjPtr& box, const std::string& layer,
                             int16_t t, const std::string& s, int32_t c, int32_t r, int32_t id,
                             Vector3 pos, int32_t map) {
  ObjPtr point;
  if ((map == 2 || map == 3) && pools.points)
    point = GetSaveObjectDataObj(box->GetTransform(), *pools.points);
  if (map != 2 && map != 3) host::Log::Warning("Error!!! map = " + std::to_string(map));
  if (!point) point = host::Instantiate(clonepoint, box->TransformPtr(), false);
  ResetLocal(point->TransformPtr(), pos, {-20, 0, 0}, {1, 1, 1});

  ObjPtr pic = FindPicture(*point);
  // A recycled point usually still carries its picture, and only a point without one draws from
  // the cell pool, or copies the template when that pool is empty.
  if (!pic) {
    if (pools.cellCount() == 0) {
      pic = host::Instantiate(cloneSpriteRenderer, point->TransformPtr(), false);
      pic->SetName(s);
    } else {
      pic = pools.getCell(point);
      pic->SetName("Logic");
    }
  }
  ResetLocal(pic->TransformPtr(), {}, {}, {1, 1, 1});
  pic->SetLayer(0);
  auto sr = pic->GetComponent<host::SpriteRenderer>();
  if (!sr) sr = pic->AddComponent<host::SpriteRenderer>();
  sr->sprite = SceneUseList::LoadSpritePic(s);
  // Cell 205 on a map 100 wide is named "205: 5_2", that is id, column and row.
  point->SetName(std::to_string(id) + ": " + std::to_string(c) + "_" + std::to_string(r));
  sr->sortingOrder = 0;
  sr->sortingLayerName = "Logic";

  auto data = point->GetComponent<PointData>();
  if (!data) {
    host::Log::Warning("sPointData == null name = " + point->GetName() + "  spriteName =  " + s);
    data = point->AddComponent<PointData>();
  }
  // Pools registered without an AddPointDataList leave this function empty, hence the check.
  if ((map == 2 || map == 3) && pools.addPoint) pools.addPoint(data);
  data->id = id;
  using HostQuarnFramework::Runtime::LuaComponent;
  if (map == 2 || map == 3)
    LuaComponent::CallMethod(
        map == 2 ? "UIWarMapWnd" : "UIPracticeMapWnd", "SetSavePoint",
        {id, LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(point))});
  // Building the same cell again replaces the entry, so the table refers to the latest point for
  // that id.
  mPointDataDic[id] = data;
  auto src = spriteDic.find(t);
  if (src != spriteDic.end()) {
    size_t open = src->second.find('[');
    // Only tiles with a prefab path can be birth points; a bracketed source is reported and gets
    // no picture key.
    if (open != std::string::npos && open >= 1) {
      host::Log::Warning("地形不允许");
    } else {
      const std::string& key = spriteNameDic[t];
      mPointPicKeyDataDic[id] = key;
      auto pic = mPointPicDataDic.find(key);
      // While birth selection is on, a tile qualifies when its picture has the birth type and its
      // level is among the allowed ones.
      if (IsSetBirth && pic != mPointPicDataDic.end() && pic->second.type == BirthType &&
          std::find(BirthLevelList.begin(), BirthLevelList.end(), pic->second.level) !=
              BirthLevelList.end()) {
        BirthListDic[id] = data;
        data->SetColorGreen = true;
      }
    }
  }
  // These marks are set on top of the birth mark and do not remove it, so a birth point with
  // colour 2 has both green and blue set. A cell with no entry is left alone, while an entry other
  // than 1 to 3 sets SetColorNo.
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
  // For this layer the picture first goes to (-1, -0.5) under its point and then moves by half its
  // size, so a 2 x 1 sprite ends at (0, 0).
  LoadSpriteBack(sr, "Logic");
}

namespace {

// The live manager's cell pool, when it can make a cell object.
std::function<ObjPtr(const ObjPtr&)> SpritePoolOf(KVL::WorldMap::MapSpritePool* pool,
                                                  std::function<ObjPtr(const ObjPtr&)> fallback) {
  if (!pool) return fallback;
  // The manager is captured as a bare pointer, so the function must not be kept longer than the
  // manager lives. When the manager returns no object, the fallback pool supplies one.
  return [pool, fallback](const ObjPtr& parent) {
    ObjPtr obj = pool->GetListObj(parent ? parent->GetTransform() : nullptr);
    return obj ? obj : fallback(parent);
  };
}

}  // namespace

// Picks the source of a block's objects in a fixed order: pools registered for the map win
// outright, then the lists of the live managers, and whatever those do not cover stays with the
// asset's own pools. The sprite template is filled in again whenever it is missing or destroyed,
// since an empty cell pool has nothing else to copy.
MapBlockLists MapCellData::ResolvePools(int32_t map) {
  if (!m_ownPools) m_ownPools = std::make_shared<MapBlockPools>();
  if (host::Object::IsNull(m_ownPools->spriteTemplate))
    m_ownPools->spriteTemplate = cloneSpriteRenderer;
  auto registered = MapBlockPools::ForMap(map);
  if (registered) {
    if (host::Object::IsNull(registered->spriteTemplate))
      registered->spriteTemplate = cloneSpriteRenderer;
    return registered->View();
  }
  MapBlockLists v = m_ownPools->View();
  // Copied before getCell is replaced below, so that the fallback reaches the asset's own pool.
  auto own = v.getCell;
  // A scene or manager destroyed with its map may still be referenced; its pools went with it.
  auto world = WorldMapMainScene::pBuildPackage.lock();
  KVL::WorldMap::WorldMapResManager* worldMan =
      host::Object::IsNull(world) || host::Object::IsNull(world->PWorldMapResManager)
          ? nullptr
          : world->PWorldMapResManager.get();
  // The world and war maps park their cells in the world manager's pool, the practice map in
  // its own manager's.
  if (map == 1 && worldMan) {
    v.roots = &worldMan->pSaveTargetPointData;
    v.boxes = &worldMan->pSaveObjectData;
    // BuildPoint does not recycle world points, so there is no list to offer.
    v.points = nullptr;
    v.getCell = SpritePoolOf(worldMan, own);
    // The count is read from the manager at each call because the pool shrinks while a block is
    // being built. It has to describe the same pool getCell draws from, so the two are replaced
    // together.
    v.cellCount = [worldMan] { return worldMan->pSaveMapDataList.size(); };
  } else if (map == 2) {
    // Built and reused points both join the live scene's point table: a recycled point was
    // taken out of it when its block was parked.
    v.addPoint = [](const std::shared_ptr<PointData>& p) {
      WarMapScene::AddPointDataList(p->GetGameObject());
    };
    auto scene = WarMapScene::pBuildPackage.lock();
    if (auto* man = host::Object::IsNull(scene) || host::Object::IsNull(scene->PWarMapResManager)
                        ? nullptr
                        : scene->PWarMapResManager.get()) {
      v.roots = &man->pSaveTargetPointData;
      v.boxes = &man->pSaveObjectData;
      v.points = &man->pSavePointData;
    }
    // Block, container and point lists come from the war manager, but the cells depend on the
    // world manager; without it they stay with the asset's own pool.
    if (worldMan) {
      v.getCell = SpritePoolOf(worldMan, own);
      v.cellCount = [worldMan] { return worldMan->pSaveMapDataList.size(); };
    }
  } else if (map == 3) {
    v.addPoint = [](const std::shared_ptr<PointData>& p) {
      PracticeMapScene::AddPointDataList(p->GetGameObject());
    };
    auto scene = PracticeMapScene::pBuildPackage.lock();
    if (auto* man =
            host::Object::IsNull(scene) || host::Object::IsNull(scene->PPracticeMapResManager)
                ? nullptr
                : scene->PPracticeMapResManager.get()) {
      v.roots = &man->pSaveTargetPointData;
      v.boxes = &man->pSaveObjectData;
      v.points = &man->pSavePointData;
      v.getCell = SpritePoolOf(man, own);
      v.cellCount = [man] { return man->pSaveMapDataList.size(); };
    }
  }
  return v;
}

// Clouds are children of the area list named by region id. A missing child means there is nothing
// to remove and returns quietly, whereas a missing list means the map is not loaded and is logged.
// With now set the cloud goes at once; otherwise it fades out over 2 seconds and is then
// destroyed.
void MapCellData::UnLockCloud(int32_t id, bool now) {
  if (host::Object::IsNull(CloudMain)) {
    if (auto scene = WorldMapMainScene::pBuildPackage.lock()) CloudMain = scene->AreaList;
  }
  if (host::Object::IsNull(CloudMain)) {
    host::Log::Warning("地图尚未加载完成 无法解锁" + std::to_string(id));
    return;
  }
  auto cloudTran = CloudMain->GetTransform()->Find(std::to_string(id));
  if (!cloudTran) return;
  ObjPtr cloud = cloudTran->GetGameObject();
  if (now) {
    host::Object::Destroy(cloud);
    return;
  }
  auto sr = cloud->GetComponent<host::SpriteRenderer>();
  // Without a sprite renderer there is no material to fade, so the cloud is removed directly.
  if (!sr) {
    host::Object::Destroy(cloud);
    return;
  }
  // The template is copied from the first cloud that fades and reused for later ones. Each cloud
  // then gets a copy of its own, because fading a shared material would fade every cloud that uses
  // it.
  if (!newsMaterial)
    newsMaterial = sr->sharedMaterial ? std::make_shared<host::Material>(*sr->sharedMaterial)
                                      : std::make_shared<host::Material>("Cloud");
  newsMaterial->color = host::Color::White();
  auto own = std::make_shared<host::Material>(*newsMaterial);
  sr->SetMaterial(own);
  // The callbacks hold weak references so that they do not keep the cloud or its material alive.
  // If the cloud is destroyed before the fade ends, the completion step finds it gone and does
  // nothing.
  std::weak_ptr<host::Material> weakMat = own;
  std::weak_ptr<GameObject> weakCloud = cloud;
  host::TweenColor(
      own,
      [weakMat] {
        auto m = weakMat.lock();
        return m ? m->color : host::Color::White();
      },
      [weakMat](const host::Color& c) {
        if (auto m = weakMat.lock()) m->color = c;
      },
      host::Color(1, 1, 1, 0), 2.0f)
      ->SetEase(host::Ease::Linear)
      .OnComplete([weakCloud] {
        auto c = weakCloud.lock();
        if (!host::Object::IsNull(c)) host::Object::Destroy(c);
      });
}

// Unlocks with the fade, despite the name; SetRegionHaveLock is the one that removes the cloud at
// once. The region is recorded first, so the record stands even when the map is not loaded and
// UnLockCloud gives up.
void MapCellData::DoNowUnLock(int32_t key) {
  RegionHaveLock[key] = key;
  UnLockCloud(key, false);
}

void MapCellData::SetRegionHaveLock(const std::string& regionInfo) {
  int32_t id = 0;
  auto [p, ec] = std::from_chars(regionInfo.data(), regionInfo.data() + regionInfo.size(), id);
  // The whole text must be a number, with no spaces or plus sign allowed here, unlike ParseInt.
  if (ec != std::errc() || p != regionInfo.data() + regionInfo.size()) {
    // The id is reset because from_chars may already have stored a leading part: "12a" leaves 12
    // in it. Text that fails, the empty one included, thus unlocks region 0.
    id = 0;
    host::Log::Warning("SetRegionHaveLock: \"" + regionInfo +
                       "\" is not a region id; region 0 unlocked");
  }
  RegionHaveLock[id] = id;
  UnLockCloud(id, true);
}
