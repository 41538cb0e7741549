// Script surface of the battle scene controller and of its queued action record.
#include "bindings/battle/BattleSceneScriptTypes.h"
#include "bindings/battle/BattleWraps.h"
#include "bindings/core/WrapSupport.h"
#include "host/lua/ClassBuilder.h"

namespace battle_scene_sys_wrap_local {
namespace {

using S = BattleSceneSys;
using namespace BattleScriptTypes;
using Bytes = host::lua::Bytes;
using host::Vector3;

// Unwraps the script's byte argument, as the controller takes the underlying data and not the
// Lua-side type.
void InitData(S& s, const std::shared_ptr<UIBattleWnd>& wnd, const Bytes& groundinfo) {
  s.InitData(wnd, groundinfo.Data());
}
// This and InitPos2 are registered together as InitPos; the callback is converted from the script
// delegate to a plain callable.
void InitPos3(S& s, int32_t id, Vector3 vec, const ScriptDelegates::TweenCallback& callback) {
  s.InitPos(id, vec, Wraps::ToFunction(callback));
}
// The form without a callback passes an empty callable to the same method.
void InitPos2(S& s, int32_t id, Vector3 vec) {
  s.InitPos(id, vec, {});
}
// The list comes as a pointer and is handed on as it is, so a null reaches the controller as null.
void SetMainChange(S& s, const ChangeList* list) {
  s.SetMainChange(list);
}
// All five arguments are given here; SetMoveAction4 covers calls that leave out the last.
void SetMoveAction5(S& s, int32_t id, Vector3 v, float time, const std::string& back, int32_t e) {
  s.SetMoveAction(id, v, time, back, e);
}
// Supplies 1 for the omitted last argument: SetMoveAction(7, v, 0.5, "x") does the same as
// SetMoveAction(7, v, 0.5, "x", 1). Changing the constant changes what the shorter script calls
// do.
void SetMoveAction4(S& s, int32_t id, Vector3 v, float time, const std::string& back) {
  s.SetMoveAction(id, v, time, back, 1);
}
// A plain function is taken as well as a delegate: the count alone picks the form.
void CameraVec3(S& s, float time, Vector3 vec, const BattleCamera::Callback& cb) {
  s.CameraMoveformVec(time, vec, Wraps::ToFunction(cb));
}
// The two-argument form, which moves the camera with an empty callback.
void CameraVec2(S& s, float time, Vector3 vec) {
  s.CameraMoveformVec(time, vec, {});
}
// Instance members for scripts, though they answer from the driver alone.
Bytes BattleBytes(S&) {
  return Bytes(S::GetBattleBytes());
}
// The instance parameter is there so that the function registers as a member called on an object;
// its value is not used. The static result is wrapped as Bytes for the trip to Lua.
Bytes BattleReport(S&) {
  return Bytes(S::GetBattleReport());
}
void SaveReport(S&, int64_t id) {
  S::SaveReport(id);
}
// Registered as GetMoveTimeFromTo. The answer depends on the two points given, not on the
// instance.
float MoveTime(S&, Vector3 from, Vector3 to) {
  return S::GetMoveTimeFromTo(from, to);
}
// The controller holds its window weakly, so this gives null once the window has been destroyed. A
// non-null result keeps the window alive for as long as the caller holds it.
std::shared_ptr<UIBattleWnd> Window(S& s) {
  return s.mUIBattleWnd.lock();
}
// Stores a weak reference, which does not keep the window alive: something else has to own it.
// Assigning null clears the link.
void SetWindow(S& s, const std::shared_ptr<UIBattleWnd>& w) {
  s.mUIBattleWnd = w;
}
// Reading goes through Current(), while SetRunning writes the static pBattleSceneSys; the two are
// joined below as one static property of that name.
std::shared_ptr<S> Running() {
  return S::Current();
}
// Replaces the running controller for all users of the static, not for one instance; null is
// passed on as well.
void SetRunning(const std::shared_ptr<S>& s) {
  S::pBattleSceneSys = s;
}

}  // namespace
}  // namespace battle_scene_sys_wrap_local

