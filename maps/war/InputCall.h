// Zoom notices from the wheel or a pinch, and ray-cast queries through the pointer, for scripts
// that configure the module and function to call.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/lua/Reference.h"
#include "host/math/Vector2.h"
#include "host/object/ScriptComponent.h"
#include "host/physics/Physics.h"
#include "maps/tile/RigInput.h"

namespace host {
class Camera;
}

class InputCall : public host::ScriptComponent {
  HOST_CLASS(InputCall, host::ScriptComponent, "InputCall")

 public:
  using HitList = std::vector<host::RaycastHit>;

  std::string MouseScrollCall, MouseScrollVoid;
  std::string RaycastHitCall, RaycastHitVoid;
  std::string HitCallOneStr;

  // Every hit along the ray through the pointer; null when the ray-cast names are unset or the
  // pointer is off the screen. Each call refills and returns the same list.
  std::shared_ptr<HitList> HitCall(const std::shared_ptr<host::Camera>& cam);
  // The same through a given screen point, with no screen test.
  std::shared_ptr<HitList> HitCallS(const std::shared_ptr<host::Camera>& cam, host::Vector3 vec3);
  // Writes the point where the pointer's ray meets the object named HitCallOneStr into
  // table[1..3], or 0, 0, 0 when it meets none.
  void HitCallOneNew(const std::shared_ptr<host::Camera>& sCamera, const host::lua::Table& table);
  // Runs the same search and writes nothing.
  void HitCallOne(const std::shared_ptr<host::Camera>& sCamera, const host::lua::Table& table);

  // The wheel or pinch step of one frame, from the given input.
  void ReportZoom(const KVL::WorldMap::RigInputFrame& in, bool desktop);

 protected:
  void Update() override;

 private:
  static bool IsEnlarge(host::Vector2 oP1, host::Vector2 oP2, host::Vector2 nP1,
                        host::Vector2 nP2) {
    return KVL::WorldMap::PinchTracker::IsEnlarge(oP1, oP2, nP1, nP2);
  }
  void Fill(const host::Ray& ray);
  bool FindNamed(const std::shared_ptr<host::Camera>& cam, host::Vector3& point);

  // The pinch's stored finger positions, taken afresh when a two-finger gesture begins.
  KVL::WorldMap::PinchTracker m_pinch;
  std::shared_ptr<HitList> mRaycastHitlist = std::make_shared<HitList>();
};

// Every physics hit along the ray, in the engine's order.
std::vector<host::RaycastHit> RaycastAllHits(const host::Ray& ray);
