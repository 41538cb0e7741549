// Cached report functions of the world map; a missing function makes its call do nothing.
#include "maps/Module_WorldMapProxy.h"

#include "maps/WorldMapMainScene.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace {

// Passes own-army move reports to script functions held in static references. DoStart looks them
// up once a script state exists, and Clear drops them so that a later DoStart fetches them again.
// Most reports call through at once; the end of a move only raises a flag on the world map scene,
// and Do_ReqMoveSelfVecEnd makes the script call.
template <class... A>
void CallIfSet(const Module_WorldMapProxy::Ref& fn, const A&... args) {
  if (fn.IsValid()) fn.Call(args...);
}

}  // namespace

void Module_WorldMapProxy::Clear() {
  // Reset together with the references: left set, it would make the next DoStart return early and
  // the reports would stay silent.
  isinit = false;
  for (Ref* r : {&sReqMoveSelfVecStart, &sReqMoveSelfVecDo, &sReqMoveSelfVecEnd,
                 &sUpdataMoveSelfVec, &sMoveHeadOver, &sWorldMapOverMove})
    *r = Ref();
}

void Module_WorldMapProxy::DoStart() {
  if (isinit) return;
  LuaComponent* lua = LuaComponent::Current();
  if (!lua || !lua->GetStata()) return;  // no script state yet: try again at the next start
  sReqMoveSelfVecStart = lua->GetFunction("Module_WorldMapProxy.ReqMoveSelfVecStart");
  sReqMoveSelfVecDo = lua->GetFunction("Module_WorldMapProxy.ReqMoveSelfVecDo");
  sReqMoveSelfVecEnd = lua->GetFunction("Module_WorldMapProxy.ReqMoveSelfVecEnd");
  sUpdataMoveSelfVec = lua->GetFunction("Module_WorldMapProxy.UpdataMoveSelfVec");
  sMoveHeadOver = lua->GetFunction("UIWorldMapWnd.MoveHeadOver");
  sWorldMapOverMove = lua->GetFunction("Module_WarMapProxy.WorldMapOverMove");
  // Set even when a lookup found no function, so a missing one is not looked up again until Clear.
  isinit = true;
}

void Module_WorldMapProxy::ReqMoveSelfVecStart() {
  CallIfSet(sReqMoveSelfVecStart);
}

void Module_WorldMapProxy::ReqMoveSelfVecDo(int a1, double a2, double a3, double a4, double a5,
                                            double a6) {
  CallIfSet(sReqMoveSelfVecDo, a1, a2, a3, a4, a5, a6);
}

void Module_WorldMapProxy::ReqMoveSelfVecEnd() {
  WorldMapMainScene::Do_ReqMoveSelfVecEndSign = 1;
}

void Module_WorldMapProxy::Do_ReqMoveSelfVecEnd() {
  CallIfSet(sReqMoveSelfVecEnd);
}

void Module_WorldMapProxy::UpdataMoveSelfVec(int a1, double a2, double a3, double a4, double a5,
                                             double a6) {
  CallIfSet(sUpdataMoveSelfVec, a1, a2, a3, a4, a5, a6);
}

void Module_WorldMapProxy::WorldMapOverMove() {
  CallIfSet(sWorldMapOverMove);
}

void Module_WorldMapProxy::MoveHeadOver() {
  CallIfSet(sMoveHeadOver);
}
