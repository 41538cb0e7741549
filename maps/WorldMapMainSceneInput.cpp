// The world map's pointer: press, drag of the camera rig, fling on release and the click hand-off.
#include <algorithm>

#include "host/input/Input.h"
#include "host/input/TouchInput.h"
#include "host/object/Engine.h"
#include "host/object/Scene.h"
#include "host/object/Transform.h"
#include "host/physics/Physics.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/WorldMapMainScene.h"
#include "maps/tile/DynamicBuildMap.h"
#include "maps/tile/MapOutline.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

using host::Input;
using host::Vector3;

namespace {

// Turns mouse and touch input into rig movement and clicks for the chosen army. HandleClicks opens
// a press through OnClickMouseDown, and HandlePointer then runs the drag and the release.
// mMouseDown is true from press to release, and drag and release do nothing without it.
// mMouseDownTrue says that the press still counts as a click, so the release goes either to the
// army or into a fling. The fling only sets a glide target, which FollowAndGlide carries out.
std::string ActiveSceneName() {
  host::Engine* e = host::Engine::Current();
  auto scene = e ? e->GetActiveScene() : nullptr;
  return scene ? scene->GetName() : std::string();
}

// The war and practice maps share the scene's pointer but take none of its handling.
bool OnOtherMap() {
  const std::string name = ActiveSceneName();
  return name == "WarMap" || name == "PracticeMap";
}

bool TwoFingersMoving() {
  if (host::TouchInput::touchCount() < 2) return false;
  return host::TouchInput::GetTouch(0).phase == host::TouchPhase::Moved ||
         host::TouchInput::GetTouch(1).phase == host::TouchPhase::Moved;
}

}  // namespace

// On false the output is left untouched, so the caller picks the fallback: a press stores zero, a
// drag gives up.
bool WorldMapMainScene::PointerWorld(Vector3& out) const {
  if (host::Object::IsNull(Map2DCamera::Cam)) return false;
  out = Map2DCamera::Cam->ScreenToWorldPoint(Input::mousePosition());
  return true;
}

void WorldMapMainScene::OutlineOff() {
  if (!host::Object::IsNull(lastClickOutline)) lastClickOutline->SetEnabled(false);
  lastClickOutline.reset();
}

void WorldMapMainScene::Stream() {
  if (!host::Object::IsNull(mDynamicBuildMap)) mDynamicBuildMap->DoUpdate();
}

// A cancelled drag calls OnClickMouseUp itself, and a release after it returns early because
// mMouseDown is already false.
void WorldMapMainScene::HandlePointer() {
  if (Input::GetMouseButton(0)) OnClickMouseDrag();
  if (Input::GetMouseButtonUp(0)) OnClickMouseUp();
}

bool WorldMapMainScene::HandleClicks() {
  if (ActiveSceneName() == "WarMap") return false;
  if (!Input::IsDesktop() && host::TouchInput::touchCount() >= 2) {
    OnClickMouseUp();
    return false;
  }
  if (Input::IsDesktop() && Input::GetAxis("Mouse ScrollWheel") != 0) return false;
  if (!Input::GetMouseButtonDown(0)) return false;
  // A press on the UI never reaches OnClickMouseDown, so it does not start a map drag.
  if (KVL::PublicFunction::IsPointerOverGameObject()) {
    OutlineOff();
    return false;
  }
  return OnClickMouseDown();
}

bool WorldMapMainScene::OnClickMouseDown() {
  if (OnOtherMap()) return false;
  host::Transform* rig = Rig();
  if (!rig) return false;
  if (!host::Object::IsNull(mUIMainWorldMapWnd)) mUIMainWorldMapWnd->HidePanels();
  host::RaycastHit under;
  if (host::Physics::Raycast(host::Physics::ScreenPointToRay(*ScenesCamera, Input::mousePosition()),
                             under) &&
      !host::Object::IsNull(under.gameObject)) {
    const std::string& name = under.gameObject->GetName();
    // The first matching prefix ends the search: "Res_12" gets its outline switched on if it has
    // one, while "Tree_3" is left alone.
    for (const char* prefix :
         {"Monster_", "PreciousAlone_", "City_", "World_City", "Res_", "Card_"}) {
      if (!name.starts_with(prefix)) continue;
      if (auto outline = under.gameObject->GetComponent<KVL::Outline1>()) {
        lastClickOutline = outline;
        outline->SetEnabled(true);
      }
      break;
    }
  }
  // Only the glide stops here. CamChoose is kept, so following goes on until the drag passes
  // MoveDownPositionIndex2.
  mFlyMove = false;
  mMouseDownTrue = true;
  mMouseDown = true;
  // Rig and pointer positions at the press are the two anchors from which OnClickMouseDrag
  // computes the whole offset.
  mMouseDownPosition = rig->GetPosition();
  if (!PointerWorld(mMouseDownPositionMore)) mMouseDownPositionMore = {};
  IsMouseDrag = false;
  Module_WorldMapProxy::WorldMapOverMove();
  return true;
}

