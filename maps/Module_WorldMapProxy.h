// The script functions through which the world map reports own-army moves, looked up once per
// script start.
#pragma once

#include "script/LuaFunctionRef.h"

class Module_WorldMapProxy {
 public:
  using Ref = HostQuarnFramework::Runtime::LuaFunctionRef;
  static inline bool isinit = false;
  static inline Ref sReqMoveSelfVecStart, sReqMoveSelfVecDo, sReqMoveSelfVecEnd, sUpdataMoveSelfVec,
      sMoveHeadOver, sWorldMapOverMove;

  static void Clear();
  // Fetches the six functions from the current script state, once per script start.
  static void DoStart();

  static void ReqMoveSelfVecStart();
  static void ReqMoveSelfVecDo(int a1, double a2, double a3, double a4, double a5, double a6);
  // Arms the deferred end; the world map scene sends it about a second later.
  static void ReqMoveSelfVecEnd();
  static void Do_ReqMoveSelfVecEnd();
  static void UpdataMoveSelfVec(int a1, double a2, double a3, double a4, double a5, double a6);
  static void WorldMapOverMove();
  static void MoveHeadOver();
};
