// Script surface of the battle driver and of the two records it keeps for scripts.
#include "bindings/battle/BattleScriptTypes.h"
#include "bindings/battle/BattleWraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using C = InterCmdCtrl;
using namespace BattleScriptTypes;
using Bytes = host::lua::Bytes;

// A list argument that the driver fills in place and that comes back to the script as itself.
ActionList& Filled(const std::shared_ptr<ActionList>& list) {
  if (!list) throw host::lua::ScriptError("argument #1 is nil");
  return *list;
}

std::shared_ptr<battle::report::groundinfo> Groundinfo1(const Bytes& groundinfo) {
  return C::mGetGroundinfo(groundinfo, false);
}
std::shared_ptr<battle::report::attack> NextAction(std::shared_ptr<ActionList>& list) {
  return C::mGetNextAction(Filled(list));
}
void ReportNextAction(std::shared_ptr<ActionList>& list, int64_t id) {
  C::ShowReportNextAction(Filled(list), id);
}
void TextChange5(const std::shared_ptr<C::BattleClass>& action, const ChangeList& changes,
                 const C::ChangeDic& dic, C::HeroHpMap& herohp, const std::string& callfun) {
  C::DoTextChange(action, changes, dic, herohp, callfun, false);
}
int32_t HeroTagOf(int32_t tag, C::HeroTag herotag) {
  return C::GetHeroTagIsMonsterOrIsAwake(tag, static_cast<int32_t>(herotag));
}

// The driver's containers are read live and written as copies of what the script gives.
template <auto P>
auto& StaticRef() {
  return *P;
}
template <auto P>
void StaticAssign(const std::remove_reference_t<decltype(*P)>& v) {
  *P = v;
}

}  // namespace

namespace BattleWraps {

void InterCmdCtrl(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<C>("InterCmdCtrl")
      .Fn<&C::SaveReport>("SaveReport")
      .Fn<&C::JumpBattle>("JumpBattle")
      .Fn<&C::mSetskill>("mSetskill")
      .Fn<&C::mSetmanual>("mSetmanual")
      .Fn("mGetGroundinfo", Form<&C::mGetGroundinfo>, Form<&Groundinfo1>)
      .Fn<&NextAction>("mGetNextAction")
      .Fn<&C::GetBattleBytes>("GetBattleBytes")
      .Fn<&C::GetBattleByReport>("GetBattleByReport")
      .Fn<&C::mClear>("mClear")
      .Fn<&C::GetChangeById>("GetChangeById")
      .Fn<&C::GetInterCmdText>("GetInterCmdText")
      .Fn<&C::DoTextChangeError>("DoTextChangeError")
      .Fn("DoTextChange", Form<&C::DoTextChange>, Form<&TextChange5>)
      .Fn<&C::GetHidByPosid>("GetHidByPosid")
      .Fn<&C::ShowReportGroundinfo>("ShowReportGroundinfo")
      .Fn<&ReportNextAction>("ShowReportNextAction")
      .Fn<&HeroTagOf>("GetHeroTagIsMonsterOrIsAwake")
      .Fn<&C::Getmonster>("Getmonster")
      .Fn<&C::GetGroundinfoOneData>("GetGroundinfoOneData")
      .Fn<&C::NewBattleChange>("NewBattleChange")
      .Fn<&C::ChangeBattleChange>("ChangeBattleChange")
      .Fn<&C::Newlistchange>("Newlistchange")
      .StaticField<&C::IsAtk>("IsAtk")
      .StaticProperty<&StaticRef<&C::pBattleAllReportDataDic>,
                      &StaticAssign<&C::pBattleAllReportDataDic>>("pBattleAllReportDataDic")
      .StaticField<&C::mBattleSaveGroundinfo>("mBattleSaveGroundinfo")
      .StaticProperty<&StaticRef<&C::mBattleSaveList>, &StaticAssign<&C::mBattleSaveList>>(
          "mBattleSaveList")
      .StaticProperty<&StaticRef<&C::mBattleChangeDic>, &StaticAssign<&C::mBattleChangeDic>>(
          "mBattleChangeDic")
      .StaticField<&C::mBattleOverDate>("mBattleOverDate")
      .StaticField<&C::mBattleExtraDate>("mBattleExtraDate")
      .StaticField<&C::pBattleBytes>("pBattleBytes")
      .StaticField<&C::pBattleReport>("pBattleReport")
      .StaticProperty<&StaticRef<&C::pSelfSkillDic>, &StaticAssign<&C::pSelfSkillDic>>(
          "pSelfSkillDic")
      .StaticField<&C::sChangeDataElem>("sChangeDataElem")
      .End();
}

void BattleAllReportData(host::lua::Registrar& r) {
  using namespace host::lua;
  using D = C::BattleAllReportData;
  r.Class<D>("BattleAllReportData")
      .Ctor(New<>)
      .Field<&D::Reportid>("Reportid")
      .Field<&D::mReportGroundinfo>("mReportGroundinfo")
      .Field<&D::mReportSaveList>("mReportSaveList")
      .Field<&D::mReportChangeDic>("mReportChangeDic")
      .Field<&D::mReportOverDate>("mReportOverDate")
      .Field<&D::mReportExtraDate>("mReportExtraDate")
      .End();
}

void BattleChange(host::lua::Registrar& r) {
  using namespace host::lua;
  using B = C::BattleChange;
  r.Class<B>("BattleChange")
      .Ctor(New<>)
      .Field<&B::mAtkid>("mAtkid")
      .Field<&B::mSkill>("mSkill")
      .Field<&B::mChange>("mChange")
      .End();
}

}  // namespace BattleWraps
