// Script surface of the battle driver and of the two records it keeps for scripts.
#include "bindings/battle/BattleScriptTypes.h"
#include "bindings/battle/BattleWraps.h"
#include "host/lua/ClassBuilder.h"

namespace inter_cmd_ctrl_wrap_local {
namespace {

using C = InterCmdCtrl;
using namespace BattleScriptTypes;
using Bytes = host::lua::Bytes;

// A list argument that the driver fills in place and that comes back to the script as itself.
ActionList& Filled(const std::shared_ptr<ActionList>& list) {
  // Raised as a script error before the driver can use a null list. The message says argument #1
  // because the list comes first in both functions that call this.
  if (!list) throw host::lua::ScriptError("argument #1 is nil");
  return *list;
}

// The one-argument form of mGetGroundinfo, which supplies false for the second argument.
std::shared_ptr<battle::report::groundinfo> Groundinfo1(const Bytes& groundinfo) {
  return C::mGetGroundinfo(groundinfo, false);
}
// The shared pointer is taken by non-const reference and its list is passed on by reference, so
// what the driver appends shows up in the very list the script handed in. The return value is the
// driver's attack record.
std::shared_ptr<battle::report::attack> NextAction(std::shared_ptr<ActionList>& list) {
  return C::mGetNextAction(Filled(list));
}
// Fills the caller's list in the same way as NextAction, for the report with the given id, and
// returns nothing.
void ReportNextAction(std::shared_ptr<ActionList>& list, int64_t id) {
  C::ShowReportNextAction(Filled(list), id);
}
// The five-argument form of DoTextChange: it passes false for the sixth argument and leaves the
// others as they are.
void TextChange5(const std::shared_ptr<C::BattleClass>& action, const ChangeList& changes,
                 const C::ChangeDic& dic, C::HeroHpMap& herohp, const std::string& callfun) {
  C::DoTextChange(action, changes, dic, herohp, callfun, false);
}
// Scripts pass the tag to test against as the HeroTag enum, while the driver compares plain
// integers, hence the cast.
int32_t HeroTagOf(int32_t tag, C::HeroTag herotag) {
  return C::GetHeroTagIsMonsterOrIsAwake(tag, static_cast<int32_t>(herotag));
}

// The driver's containers are read live and written as copies of what the script gives.
template <auto P>
auto& StaticRef() {
  // Returns a reference to the driver's own container, not a copy, so a change made through it is
  // seen by the driver at once. P is the address of the static, fixed at compile time.
  return *P;
}
// The parameter type is worked out from what P points to, so one template serves both lists and
// maps. Assignment replaces the whole contents: giving an empty map clears the driver's map, and
// later edits to the script's container do not reach it.
template <auto P>
void StaticAssign(const std::remove_reference_t<decltype(*P)>& v) {
  *P = v;
}

}  // namespace
}  // namespace inter_cmd_ctrl_wrap_local

namespace BattleWraps {

// The alias C stands for the driver class, whose name this function hides.
void InterCmdCtrl(host::lua::Registrar& r) {
  using namespace inter_cmd_ctrl_wrap_local;
  using namespace host::lua;
  // Members bound as &C:: go straight to the driver, and the wrappers step in where a list is
  // filled in place, an enum is cast or an argument is left out. Containers use StaticRef for
  // reading and StaticAssign for writing, and the remaining statics are plain static fields. A
  // container bound this way needs the same pointer in both templates, or reads and writes would
  // go to different objects.
  r.Class<C>("InterCmdCtrl")
      .Fn<&C::SaveReport>()
      .Fn<&C::JumpBattle>()
      .Fn<&C::mSetskill>()
      .Fn<&C::mSetmanual>()
      .Fn("mGetGroundinfo", Form<&C::mGetGroundinfo>, Form<&Groundinfo1>)
      .Fn<&NextAction>("mGetNextAction")
      .Fn<&C::GetBattleBytes>()
      .Fn<&C::GetBattleByReport>()
      .Fn<&C::mClear>()
      .Fn<&C::GetChangeById>()
      .Fn<&C::GetInterCmdText>()
      .Fn<&C::DoTextChangeError>()
      .Fn("DoTextChange", Form<&C::DoTextChange>, Form<&TextChange5>)
      .Fn<&C::GetHidByPosid>()
      .Fn<&C::ShowReportGroundinfo>()
      .Fn<&ReportNextAction>("ShowReportNextAction")
      .Fn<&HeroTagOf>("GetHeroTagIsMonsterOrIsAwake")
      .Fn<&C::Getmonster>()
      .Fn<&C::GetGroundinfoOneData>()
      .Fn<&C::NewBattleChange>()
      .Fn<&C::ChangeBattleChange>()
      .Fn<&C::Newlistchange>()
      .StaticField<&C::IsAtk>()
      .StaticProperty<&StaticRef<&C::pBattleAllReportDataDic>,
                      &StaticAssign<&C::pBattleAllReportDataDic>>("pBattleAllReportDataDic")
      .StaticField<&C::mBattleSaveGroundinfo>()
      .StaticProperty<&StaticRef<&C::mBattleSaveList>, &StaticAssign<&C::mBattleSaveList>>(
          "mBattleSaveList")
      .StaticProperty<&StaticRef<&C::mBattleChangeDic>, &StaticAssign<&C::mBattleChangeDic>>(
          "mBattleChangeDic")
      .StaticField<&C::mBattleOverDate>()
      .StaticField<&C::mBattleExtraDate>()
      .StaticField<&C::pBattleBytes>()
      .StaticField<&C::pBattleReport>()
      .StaticProperty<&StaticRef<&C::pSelfSkillDic>, &StaticAssign<&C::pSelfSkillDic>>(
          "pSelfSkillDic")
      .StaticField<&C::sChangeDataElem>()
      .End();
}

void BattleAllReportData(host::lua::Registrar& r) {
  using namespace inter_cmd_ctrl_wrap_local;
  using namespace host::lua;
  using D = C::BattleAllReportData;
  // Bound under its short name, with a constructor that takes no arguments, so scripts can create
  // a record and fill it field by field.
  r.Class<D>("BattleAllReportData")
      .Ctor(New<>)
      .Field<&D::Reportid>()
      .Field<&D::mReportGroundinfo>()
      .Field<&D::mReportSaveList>()
      .Field<&D::mReportChangeDic>()
      .Field<&D::mReportOverDate>()
      .Field<&D::mReportExtraDate>()
      .End();
}

void BattleChange(host::lua::Registrar& r) {
  using namespace inter_cmd_ctrl_wrap_local;
  using namespace host::lua;
  using B = C::BattleChange;
  // The same pattern as BattleAllReportData: an empty record is made first and its three fields
  // are set afterwards.
  r.Class<B>("BattleChange")
      .Ctor(New<>)
      .Field<&B::mAtkid>()
      .Field<&B::mSkill>()
      .Field<&B::mChange>()
      .End();
}

}  // namespace BattleWraps
