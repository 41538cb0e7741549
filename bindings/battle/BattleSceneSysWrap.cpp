// Script surface of the battle scene controller and of its queued action record.
#include "bindings/battle/BattleSceneScriptTypes.h"
#include "bindings/battle/BattleWraps.h"
#include "bindings/core/WrapSupport.h"
#include "host/lua/ClassBuilder.h"

namespace {

using S = BattleSceneSys;
using namespace BattleScriptTypes;
using Bytes = host::lua::Bytes;
using host::Vector3;

void InitData(S& s, const std::shared_ptr<UIBattleWnd>& wnd, const Bytes& groundinfo) {
  s.InitData(wnd, groundinfo.Data());
}
void InitPos3(S& s, int32_t id, Vector3 vec, TweenCallback callback) {
  s.InitPos(id, vec, Wraps::ToFunction(callback));
}
void InitPos2(S& s, int32_t id, Vector3 vec) {
  s.InitPos(id, vec, {});
}
void SetMainChange(S& s, const ChangeList* list) {
  s.SetMainChange(list);
}
void SetMoveAction5(S& s, int32_t id, Vector3 v, float time, const std::string& back, int32_t e) {
  s.SetMoveAction(id, v, time, back, e);
}
void SetMoveAction4(S& s, int32_t id, Vector3 v, float time, const std::string& back) {
  s.SetMoveAction(id, v, time, back, 1);
}
// A plain function is taken as well as a delegate: the count alone picks the form.
void CameraVec3(S& s, float time, Vector3 vec, ScriptDelegates::BattleCamera_Callback cb) {
  s.CameraMoveformVec(time, vec, Wraps::ToFunction(cb));
}
void CameraVec2(S& s, float time, Vector3 vec) {
  s.CameraMoveformVec(time, vec, {});
}
// Instance members for scripts, though they answer from the driver alone.
Bytes BattleBytes(S&) {
  return Bytes(S::GetBattleBytes());
}
Bytes BattleReport(S&) {
  return Bytes(S::GetBattleReport());
}
void SaveReport(S&, int64_t id) {
  S::SaveReport(id);
}
float MoveTime(S&, Vector3 from, Vector3 to) {
  return S::GetMoveTimeFromTo(from, to);
}
std::shared_ptr<UIBattleWnd> Window(S& s) {
  return s.mUIBattleWnd.lock();
}
void SetWindow(S& s, std::shared_ptr<UIBattleWnd> w) {
  s.mUIBattleWnd = w;
}
std::shared_ptr<S> Running() {
  return S::Current();
}
void SetRunning(std::shared_ptr<S> s) {
  S::pBattleSceneSys = s;
}

}  // namespace

