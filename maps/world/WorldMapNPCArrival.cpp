// Army arrival: the pending order of the chosen own army is carried out where it stops.
#include <string>

#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "maps/WorldMapMainScene.h"
#include "maps/world/WorldMapNPC.h"
#include "maps/world/WorldMapResManager.h"
#include "script/LuaBridge.h"

using host::Vector3;

namespace {

// Connects choosing a map object with acting on it at the end of a march. SetLastClickItem or a
// tap leaves a name such as "Res_45" in the scene, and End, called when the army stops, splits
// that name into prefix and id and passes them to the matching Lua window or the resource manager.
// The name is shared through the scene, so it is cleared once used. newhand and islong belong to
// the army and are handled before the order.
const std::string kNoName;

// The number of "_"-separated parts of a name.
size_t PartCount(const std::string& name) {
  size_t n = 1;
  for (char c : name) n += c == '_';
  return n;
}

}  // namespace

const std::string& WorldMapNPC::LastClickItemName() const {
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  return host::Object::IsNull(scene) ? kNoName : scene->lastClickItemName;
}

void WorldMapNPC::SetLastClickItemName(std::string name) {
  // Any new name, even an empty one, cancels the pending RunHasRun notice.
  newhand = false;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (!host::Object::IsNull(scene)) scene->lastClickItemName = std::move(name);
}

void WorldMapNPC::SetLastClickItem(Vector3 target, int32_t Sign, int32_t id) {
  // Comes first because it sets the line to its plain scale; the sign's own scale must follow.
  // "UnLock_" keeps the plain one.
  SetTargetTransform(target);
  static const struct {
    const char* prefix;
    Vector3 line;
    bool scales;
  } kSigns[] = {{"Monster_", {7, 3.5f, 1}, true},
                {"Card_", {7, 3.5f, 1}, true},
                {"Res_", {12, 6, 1}, true},
                {"City_", {20, 10, 1}, true},
                {"UnLock_", {}, false}};
  if (Sign >= 1 && Sign <= 5) {
    const auto& s = kSigns[Sign - 1];
    SetLastClickItemName(s.prefix + std::to_string(id));
    if (s.scales && !host::Object::IsNull(objLine)) objLine->GetTransform()->SetLocalScale(s.line);
  }
  newhand = true;
}

void WorldMapNPC::DealClickMonster() {
  const std::string& name = LastClickItemName();
  const int32_t monster = NamePart(name, 1);
  // Exactly three parts are needed, so "Monster_8" and a name of four parts both pass 0.
  const int32_t treasure = PartCount(name) == 3 ? NamePart(name, 2) : 0;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (!host::Object::IsNull(scene) && !host::Object::IsNull(scene->PWorldMapResManager))
    scene->PWorldMapResManager->OnClickMonster(PlayerRanksId, monster, treasure);
}

void WorldMapNPC::DealClickPreciousAlone() {
  const std::string& name = LastClickItemName();
  // "PreciousAlone_9" gives 9; a name with any other number of parts gives 0.
  const int32_t id = PartCount(name) == 2 ? NamePart(name, 1) : 0;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (!host::Object::IsNull(scene) && !host::Object::IsNull(scene->PWorldMapResManager))
    scene->PWorldMapResManager->OnClickPreciousAlone(id);
}

void WorldMapNPC::End() {
  nextfind = 0;
  auto scene = WorldMapMainScene::pBuildPackage.lock();
  if (!host::Object::IsNull(scene)) scene->ClearScornersDataDic(RanksKey());
  if (newhand) {
    newhand = false;
    LuaBridge::call("UI.NewHandWnd", "RunHasRun");
  }
  if (!host::Object::IsNull(obj)) obj->SetActive(false);
  isEndSign = false;
  Log("END" + LastClickItemName());
  while (scorners->size() > 1) scorners->pop_back();
  // Returning here leaves the name in place, so the order waits for the stop after Oldlong.
  if (islong) {
    islong = false;
    StartFind(Oldlong);
    return;
  }
  const std::string name = LastClickItemName();
  // Other players' armies and own armies that are not chosen stop here too, but must leave the
  // shared order alone.
  if (!name.empty() && scorners->size() <= 1 && IsSelf &&
      RanksKey() == WorldMapMainScene::NowChoose) {
    const int32_t id = NamePart(name, 1);
    if (name.starts_with("Monster_")) {
      Log(std::to_string(PlayerRanksId) + "抵达怪物附近");
      DealClickMonster();
    } else if (name.starts_with("Card_")) {
      LuaBridge::call("UI.ExploreCardPackageWnd", "OnClick", id);
    }
    if (name.starts_with("PreciousAlone_")) DealClickPreciousAlone();
    if (name.starts_with("City_")) {
      Log(std::to_string(PlayerRanksId) + "抵达城池" + std::to_string(id));
      LuaBridge::call("UI.WorldMapWnd", "OnClickCity", PlayerRanksId, id);
    }
    if (name.starts_with("Res_")) {
      Log(std::to_string(PlayerRanksId) + "抵达资源点" + std::to_string(id));
      LuaBridge::call("UI.ResourcPointDetailsWnd", "OnOpenWnd", PlayerRanksId, id, 3);
    }
    if (name.starts_with("UnLock_")) LuaBridge::call("UI.WorldMapWnd", "DoLockZone", id);
    SetLastClickItemName({});
  } else {
    Log(std::to_string(PlayerRanksId) + "抵达目标点附近，没有选取指令");
  }
  // Runs after isEndSign was cleared, so Lua is told 0, a standing army.
  ChangePlayerState();
}
