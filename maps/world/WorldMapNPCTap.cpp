// Taps of the chosen army: on the ground it marches, on a map object it takes an order, on a
// locked region's cloud it marches there or reports the region.
#include <cmath>

#include "host/input/Input.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "maps/WorldMapMainScene.h"
#include "maps/world/WorldMapNPC.h"
#include "script/LuaBridge.h"

using host::Vector3;

namespace {

bool StartsWithAny(const std::string& name, std::initializer_list<const char*> prefixes) {
  for (const char* p : prefixes)
    if (name.starts_with(p)) return true;
  return false;
}

// Empty for a null object as well as for one without a parent, so no prefix test matches it.
std::string ParentName(const std::shared_ptr<host::GameObject>& go) {
  host::GameObject* parent = go ? go->ParentObject() : nullptr;
  return parent ? parent->GetName() : std::string();
}

}  // namespace

// Finds what lies under the pointer and hands it to the region, ground or object branch. The
// result is false for a pointer out of range, for a tap on a region button, and when MapObjectTap
// finds its name cleared; a null camera or a tap on nothing gives true.
bool WorldMapNPC::GetMouseButtonDown(const std::shared_ptr<host::Camera>& camera) {
  const Vector3 pointer = host::Input::mousePosition();
  if (std::fabs(pointer.x) > 1e7f || std::fabs(pointer.y) > 1e7f || std::fabs(pointer.z) > 1e7f)
    return false;
  if (host::Object::IsNull(camera)) return true;
  // A tap that hits nothing must not act again on the previous tap's object.
  hit = {};
  // The buffer bounds the search: at most ten hits of the ray are looked at.
  std::vector<host::RaycastHit> hits(10);
  const int n =
      host::Physics::RaycastNonAlloc(host::Physics::ScreenPointToRay(*camera, pointer), hits);
  float best = 999;
  for (int k = 0; k < n; ++k) {
    const host::RaycastHit& h = hits[k];
    if (host::Object::IsNull(h.gameObject)) continue;
    // A region button wins over nearer objects, whatever its distance. RegionTap works from h
    // alone, as the member hit may be empty or hold another object at this point.
    if (h.gameObject->GetName() == "RegionBtn") return RegionTap(h);
    // Keeps the nearest hit without relying on the order of the results; hits at 999 or farther
    // are ignored.
    if (h.distance < best) {
      best = h.distance;
      hit = h;
    }
  }
  if (host::Object::IsNull(hit.gameObject)) return true;
  SetLastClickItemName({});
  const std::string& name = hit.gameObject->GetName();
  if (name == "Terrain") {
    LuaBridge::call("WorldMap.MapData", "GetRegionID", hit.point.x, hit.point.z);
    StartPathfinding(hit.point);
    return true;
  }
  return MapObjectTap();
}

bool WorldMapNPC::MapObjectTap() {
  auto target = hit.gameObject;
  const std::string& own = target->GetName();
  // A World_City_ object takes its parent's name, and the prefix tests below work on that name
  // instead of its own.
  SetLastClickItemName(own.starts_with("World_City_") ? ParentName(target) : own);
  Log("点击到建筑" + own);
  const Vector3 at = target->GetTransform()->GetPosition();
  const std::string name = LastClickItemName();
  // An army within 2 units of a known kind of object acts on it at once; otherwise it marches to
  // the tapped point.
  if (Vector3::Distance(at, Position()) < 2 &&
      StartsWithAny(name, {"Monster_", "Card_", "Res_", "PreciousAlone_", "City_"})) {
    DoStartPathfinding(Position());
    if (!host::Object::IsNull(obj)) obj->GetTransform()->SetPosition(at);
    // The name is read again because the calls above may have changed it; an empty one ends the
    // tap without an order.
    const std::string now = LastClickItemName();
    if (now.empty()) return false;
    const int32_t id = NamePart(now, 1);
    if (now.starts_with("Monster_")) {
      DealClickMonster();
    } else if (now.starts_with("Card_")) {
      LuaBridge::call("UI.ExploreCardPackageWnd", "OnClick", id);
    } else if (now.starts_with("Res_")) {
      host::Log::Info(std::to_string(PlayerRanksId) + "点击到资源点" + std::to_string(id));
      LuaBridge::call("UI.ResourcPointDetailsWnd", "OnOpenWnd", PlayerRanksId, id, 3);
    } else if (now.starts_with("PreciousAlone_")) {
      DealClickPreciousAlone();
    } else if (now.starts_with("City_")) {
      LuaBridge::call("UI.WorldMapWnd", "OnClickCity", PlayerRanksId, id);
      host::Log::Info("点击到城池" + std::to_string(id));
    }
    // The order has been given, so the name is cleared and cannot trigger it a second time.
    SetLastClickItemName({});
    return true;
  }
  StartPathfinding(hit.point);
  const std::string now = LastClickItemName();
  if (now.empty()) return true;
  // Scales of objLine by kind of target, with a city's the largest. Names outside the table,
  // PreciousAlone_ among them, leave both obj and objLine untouched.
  static const std::pair<const char*, Vector3> kLines[] = {{"Monster_", {7, 3.5f, 1}},
                                                           {"Card_", {7, 3.5f, 1}},
                                                           {"Res_", {12, 6, 1}},
                                                           {"City_", {20, 10, 1}}};
  for (const auto& [prefix, scale] : kLines) {
    if (!now.starts_with(prefix)) continue;
    if (!host::Object::IsNull(obj)) obj->GetTransform()->SetPosition(at);
    if (!host::Object::IsNull(objLine)) objLine->GetTransform()->SetLocalScale(scale);
    break;
  }
  return true;
}

bool WorldMapNPC::RegionTap(const host::RaycastHit& h) {
  SetLastClickItemName({});
  const std::string region = ParentName(h.gameObject);
  if (Vector3::Distance(h.point, Position()) > 10) {
    LuaBridge::call("WorldMap.MapData", "GetRegionID", h.point.x, h.point.z);
    StartPathfinding(h.point);
    // Set after the march has started, because the name was emptied on entry and StartPathfinding
    // should not run with the new one. A region under parent "7" is remembered as "UnLock_7".
    SetLastClickItemName("UnLock_" + region);
    return false;
  }
  // The underscore in front gives the parent's name the prefix-and-id form of the map objects'
  // names, from which MapObjectTap also takes index 1.
  const int32_t id = NamePart("_" + region, 1);
  host::Log::Info("该区域未解锁！ id = " + std::to_string(id));
  LuaBridge::call("UI.WorldMapWnd", "DoLockZone", id);
  return false;
}

void WorldMapNPC::OnTriggerEnter(const std::shared_ptr<host::GameObject>& other) {
  // Only armies other than the player's own are removed. isdie is set before the script call, so a
  // further trigger does not report the same army twice.
  if (host::Object::IsNull(other) || other->GetName() != "RegionBtn" || IsSelf || isdie) return;
  Log(std::to_string(RanksKey()) + "该角色进入云雾，移除此角色");
  isdie = true;
  LuaBridge::call("UI.WorldMapWnd", "RemoveOtherNPC", RanksKey());
  SeverIsGet = false;
}
