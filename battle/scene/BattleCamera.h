// The battle's camera rig: field of view for the screen, sideways moves with an arrival
// callback, following a troop and shaking; and the parallax of background layers.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/lua/Delegate.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"

class BattleSceneSys;

class BattleCamera : public host::ScriptComponent {
  HOST_CLASS(BattleCamera, host::ScriptComponent, "BattleCamera")

 public:
  struct CallbackTag;
  using Callback = host::lua::Delegate<CallbackTag, void()>;

  std::weak_ptr<BattleSceneSys> mBattleSceneSys;
  host::Vector3 MainVector3;
  float MainTime = 0;
  bool StartMove = false;
  bool hasInitData = false;
  std::shared_ptr<host::Camera> mCamera;
  std::shared_ptr<host::Camera> mCameraMoveShow;
  int32_t focusing = -99;
  Callback mCallback;
  float xVelocity = 0;
  float ShakeVelocity = 0;
  float ShakeTime = 0;
  bool MoveType = true;
  float MouseSpeed = 0.1f;
  float DampingSpeed = 1;
  int32_t min_x = -9;
  int32_t max_x = 9;
  float xVelocity1 = 0;
  float yVelocity1 = 0;
  bool mFlyMove = false;
  host::Vector3 mFlyVector3;
  bool mMouseDown = false;
  int32_t max = 80;
  int32_t maxindex = 10;
  host::Vector3 Startvector3;

  std::shared_ptr<host::Camera> GetNowChooseCamera() const;
  void InitData(const std::shared_ptr<BattleSceneSys>& scene);
  void ClearDate();
  void CameraMoveformVec(float time, host::Vector3 point, Callback callback);
  void CameraMoveformVec(float time, host::Vector3 point, const std::string& callbackName);
  void CameraMoveformId(int32_t position);
  void OnMove(host::Vector3 point, Callback callback);
  void SetMainTime(float time) { MainTime = time; }
  void SetCameraShake(float seconds) { ShakeTime = seconds; }
  // The per-frame work with dt seconds of scaled time.
  void Step(float dt);

  static void DeclareFields(host::FieldBuilder<BattleCamera>& f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void FitFieldOfView();
  // The followed troop's moving object's point; false when there is none to follow.
  bool FollowPoint(int32_t position, host::Vector3& point);
};

// Moves a background layer with the camera for a parallax effect.
class BattleBGMove : public host::ScriptComponent {
  HOST_CLASS(BattleBGMove, host::ScriptComponent, "BattleBGMove")

 public:
  std::weak_ptr<BattleSceneSys> mBattleSceneSys;
  float speed = 0;
  static void DeclareFields(host::FieldBuilder<BattleBGMove>& f);

 protected:
  void Update() override;
};
