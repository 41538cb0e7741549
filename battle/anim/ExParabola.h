// Ballistic arc between two points that tilts its object along the path and reports landing.
#pragma once

#include <functional>
#include <memory>

#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"

class ExParabola : public host::ScriptComponent {
  HOST_CLASS(ExParabola, host::ScriptComponent, "ExParabola")

 public:
  using TweenCallback = std::function<void()>;

  float Arc = 1.5f;
  float Spe = 10;
  std::shared_ptr<host::Transform> from;
  std::shared_ptr<host::Transform> to;
  bool mStart = false;
  float time = 1;
  host::Vector3 Vecfrom;
  host::Vector3 Vecto;
  float g = -10;
  host::Vector3 speed;
  host::Vector3 Gravity;
  host::Vector3 currentAngle;
  bool isSelf = true;
  bool isBiu = true;
  bool isEnd = false;
  TweenCallback Callback;
  float dTime = 0;

  void Do(host::Vector3 a, host::Vector3 b, TweenCallback callback);
  void End();
  // One frame with dt seconds of scaled time; Update runs it with the frame time.
  void Step(float dt);

  static void DeclareFields(host::FieldBuilder<ExParabola>& f);

 protected:
  void Update() override;

 private:
  // The arc has no usable flight time (equal end points, no speed): it lands at its end.
  bool m_degenerate = false;
  float m_lastDt = 0;
};
