// Region clouds of the world map: removed at once or faded out when a region unlocks.
#include <charconv>

#include "host/object/Transform.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/MapCellData.h"

using host::GameObject;
using ObjPtr = std::shared_ptr<GameObject>;

// Removes the cloud object named after the region id, so region 12 looks for a child called "12".
// CloudMain is fetched from the world map scene on first use and again once the old one is gone.
// Before that scene exists the call only logs, and an id without a cloud is ignored.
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
  // With no sprite there is nothing to fade, so the cloud goes at once.
  auto sr = cloud->GetComponent<host::SpriteRenderer>();
  if (!sr) {
    host::Object::Destroy(cloud);
    return;
  }
  if (!newsMaterial)
    newsMaterial = sr->sharedMaterial ? std::make_shared<host::Material>(*sr->sharedMaterial)
                                      : std::make_shared<host::Material>("Cloud");
  // newsMaterial is the template for every fade. Each cloud gets a copy of it, because a shared
  // material would make clouds unlocked at different times fade together.
  newsMaterial->color = host::Color::White();
  auto own = std::make_shared<host::Material>(*newsMaterial);
  sr->SetMaterial(own);
  // The tween callbacks hold weak pointers, so a cloud destroyed during the two seconds is not
  // kept alive by its own fade.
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

void MapCellData::DoNowUnLock(int32_t key) {
  // The lock table is written first, so the region is recorded even when UnLockCloud finds no
  // cloud or scene.
  RegionHaveLock[key] = key;
  UnLockCloud(key, false);
}

void MapCellData::SetRegionHaveLock(const std::string& regionInfo) {
  int32_t id = 0;
  // The whole text must be a number: "12" passes, while "12a" and an empty text fall back to
  // region 0.
  auto [p, ec] = std::from_chars(regionInfo.data(), regionInfo.data() + regionInfo.size(), id);
  if (ec != std::errc() || p != regionInfo.data() + regionInfo.size()) {
    id = 0;
    host::Log::Warning("SetRegionHaveLock: \"" + regionInfo +
                       "\" is not a region id; region 0 unlocked");
  }
  RegionHaveLock[id] = id;
  UnLockCloud(id, true);
}
