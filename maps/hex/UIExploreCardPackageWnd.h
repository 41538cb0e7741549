// Exploration card window over the world map: edge icons pointing at off-screen places, labels
// over world points, and the fly-card animation that collects an icon.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/math/Vector3.h"
#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"

class UIExploreCardPackageWnd : public host::ScriptComponent {
  HOST_CLASS(UIExploreCardPackageWnd, host::ScriptComponent, "UIExploreCardPackageWnd")

 public:
  using ObjPtr = std::shared_ptr<host::GameObject>;

  // Screen-shape adjustment of a base bound: X values (x != 0) widen on wide screens, Y values
  // grow on narrow ones; `ratio` is the reference UI width over height.
  static float AdjustBound(float x, float y, float ratio);
  // Direction in degrees from the first point to the second; none when both offsets are
  // under 100 units.
  static std::optional<double> getAngle(double px1, double py1, double px2, double py2);

  void updatePos(int32_t gid, const ObjPtr& object, host::Vector3 position);
  void getScreenVec(int64_t key, const ObjPtr& obj, host::Vector3 pos);
  void RemoveObj(int64_t key);
  void ShowPaly(int32_t gid);
  // Makes obj a clickable sprite with a hidden outline; the script then gives it its picture.
  void AddSpriteRenderer(const ObjPtr& obj, const std::string& str);

  ObjPtr wnd, FlyCard;
  float minX = -320, maxX = 260, maxX1 = 320, minY = -170, maxY = 170, maxY1 = 170;
  float minXValue = 0, maxXValue = 0, maxX1Value = 0, minYValue = 0, maxYValue = 0, maxY1Value = 0;
  float minXValue_Fight = 0, maxXValue_Fight = 0, maxX1Value_Fight = 0, minYValue_Fight = 0,
        maxYValue_Fight = 0, maxY1Value_Fight = 0;
  float x1 = 0, y1 = 0;
  host::Vector3 targetPos2{515, -254, 0};
  std::map<int32_t, host::Vector3> PosList;
  std::map<int32_t, ObjPtr> IconBtnList;
  std::map<int32_t, ObjPtr> ImageList;
  int32_t curGid = 0;
  std::map<int64_t, host::Vector3> ListObj;
  std::map<int64_t, ObjPtr> ListUI;
  host::Vector3 sMajorDoorplateOffsetsSelf;

  // Places every registered icon; runs each frame while the window body is shown.
  void setPos();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The world map camera and its rig; null while there is no live world map.
  std::shared_ptr<host::Camera> MapCamera() const;
  void UseBounds(bool fight);
  void Clamp(float& px, float& py, host::Vector3 world, host::Vector3 rig) const;
  void ShowLabels(const std::shared_ptr<host::Camera>& cam);
  void EndFly();
};