bool WorldMapMainScene::OnClickMouseDrag() {
  const bool cancel =
      Input::IsDesktop() ? Input::GetAxis("Mouse ScrollWheel") != 0 : TwoFingersMoving();
  if (cancel) {
    // Cleared before the release call, so that a zoom gesture is not passed to the army as a
    // click.
    mMouseDownTrue = false;
    OnClickMouseUp();
    return false;
  }
  if (OnOtherMap() || !mMouseDown) return false;
  host::Transform* rig = Rig();
  Vector3 now;
  if (!rig || !PointerWorld(now)) return false;
  // The offset is taken from the press anchors and not added up call by call. The pointer's y
  // drives the rig's z, and the field of view scales both: at 30 the factor is 2, so a delta.x of
  // 2 with MouseSpeedX 1 gives 4.
  const Vector3 delta = mMouseDownPositionMore - now;
  const float fov = ScenesCamera->fieldOfView / 15;
  rig->SetPosition(Prooftran(mMouseDownPosition +
                             Vector3{delta.x * MouseSpeedX * fov, 0, delta.y * MouseSpeedY * fov}));
  // Measured on the rig after Prooftran, so this is the distance the rig really moved and not that
  // of the pointer.
  const float moved = Vector3::Distance(rig->GetPosition(), mMouseDownPosition);
  // IsMouseDrag stays set until the next press, so coming back within the first threshold does not
  // turn the drag off.
  if (moved > MoveDownPositionIndex1)
    IsMouseDrag = true;
  else if (!IsMouseDrag)
    return false;
  // Past the second threshold the press is no longer a click, and following ends, since
  // FollowAndGlide would otherwise pull the rig back to the army.
  if (moved > MoveDownPositionIndex2) {
    lastClickItemName.clear();
    mMouseDownTrue = false;
    CamChoose = 0;
    if (!host::Object::IsNull(mUIMainWorldMapWnd)) mUIMainWorldMapWnd->HidePanels();
    OutlineOff();
  }
  return true;
}

// Returns false on every path. mMouseDown is cleared first, which makes a second call for the same
// press a no-op.
bool WorldMapMainScene::OnClickMouseUp() {
  if (OnOtherMap() || !mMouseDown) return false;
  mMouseDown = false;
  float ax = Input::GetAxis("Mouse X"), ay = Input::GetAxis("Mouse Y");
  // The vertical bound follows the sign of the horizontal value.
  if (ax < 0) {
    ax = std::max(ax, -MaxMouseX);
    ay = std::max(ay, -MaxMouseY);
  } else {
    ax = std::min(ax, MaxMouseX);
    ay = std::min(ay, MaxMouseY);
  }
  host::Transform* rig = Rig();
  if (!mMouseDownTrue && (ax != 0 || ay != 0) && rig) {
    // Speed left over from earlier damping would otherwise carry into the fling. The target lies
    // opposite to the pointer's motion: an ax of 2 with DampingSpeed 3 aims 6 lower in x.
    // FollowAndGlide treats a target more than 30 away as a cloud flight, which matters when
    // tuning DampingSpeed or the axis limits.
    xVelocity = yVelocity = 0;
    mFlyMove = true;
    mFlyVector3 =
        Prooftran(rig->GetPosition() + Vector3{-ax * DampingSpeed, 0, -ay * DampingSpeed});
  }
  bool result = true;
  if (NowChoose != 0 && mMouseDownTrue) {
    if (auto npc = Army(NowChoose)) {
      if (!host::Object::IsNull(ObjFindWayArrow)) ObjFindWayArrow->SetActive(false);
      lastClickItemName.clear();
      // A false answer from the army suppresses the script call below. Without a click result
      // stays true, so a drag or fling reports too.
      result = npc->GetMouseButtonDown(ScenesCamera);
    }
  }
  mMouseDownTrue = false;
  OutlineOff();
  if (!host::Object::IsNull(mDynamicBuildMap) && result) {
    const Vector3 at = mDynamicBuildMap->TransformPtr()->GetPosition();
    HostQuarnFramework::Runtime::LuaComponent::CallMethod(
        "WorldMapData", "GetRegionIDZZ",
        {at.x, at.z,
         HostQuarnFramework::Runtime::LuaComponent::Arg::FromObject(
             std::static_pointer_cast<host::Object>(mDynamicBuildMap->GetGameObject())),
         CamChoose != 0});
  }
  return false;
}
