// Script surfaces of the battle camera, the battle window, the card effect and two small effects.
#include <utility>

#include "battle/anim/SmallEffects.h"
#include "battle/anim/Sprints.h"
#include "bindings/battle/BattleSceneScriptTypes.h"
#include "bindings/battle/BattleWraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using host::Vector3;
using Cam = BattleCamera;
using CamCb = BattleCamera::Callback;
using CardCb = ShowCard::luacallback;

// The delegate is taken by value and moved on, which spares a second copy of its handlers.
void CamVecDelegate(Cam& c, float time, Vector3 vec, CamCb cb) {
  c.CameraMoveformVec(time, vec, std::move(cb));
}
// The callback is given as text here and passed to the camera unchanged.
void CamVecText(Cam& c, float time, Vector3 vec, const std::string& cb) {
  c.CameraMoveformVec(time, vec, cb);
}
// The callback type is written out because the camera also takes text in that position; a bare {}
// would not say which of the two is meant.
void CamVec(Cam& c, float time, Vector3 vec) {
  c.CameraMoveformVec(time, vec, Cam::Callback{});
}
// Takes its delegate by value and moves it into the camera call, as CamVecDelegate does.
void OnMove(Cam& c, Vector3 vec, CamCb cb) {
  c.OnMove(vec, std::move(cb));
}
void InitCamera(Cam& c, const std::shared_ptr<BattleSceneSys>& sys) {
  c.InitData(sys);
}

// Unwraps the script bytes to the data the window reads.
void WndInitData(UIBattleWnd& w, const host::lua::Bytes& groundinfo) {
  w.InitData(groundinfo.Data());
}
// Takes no instance, since the speed is shared; it is bound below as a static property.
float NowSpeedFloat() {
  return UIBattleWndShared::GetNowSpeedFloat();
}

// Hands the card its script delegate by move, without changing it.
void PlayShowEff(ShowCard& c, CardCb cb) {
  c.PlayShowEff(std::move(cb));
}
// Same handling of the delegate, with a position passed ahead of it.
void PlayShowEffReset(ShowCard& c, Vector3 ver, CardCb cb) {
  c.PlayShowEffReset(ver, std::move(cb));
}

}  // namespace

namespace BattleWraps {

// The name BattleCamera means this function here, so the class is used through Cam.
void BattleCamera(host::lua::Registrar& r) {
  using namespace host::lua;
  // CameraMoveformVec has three forms. The first two take the same number of arguments, so the
  // type of the last one, delegate or text, has to tell them apart; the third has no callback.
  // DelegateCtor lets scripts build the callback type under the name Callback.
  r.Class<Cam>("BattleCamera")
      .Fn<&Cam::GetNowChooseCamera>()
      .Fn<&Cam::SetCameraShake>()
      .Fn<&Cam::CameraMoveformId>()
      .Fn("CameraMoveformVec", Form<&CamVecDelegate>, Form<&CamVecText>, Form<&CamVec>)
      .Fn<&Cam::SetMainTime>()
      .Fn<&Cam::ClearDate>()
      .Fn<&InitCamera>("InitData")
      .Fn<&OnMove>()
      .Field<&Cam::MainVector3>()
      .Field<&Cam::MainTime>()
      .Field<&Cam::StartMove>()
      .Field<&Cam::mCamera>()
      .Field<&Cam::mCameraMoveShow>()
      .Field<&Cam::focusing>()
      .Field<&Cam::xVelocity>()
      .Field<&Cam::ShakeVelocity>()
      .Field<&Cam::MoveType>()
      .Field<&Cam::MouseSpeed>()
      .Field<&Cam::DampingSpeed>()
      .Field<&Cam::min_x>()
      .Field<&Cam::max_x>()
      .Field<&Cam::mFlyVector3>()
      .Field<&Cam::max>()
      .Field<&Cam::maxindex>()
      .DelegateCtor<CamCb>("Callback")
      .End();
}

// The alias W reaches the class, whose name this function hides.
void UIBattleWnd(host::lua::Registrar& r) {
  using namespace host::lua;
  using W = ::UIBattleWnd;
  // GetNowSpeedFloat is a static property despite its name: a script reads it as a value, without
  // call brackets, and cannot assign it because no setter is given. NowSpeed is a static field
  // kept in UIBattleWndShared, though scripts find it on this class.
  r.Class<W>("UIBattleWnd")
      .Fn<&W::ClearExtraDate>()
      .Fn<&W::AddExtraDate>()
      .Fn<&W::GetExtraDate>()
      .Fn<&W::ShowText>()
      .Fn<&W::CloneText>()
      .Fn<&WndInitData>("InitData")
      .Fn<&W::CloneNPC>()
      .Fn<&W::CloneNPCBack>()
      .Fn<&W::ReSave>()
      .Fn<&W::ReBattle>()
      .Fn<&W::SetSpeed>()
      .Fn<&W::SettimeScale>()
      .Fn<&W::GetTimeScale>()
      .Fn<&W::ClearData>()
      .Fn<&W::GetEnergy>()
      .Fn<&W::Setskill>()
      .Fn<&W::SetAuto>()
      .Fn<&W::SetResultUIData>()
      .StaticField<&UIBattleWndShared::NowSpeed>()
      .Field<&W::majorDoorplateOffsetsSelf>()
      .StaticProperty<&NowSpeedFloat>("GetNowSpeedFloat")
      .End();
}

void ShowCard(host::lua::Registrar& r) {
  using namespace host::lua;
  // The leading :: is needed because the enclosing function has the same name as the class.
  r.Class<::ShowCard>("ShowCard")
      .Fn<&PlayShowEff>()
      .Fn<&PlayShowEffReset>()
      .Field<&::ShowCard::oriderpos>()
      .DelegateCtor<CardCb>("luacallback")
      .End();
}

void SprintP(host::lua::Registrar& r) {
  r.Class<::SprintP>("SprintP")
      .Field<&::SprintP::FromVector3>()
      .Field<&::SprintP::ToVector3>()
      .Field<&::SprintP::AddVector3>()
      .Field<&::SprintP::speed>()
      .End();
}

// Registers the type with no members of its own; End still has to be called to finish the
// registration.
void boxBeating(host::lua::Registrar& r) {
  r.Class<::boxBeating>("boxBeating").End();
}

}  // namespace BattleWraps
