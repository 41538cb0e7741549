// One point of a map's "Logic" layer: its id, owner colour and marker requests.
#pragma once

#include <cstdint>
#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/object/Transform.h"

class PointData : public host::ScriptComponent {
  KVL_HOST_TYPE("PointData")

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

  static void DeclareFields(host::FieldBuilder<PointData>& f);
  static void Register();
};