namespace BattleWraps {

void BattleSceneSys(host::lua::Registrar& r) {
  using namespace host::lua;
  using host::lua::BytesAsString;
  r.Class<S>("BattleSceneSys")
      .Fn<&S::RoleAddAnimation>("RoleAddAnimation")
      .Fn<&S::BuildStartRole>("BuildStartRole")
      .Fn<&S::BuildStartEffect>("BuildStartEffect")
      .Fn<&S::BuildEndRole>("BuildEndRole")
      .Fn<&S::BuildEndEffect>("BuildEndEffect")
      .Fn<&S::GetResourceRole>("GetResourceRole")
      .Fn<&S::GetResourceEffect>("GetResourceEffect")
      .Fn<&S::AddResourceRole>("AddResourceRole")
      .Fn<&S::AddResourceEffect>("AddResourceEffect")
      .Fn<&S::BuildResourceEffect>("BuildResourceEffect")
      .Fn<&S::SetisInAction>("SetisInAction")
      .Fn<&S::DoClear>("DoClear")
      .Fn<&S::Getmonster>("Getmonster")
      .Fn<&S::GetHeroId>("GetHeroId")
      .Fn<&InitData>("InitData")
      .Fn<&S::LoadOver>("LoadOver")
      .Fn<&S::OpenBattle>("OpenBattle")
      .Fn<&S::TagIsMonster>("TagIsMonster")
      .Fn<&S::TagIsAwake>("TagIsAwake")
      .Fn<&S::BGLoadOver>("BGLoadOver")
      .Fn<&S::DoInitData>("DoInitData")
      .Fn<&S::CameraStartMoveOver>("CameraStartMoveOver")
      .Fn<&S::GetNextAction>("GetNextAction")
      .Fn<&S::GetTlement>("GetTlement")
      .Fn<&S::Settlement>("Settlement")
      .Fn<&S::SetXMLData>("SetXMLData")
      .Fn<&S::FlyWorld>("FlyWorld")
      .Fn<&S::ChangeHP>("ChangeHP")
      .Fn<&S::ShowHPChange>("ShowHPChange")
      .Fn<&S::ShowSoldierChange>("ShowSoldierChange")
      .Fn<&S::Do_Hit>("Do_Hit")
      .Fn<&S::GetHitAll>("GetHitAll")
      .Fn<&S::WatchOver>("WatchOver")
      .Fn<&S::GetHitOne>("GetHitOne")
      .Fn<&S::ShowReport>("ShowReport")
      .Fn<&S::AddNilHitAction>("AddNilHitAction")
      .Fn<&S::AddOtherAction>("AddOtherAction")
      .Fn<&S::HitAction1>("HitAction1")
      .Fn<&S::HitAction2>("HitAction2")
      .Fn<&SetMainChange>("SetMainChange")
      .Fn<&S::SetChange6>("SetChange6")
      .Fn<&S::SetChange7>("SetChange7")
      .Fn<&S::DoStartAtkExById>("DoStartAtkExById")
      .Fn<&S::DoAddEffect>("DoAddEffect")
      .Fn<&S::DoRemoveEffect>("DoRemoveEffect")
      .Fn<&S::SetBowEffectAll>("SetBowEffectAll")
      .Fn<&S::ReInitRanksPosition>("ReInitRanksPosition")
      .Fn<&S::SetRanksSorting>("SetRanksSorting")
      .Fn("InitPos", Form<&InitPos3>, Form<&InitPos2>)
      .Fn<&S::GetVector3byRanks>("GetVector3byRanks")
      .Fn<&S::GetVector3byNowPos>("GetVector3byNowPos")
      .Fn<&MoveTime>("GetMoveTimeFromTo")
      .Fn<&S::GetMoveTimeFromToByHitid>("GetMoveTimeFromToByHitid")
      .Fn<&S::GetHitData>("GetHitData")
      .Fn<&S::GetSoldierNum>("GetSoldierNum")
      .Fn<&S::SetMaxNumber>("SetMaxNumber")
      .Fn<&S::SetXSpacing>("SetXSpacing")
      .Fn<&S::SetAllAnimAction>("SetAllAnimAction")
      .Fn<&S::SetAnimAction>("SetAnimAction")
      .Fn("SetMoveAction", Form<&SetMoveAction5>, Form<&SetMoveAction4>)
      .Fn<&S::GetHeroIdByPos>("GetHeroIdByPos")
      .Fn<&S::CameraMoveformId>("CameraMoveformId")
      .Fn("CameraMoveformVec", Form<&CameraVec3>, Form<&CameraVec2>)
      .Fn<&BattleBytes, BytesAsString>("GetBattleBytes")
      .Fn<&BattleReport, BytesAsString>("GetBattleReport")
      .Fn<&SaveReport>("SaveReport")
      .StaticField<&BattleSceneSysShared::BattleLog>("BattleLog")
      .StaticField<&BattleSceneSysShared::BattleLog1>("BattleLog1")
      .StaticProperty<&Running, &SetRunning>("pBattleSceneSys")
      .Field<&S::mGameObjectMap>("mGameObjectMap")
      .Field<&S::mBiuBiuBiu>("mBiuBiuBiu")
      .Field<&S::mDuangDuangDuang>("mDuangDuangDuang")
      .Property<&Window, &SetWindow>("mUIBattleWnd")
      .Field<&S::mBattleCamera>("mBattleCamera")
      .Field<&S::mBattleLoading>("mBattleLoading")
      .Field<&S::MaxNum>("MaxNum")
      .Field<&S::ResourceRole>("ResourceRole")
      .Field<&S::ResourceEffect>("ResourceEffect")
      .Field<&S::addx>("addx")
      .Field<&S::addxx>("addxx")
      .Field<&S::majorDoorplateOffsetsSelf>("majorDoorplateOffsetsSelf")
      .StaticField<&S::isRePlayer>("isRePlayer")
      .Field<&S::NPCDic>("NPCDic")
      .Field<&S::PlayerUIList>("PlayerUIList")
      .Field<&S::ActionOverDic>("ActionOverDic")
      .Field<&S::NPCSelfList>("NPCSelfList")
      .Field<&S::NPCOtherList>("NPCOtherList")
      .Field<&S::mBattleMainList>("mBattleMainList")
      .Field<&S::herohp>("herohp")
      .Field<&S::index>("index")
      .Field<&S::EffectChain>("EffectChain")
      .Field<&S::isRead>("isRead")
      .Property<&S::ScenesCamera>("ScenesCamera")
      .Property<&S::GetIsRePlayer>("GetIsRePlayer")
      .Property<&S::GetMainBattle>("GetMainBattle")
      .Property<&S::BattleGetHitFront>("BattleGetHitFront")
      .Property<&S::BattleGetHit>("BattleGetHit")
      .Property<&S::BattleGetHitAfter>("BattleGetHitAfter")
      .End();
}

void BattleClass(host::lua::Registrar& r) {
  using namespace host::lua;
  using B = BattleSceneSysShared::BattleClass;
  r.Class<B>("BattleClass")
      .Ctor(New<>)
      .Field<&B::atkid>("atkid")
      .Field<&B::saveindex>("saveindex")
      .Field<&B::hitid>("hitid")
      .Field<&B::watchid>("watchid")
      .Field<&B::skill>("skill")
      .Field<&B::IsSing>("IsSing")
      .Field<&B::rankstypes>("rankstypes")
      .Field<&B::ChangeListDBuffFirst>("ChangeListDBuffFirst")
      .Field<&B::ChangeListDBuffFirsts>("ChangeListDBuffFirsts")
      .Field<&B::ChangeList2>("ChangeList2")
      .Field<&B::ChangeList3>("ChangeList3")
      .Field<&B::ChangeList4>("ChangeList4")
      .Field<&B::ChangeList5>("ChangeList5")
      .Field<&B::ChangeList6>("ChangeList6")
      .Field<&B::ChangeList7>("ChangeList7")
      .Field<&B::ChangeList7List>("ChangeList7List")
      .End();
}

}  // namespace BattleWraps
