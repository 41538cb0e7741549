// Keeps the icon of an off-screen target at the screen's edge and points an arrow at it.
#pragma once

#include <memory>

#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"

class UIQuickPositionWnd : public host::ScriptComponent {
  HOST_CLASS(UIQuickPositionWnd, host::ScriptComponent, "UIQuickPositionWnd")

 public:
  float x1 = 0, y1 = 0;
  float minXValue = 0, maxXValue = 0, minYValue = 0, maxYValue = 0;
  float maxX1Value = 0, maxY1Value = 0, IconBtnScrX = 0, IconBtnScrY = 0;

  // One edge limit adapted to the shape of the reference UI size.
  static float setValue1(float x, float y);
  // Degrees from (px1, py1) to (px2, py2); not a number when both offsets are under 100.
  static float getAngle(float px1, float py1, float px2, float py2);
  static void SetLocalPositionX(const std::shared_ptr<host::Transform>& transform, float newValue);
  static void SetLocalPositionY(const std::shared_ptr<host::Transform>& transform, float newValue);
  void setPos(const std::shared_ptr<host::GameObject>& Item1,
              const std::shared_ptr<host::Transform>& IconBtn,
              const std::shared_ptr<host::RectTransform>& IconBtnR,
              const std::shared_ptr<host::Camera>& s_cam, host::Vector3 curPos,
              const std::shared_ptr<host::Transform>& distance);
  void GetVector3WithShow(const std::shared_ptr<host::Camera>& s_cam, host::Vector3 curPos);
  // The edge limits for the UI shape of this moment.
  void ComputeLimits();

 protected:
  void Awake() override { ComputeLimits(); }
};
