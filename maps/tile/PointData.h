// One point of a map's "Logic" layer: its id, owner colour and marker requests, applied once a
// frame by the map scene.
#pragma once

#include <cstdint>
#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"

class PointData : public host::ScriptComponent {
  HOST_CLASS(PointData, host::ScriptComponent, "PointData")

 public:
  int32_t id = 0;
  int32_t colortype = 0;
  int32_t pointtype = 0;
  bool SetColorGreen = false, SetColorBlue = false, SetColorRed = false, SetColorNo = false;
  bool Biubiubiu = false;
  bool SetDefendMain = false, SetDefend = false, SetSafe = false, SetFortMain = false,
       SetFort = false, SetBattle = false;
  using TranPtr = std::shared_ptr<host::Transform>;
  TranPtr DefendMain, Defend, Safe, FortMain, Fort, Battle;
  TranPtr DefendMain_, Defend_, Safe_, FortMain_, Fort_, Battle_;

  // At most one colour change a frame; reports it to the window script.
  void DoUpdate();
  // Shows the markers whose flags are set and hides the rest, then clears the flags.
  void SetData();
  void Clear();

  static void DeclareFields(host::FieldBuilder<PointData>& f);
  static void Register();

 private:
  void ClearColourRequests() { SetColorGreen = SetColorBlue = SetColorRed = SetColorNo = false; }
  void ClearMarkerFlags() {
    SetDefendMain = SetDefend = SetSafe = SetFortMain = SetFort = SetBattle = false;
  }
  void Report(int32_t colour);
};