namespace BattleWraps {

// Inside this namespace the plain name BattleSceneSys means this function, which hides the class,
// so the class is reached through the alias S. Unqualified names such as InitData and
// SetMainChange pick the wrappers above, and those with S:: bind the class's own methods directly.
void BattleSceneSys(host::lua::Registrar& r) {
  using namespace battle_scene_sys_wrap_local;
  using namespace host::lua;
  using host::lua::BytesAsString;
  // A wrapper whose name differs from the script's passes the script name as text, as MoveTime
  // does. Forms grouped under one name differ in argument count: InitPos takes three or two,
  // SetMoveAction five or four. The two byte getters carry BytesAsString, so their result reaches
  // Lua as a string. Properties given a single accessor, such as ScenesCamera, have no setter. No
  // constructor is registered for this class.
  r.Class<S>("BattleSceneSys")
      .Fn<&S::RoleAddAnimation>()
      .Fn<&S::BuildStartRole>()
      .Fn<&S::BuildStartEffect>()
      .Fn<&S::BuildEndRole>()
      .Fn<&S::BuildEndEffect>()
      .Fn<&S::GetResourceRole>()
      .Fn<&S::GetResourceEffect>()
      .Fn<&S::AddResourceRole>()
      .Fn<&S::AddResourceEffect>()
      .Fn<&S::BuildResourceEffect>()
      .Fn<&S::SetisInAction>()
      .Fn<&S::DoClear>()
      .Fn<&S::Getmonster>()
      .Fn<&S::GetHeroId>()
      .Fn<&InitData>()
      .Fn<&S::LoadOver>()
      .Fn<&S::OpenBattle>()
      .Fn<&S::TagIsMonster>()
      .Fn<&S::TagIsAwake>()
      .Fn<&S::BGLoadOver>()
      .Fn<&S::DoInitData>()
      .Fn<&S::CameraStartMoveOver>()
      .Fn<&S::GetNextAction>()
      .Fn<&S::GetTlement>()
      .Fn<&S::Settlement>()
      .Fn<&S::SetXMLData>()
      .Fn<&S::FlyWorld>()
      .Fn<&S::ChangeHP>()
      .Fn<&S::ShowHPChange>()
      .Fn<&S::ShowSoldierChange>()
      .Fn<&S::Do_Hit>()
      .Fn<&S::GetHitAll>()
      .Fn<&S::WatchOver>()
      .Fn<&S::GetHitOne>()
      .Fn<&S::ShowReport>()
      .Fn<&S::AddNilHitAction>()
      .Fn<&S::AddOtherAction>()
      .Fn<&S::HitAction1>()
      .Fn<&S::HitAction2>()
      .Fn<&SetMainChange>()
      .Fn<&S::SetChange6>()
      .Fn<&S::SetChange7>()
      .Fn<&S::DoStartAtkExById>()
      .Fn<&S::DoAddEffect>()
      .Fn<&S::DoRemoveEffect>()
      .Fn<&S::SetBowEffectAll>()
      .Fn<&S::ReInitRanksPosition>()
      .Fn<&S::SetRanksSorting>()
      .Fn("InitPos", Form<&InitPos3>, Form<&InitPos2>)
      .Fn<&S::GetVector3byRanks>()
      .Fn<&S::GetVector3byNowPos>()
      .Fn<&MoveTime>("GetMoveTimeFromTo")
      .Fn<&S::GetMoveTimeFromToByHitid>()
      .Fn<&S::GetHitData>()
      .Fn<&S::GetSoldierNum>()
      .Fn<&S::SetMaxNumber>()
      .Fn<&S::SetXSpacing>()
      .Fn<&S::SetAllAnimAction>()
      .Fn<&S::SetAnimAction>()
      .Fn("SetMoveAction", Form<&SetMoveAction5>, Form<&SetMoveAction4>)
      .Fn<&S::GetHeroIdByPos>()
      .Fn<&S::CameraMoveformId>()
      .Fn("CameraMoveformVec", Form<&CameraVec3>, Form<&CameraVec2>)
      .Fn<&BattleBytes, BytesAsString>("GetBattleBytes")
      .Fn<&BattleReport, BytesAsString>("GetBattleReport")
      .Fn<&SaveReport>()
      .StaticField<&BattleSceneSysShared::BattleLog>()
      .StaticField<&BattleSceneSysShared::BattleLog1>()
      .StaticProperty<&Running, &SetRunning>("pBattleSceneSys")
      .Field<&S::mGameObjectMap>()
      .Field<&S::mBiuBiuBiu>()
      .Field<&S::mDuangDuangDuang>()
      .Property<&Window, &SetWindow>("mUIBattleWnd")
      .Field<&S::mBattleCamera>()
      .Field<&S::mBattleLoading>()
      .Field<&S::MaxNum>()
      .Field<&S::ResourceRole>()
      .Field<&S::ResourceEffect>()
      .Field<&S::addx>()
      .Field<&S::addxx>()
      .Field<&S::majorDoorplateOffsetsSelf>()
      .StaticField<&S::isRePlayer>()
      .Field<&S::NPCDic>()
      .Field<&S::PlayerUIList>()
      .Field<&S::ActionOverDic>()
      .Field<&S::NPCSelfList>()
      .Field<&S::NPCOtherList>()
      .Field<&S::mBattleMainList>()
      .Field<&S::herohp>()
      .Field<&S::index>()
      .Field<&S::EffectChain>()
      .Field<&S::isRead>()
      .Property<&S::ScenesCamera>()
      .Property<&S::GetIsRePlayer>()
      .Property<&S::GetMainBattle>()
      .Property<&S::BattleGetHitFront>()
      .Property<&S::BattleGetHit>()
      .Property<&S::BattleGetHitAfter>()
      .End();
}

// The record is a nested type of BattleSceneSysShared but is bound under its short name; the slot
// table lists it as BattleSceneSys.BattleClass.
void BattleClass(host::lua::Registrar& r) {
  using namespace battle_scene_sys_wrap_local;
  using namespace host::lua;
  using B = BattleSceneSysShared::BattleClass;
  // Unlike the controller, the record gets a constructor without arguments, so a script can create
  // one and fill its fields before handing it over.
  r.Class<B>("BattleClass")
      .Ctor(New<>)
      .Field<&B::atkid>()
      .Field<&B::saveindex>()
      .Field<&B::hitid>()
      .Field<&B::watchid>()
      .Field<&B::skill>()
      .Field<&B::IsSing>()
      .Field<&B::rankstypes>()
      .Field<&B::ChangeListDBuffFirst>()
      .Field<&B::ChangeListDBuffFirsts>()
      .Field<&B::ChangeList2>()
      .Field<&B::ChangeList3>()
      .Field<&B::ChangeList4>()
      .Field<&B::ChangeList5>()
      .Field<&B::ChangeList6>()
      .Field<&B::ChangeList7>()
      .Field<&B::ChangeList7List>()
      .End();
}

}  // namespace BattleWraps
