// Overview map window of the world map: the zoomable map picture, army markers that follow
// the armies, and the jumps of the world map camera.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/Text.h"

class WorldBigMapUI : public host::ScriptComponent {
  HOST_CLASS(WorldBigMapUI, host::ScriptComponent, "WorldBigMapUI")

 public:
  using RectPtr = std::shared_ptr<host::RectTransform>;

  struct SelfTransform {
    int32_t Teamid = 0;
    RectPtr uiobj, uiBiu;
    std::shared_ptr<host::Text> uiRankNum;
    std::shared_ptr<host::Transform> mapobj;
  };

  host::Vector2 GetPositionFormUI(float x, float z) const;
  host::Vector3 GetPositionFormMap(host::Vector2 v) const;
  float GetRatioX() const { return MapUIVector2.x / MapSceneVector2.x; }
  float GetRatioY() const { return MapUIVector2.y / MapSceneVector2.y; }

  void InitOpen();
  void MoveMap(float x, float y, bool bol);
  void SetObjGo(bool bol);
  void SetObjCity(bool bol);
  void AddTransForm(const std::shared_ptr<host::GameObject>& ui, int64_t uid, int64_t team);
  void SetNowChooseRanks(int32_t rankid);
  // Taps on the map or a city: the "Go" marker moves under the pointer and the scripts hear the
  // scene point.
  void WantDoBtnOnWorldMap();
  void WantDoBtnOnCity(int32_t city);
  void DoBtnOnWorldMap(bool bol, float x, float z);
  void SetmFlyVector3(host::Vector3 vec);
  void SetPathfinding(host::Vector3 mObjGoVec);
  void DOMove(const std::shared_ptr<host::Transform>& obj,
              const std::shared_ptr<host::Transform>& to, float time, const std::string& Callback);

  // One zoom step in (true) or out; also run by the window itself while it zooms by itself.
  void SetCamPos(bool isEnl, bool first = false);
  static bool IsEnlarge(host::Vector2 oP1, host::Vector2 oP2, host::Vector2 nP1, host::Vector2 nP2);
  void UpdataRect();
  void UpDatamSelfTransformList();
  // Ends the glide of the scroll view that holds the content (its grandparent).
  void StopMovementIE();
  void StopMovementObject(const std::shared_ptr<host::GameObject>&) { StopMovementIE(); }

  host::Vector2 oldPosition1, oldPosition2;
  host::Vector2 mOutMapUIVector2{2048, 1024};
  float mMaxOutMap = 1024;
  float mOutMapLine = 512;
  host::Vector2 MapUIVector2{2765.208f, 1382.604f};
  host::Vector2 pMainVector2;
  host::Vector2 MapSceneVector2{800, 400};
  float Coefficient = 0;
  int32_t AtMoveIndex = 0;
  RectPtr mScrollView, mRectContent, mRectMap, mRectMapS, mCityList, mObjGo, mObjCity, Move;
  // Shared, so a script can hold the value it read and hand it back.
  std::shared_ptr<SelfTransform> nowchoose;
  std::vector<SelfTransform> mSelfTransformList;

 protected:
  void Update() override;

 private:
  void FindParts();
  // Moves the "Go" marker under the pointer; false when the map canvas cannot be hit.
  bool GoUnderPointer();
  void PinchOrRange();
  void SetAlpha(const RectPtr& r, float alpha);
};
