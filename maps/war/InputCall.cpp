// Script-configured zoom notices and pointer ray casts.
#include "maps/war/InputCall.h"

#include <lua.hpp>

#include "host/input/Input.h"
#include "host/render/Camera.h"
#include "host/system/Log.h"
#include "host/system/Screen.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

// Sends zoom steps to a script function and answers ray-cast queries through the pointer. Update
// reads one frame of input and hands it to ReportZoom, while the queries cast through
// RaycastAllHits, which retries with a larger buffer until the hits fit. HitCall and HitCallS
// publish their hits in one shared list; HitCallOneNew and HitCallOne search a list of their own
// through FindNamed and leave the shared one alone.
std::vector<host::RaycastHit> RaycastAllHits(const host::Ray& ray) {
  // The physics stand-in fills a list of fixed length; grow it until every hit fits.
  std::vector<host::RaycastHit> hits(64);
  for (;;) {
    const int n = host::Physics::RaycastNonAlloc(ray, hits);
    // A full buffer may mean that hits were cut off, so only a count below its size ends the
    // search: 64 hits in 64 slots lead to a second cast with 128. The size test stops the growth
    // at 1,048,576 slots.
    if (n < static_cast<int>(hits.size()) || hits.size() >= (1u << 20)) {
      hits.resize(static_cast<size_t>(n));
      return hits;
    }
    hits.assign(hits.size() * 2, {});
  }
}

void InputCall::Update() {
  if (MouseScrollCall.empty() || MouseScrollVoid.empty()) return;
  ReportZoom(KVL::WorldMap::RigInput::Read(), host::Input::IsDesktop());
}

void InputCall::ReportZoom(const KVL::WorldMap::RigInputFrame& in, bool desktop) {
  if (MouseScrollCall.empty() || MouseScrollVoid.empty()) return;
  if (desktop) {
    if (in.wheel > 0) LuaComponent::CallMethod(MouseScrollCall, MouseScrollVoid, {true});
    if (in.wheel < 0) LuaComponent::CallMethod(MouseScrollCall, MouseScrollVoid, {false});
    return;
  }
  // Only the sign of the step reaches the script, so a pinch sends the same true or false as the
  // wheel.
  const int step = m_pinch.Step(in, false);
  if (step != 0) LuaComponent::CallMethod(MouseScrollCall, MouseScrollVoid, {step > 0});
}

// Assigns into the existing vector instead of replacing the pointer, so a list handed out earlier
// shows the new hits too.
void InputCall::Fill(const host::Ray& ray) {
  *mRaycastHitlist = RaycastAllHits(ray);
}

std::shared_ptr<InputCall::HitList> InputCall::HitCall(const std::shared_ptr<host::Camera>& cam) {
  if (RaycastHitCall.empty() || RaycastHitVoid.empty() || !cam) return nullptr;
  const host::Vector3 m = host::Input::mousePosition();
  // The upper bounds are exclusive: on a screen 1920 wide, x = 0 passes and x = 1920 does not.
  if (m.x < 0 || m.y < 0 || m.x >= static_cast<float>(host::Screen::Width()) ||
      m.y >= static_cast<float>(host::Screen::Height()))
    return nullptr;
  Fill(host::Physics::ScreenPointToRay(*cam, m));
  return mRaycastHitlist;
}

std::shared_ptr<InputCall::HitList> InputCall::HitCallS(const std::shared_ptr<host::Camera>& cam,
                                                        host::Vector3 vec3) {
  // The two names act only as a switch here; the hits go back to the caller and no script function
  // is called.
  if (RaycastHitCall.empty() || RaycastHitVoid.empty() || !cam) return nullptr;
  Fill(host::Physics::ScreenPointToRay(*cam, vec3));
  return mRaycastHitlist;
}

// The first hit with the name wins, in the order the cast returned them, with no sorting by
// distance. A missing camera throws, which both callers catch and log.
bool InputCall::FindNamed(const std::shared_ptr<host::Camera>& cam, host::Vector3& point) {
  if (!cam) throw std::runtime_error("no camera");
  for (const auto& hit :
       RaycastAllHits(host::Physics::ScreenPointToRay(*cam, host::Input::mousePosition()))) {
    if (hit.gameObject && hit.gameObject->GetName() == HitCallOneStr) {
      point = hit.point;
      return true;
    }
  }
  point = {0, 0, 0};
  return false;
}

void InputCall::HitCallOneNew(const std::shared_ptr<host::Camera>& sCamera,
                              const host::lua::Table& table) {
  try {
    host::Vector3 p;
    FindNamed(sCamera, p);
    lua_State* L = table.MainThread();
    // The stack height is restored on the error path as well as at the end, so nothing pushed here
    // stays behind.
    const int top = lua_gettop(L);
    table.Push(L);
    if (!lua_istable(L, -1)) {
      lua_settop(L, top);
      throw std::runtime_error("not a table");
    }
    const float v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
      lua_pushnumber(L, v[i]);
      // lua_rawseti pops the number, which leaves the table on top for the next round. A point (4,
      // 0, 9) becomes t[1] = 4, t[2] = 0, t[3] = 9.
      lua_rawseti(L, -2, i + 1);
    }
    lua_settop(L, top);
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! HitCallOneCallback 异常") + e.what());
  }
}

void InputCall::HitCallOne(const std::shared_ptr<host::Camera>& sCamera, const host::lua::Table&) {
  try {
    host::Vector3 p;
    FindNamed(sCamera, p);
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! HitCallOneCallback 异常") + e.what());
  }
}
