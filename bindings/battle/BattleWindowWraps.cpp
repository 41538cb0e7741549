// Script surfaces of the battle camera, the battle window, the card effect and two small effects.
#include "battle/anim/SmallEffects.h"
#include "battle/anim/Sprints.h"
#include "bindings/battle/BattleSceneScriptTypes.h"
#include "bindings/battle/BattleWraps.h"
#include "bindings/core/WrapSupport.h"
#include "host/lua/ClassBuilder.h"

namespace {

using host::Vector3;
using Cam = BattleCamera;
using CamCb = ScriptDelegates::BattleCamera_Callback;
using CardCb = ScriptDelegates::ShowCard_luacallback;

void CamVecDelegate(Cam& c, float time, Vector3 vec, CamCb cb) {
  c.CameraMoveformVec(time, vec, Wraps::ToFunction(cb));
}
void CamVecText(Cam& c, float time, Vector3 vec, const std::string& cb) {
  c.CameraMoveformVec(time, vec, cb);
}
void CamVec(Cam& c, float time, Vector3 vec) {
  c.CameraMoveformVec(time, vec, Cam::Callback{});
}
void OnMove(Cam& c, Vector3 vec, CamCb cb) {
  c.OnMove(vec, Wraps::ToFunction(cb));
}
void InitCamera(Cam& c, const std::shared_ptr<BattleSceneSys>& sys) {
  c.InitData(sys);
}

void WndInitData(UIBattleWnd& w, const host::lua::Bytes& groundinfo) {
  w.InitData(groundinfo.Data());
}
float NowSpeedFloat() {
  return UIBattleWndShared::GetNowSpeedFloat();
}

void PlayShowEff(ShowCard& c, CardCb cb) {
  c.PlayShowEff(Wraps::ToFunction(cb));
}
void PlayShowEffReset(ShowCard& c, Vector3 ver, CardCb cb) {
  c.PlayShowEffReset(ver, Wraps::ToFunction(cb));
}

}  // namespace

namespace BattleWraps {

void BattleCamera(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<Cam>("BattleCamera")
      .Fn<&Cam::GetNowChooseCamera>("GetNowChooseCamera")
      .Fn<&Cam::SetCameraShake>("SetCameraShake")
      .Fn<&Cam::CameraMoveformId>("CameraMoveformId")
      .Fn("CameraMoveformVec", Form<&CamVecDelegate>, Form<&CamVecText>, Form<&CamVec>)
      .Fn<&Cam::SetMainTime>("SetMainTime")
      .Fn<&Cam::ClearDate>("ClearDate")
      .Fn<&InitCamera>("InitData")
      .Fn<&OnMove>("OnMove")
      .Field<&Cam::MainVector3>("MainVector3")
      .Field<&Cam::MainTime>("MainTime")
      .Field<&Cam::StartMove>("StartMove")
      .Field<&Cam::mCamera>("mCamera")
      .Field<&Cam::mCameraMoveShow>("mCameraMoveShow")
      .Field<&Cam::focusing>("focusing")
      .Field<&Cam::xVelocity>("xVelocity")
      .Field<&Cam::ShakeVelocity>("ShakeVelocity")
      .Field<&Cam::MoveType>("MoveType")
      .Field<&Cam::MouseSpeed>("MouseSpeed")
      .Field<&Cam::DampingSpeed>("DampingSpeed")
      .Field<&Cam::min_x>("min_x")
      .Field<&Cam::max_x>("max_x")
      .Field<&Cam::mFlyVector3>("mFlyVector3")
      .Field<&Cam::max>("max")
      .Field<&Cam::maxindex>("maxindex")
      .DelegateCtor<CamCb>("Callback")
      .End();
}

void UIBattleWnd(host::lua::Registrar& r) {
  using namespace host::lua;
  using W = ::UIBattleWnd;
  r.Class<W>("UIBattleWnd")
      .Fn<&W::ClearExtraDate>("ClearExtraDate")
      .Fn<&W::AddExtraDate>("AddExtraDate")
      .Fn<&W::GetExtraDate>("GetExtraDate")
      .Fn<&W::ShowText>("ShowText")
      .Fn<&W::CloneText>("CloneText")
      .Fn<&WndInitData>("InitData")
      .Fn<&W::CloneNPC>("CloneNPC")
      .Fn<&W::CloneNPCBack>("CloneNPCBack")
      .Fn<&W::ReSave>("ReSave")
      .Fn<&W::ReBattle>("ReBattle")
      .Fn<&W::SetSpeed>("SetSpeed")
      .Fn<&W::SettimeScale>("SettimeScale")
      .Fn<&W::GetTimeScale>("GetTimeScale")
      .Fn<&W::ClearData>("ClearData")
      .Fn<&W::GetEnergy>("GetEnergy")
      .Fn<&W::Setskill>("Setskill")
      .Fn<&W::SetAuto>("SetAuto")
      .Fn<&W::SetResultUIData>("SetResultUIData")
      .StaticField<&UIBattleWndShared::NowSpeed>("NowSpeed")
      .Field<&W::majorDoorplateOffsetsSelf>("majorDoorplateOffsetsSelf")
      .StaticProperty<&NowSpeedFloat>("GetNowSpeedFloat")
      .End();
}

void ShowCard(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<::ShowCard>("ShowCard")
      .Fn<&PlayShowEff>("PlayShowEff")
      .Fn<&PlayShowEffReset>("PlayShowEffReset")
      .Field<&::ShowCard::oriderpos>("oriderpos")
      .DelegateCtor<CardCb>("luacallback")
      .End();
}

void SprintP(host::lua::Registrar& r) {
  r.Class<::SprintP>("SprintP")
      .Field<&::SprintP::FromVector3>("FromVector3")
      .Field<&::SprintP::ToVector3>("ToVector3")
      .Field<&::SprintP::AddVector3>("AddVector3")
      .Field<&::SprintP::speed>("speed")
      .End();
}

void boxBeating(host::lua::Registrar& r) {
  r.Class<::boxBeating>("boxBeating").End();
}

}  // namespace BattleWraps
