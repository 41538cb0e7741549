// Scripts drive the battle driver through its bindings and read and build its records.
#include <gtest/gtest.h>

#include "bindings/battle/BattleScriptTypes.h"
#include "tests/bindings/battle/BattleLua.h"

using bbt::BattleLua;

// Plays battles through the script bindings and checks how records, arrays, enumerations and bytes
// cross between Lua and C++. A test that needs a battle queues the simulator's answers with Push;
// mGetGroundinfo then starts the battle and mGetNextAction takes its actions one at a time. Other
// tests build records in the script and send them through the codec functions. Globals set by one
// script remain for later scripts of the same test, so the order of the rows matters.
TEST_F(BattleLua, AScriptDrivesABattleToItsEnd) {
  Push(1, SetUpBytes());
  // An attack from position 0 with skill 701 on targets 3 and 4. The script gets two changes, and
  // as arrays count from 1, changes[1].hero is 3.
  Push(2, AttackBytes(0, 701, {3, 4}));
  Push(3, OverBytes(1, {10}));
  // mGetNextAction returns the action and the list, and the list is the very object passed in.
  // Once the actions run out the first value is nil but the list still comes back, and only then
  // is the battle's result read.
  Results({
      {"local g = InterCmdCtrl.mGetGroundinfo('xx'); return g:_name(), g.mround, #g.atk",
       "groundinfo,5,3"},
      {"list = InterCmdCtrl.mBattleSaveList; return type(list)", "userdata"},
      {"local a, l = InterCmdCtrl.mGetNextAction(list); return a:_name(), a.atk, a.skill, "
       "#a.changes, a.changes[1].hero, rawequal(l, list)",
       "attack,0,701,2,3,true"},
      {"local a, l = InterCmdCtrl.mGetNextAction(list); return a, rawequal(l, list)", "nil,true"},
      {"return InterCmdCtrl.mBattleOverDate.result, InterCmdCtrl.GetHidByPosid(0)", "1,10"},
  });
}

TEST_F(BattleLua, OverloadsByCountAndTheirErrors) {
  Push(1, SetUpBytes());
  // Here select('#', ...) counts the returned values: ShowReportNextAction gives one, where
  // mGetNextAction gives two.
  Results({
      {"local g = InterCmdCtrl.mGetGroundinfo('xx', false); return g.scene, #g.def", "0,3"},
      {"return InterCmdCtrl.ShowReportNextAction(InterCmdCtrl.mBattleSaveList, 7) ~= nil, "
       "select('#', InterCmdCtrl.ShowReportNextAction(InterCmdCtrl.mBattleSaveList, 7))",
       "true,1"},
  });
  Errors({
      {"InterCmdCtrl.mGetGroundinfo('x', false, 1)",
       "invalid arguments to method: InterCmdCtrl.mGetGroundinfo"},
      {"InterCmdCtrl.DoTextChange(nil, nil, nil, nil)",
       "invalid arguments to method: InterCmdCtrl.DoTextChange"},
  });
  // A plain number is not accepted for the tag, and the message points at the argument in second
  // place.
  EXPECT_NE(Error("InterCmdCtrl.GetHeroTagIsMonsterOrIsAwake(3, 1)").find("argument #2"),
            std::string::npos);
}

TEST_F(BattleLua, HeroTagIsReadAsAnEnumerationObject) {
  lua_getglobal(L(), "_G");
  // Scripts need an enumeration object for this parameter, so one is pushed from C++. It sits
  // above the _G table, which is why the table is at index -2; lua_setfield pops the value and
  // lua_pop then removes the table.
  host::lua::Push(L(), InterCmdCtrl::HeroTag::TAG_ISAWAKE);
  lua_setfield(L(), -2, "awake");
  lua_pop(L(), 1);
  // The expected text is computed by the C++ function, so the check follows that function instead
  // of a fixed number.
  EXPECT_EQ(Eval("return InterCmdCtrl.GetHeroTagIsMonsterOrIsAwake(3, awake)"),
            std::to_string(InterCmdCtrl::GetHeroTagIsMonsterOrIsAwake(3, 2)));
}

TEST_F(BattleLua, BytesCrossAsArrayObjectsAndComeBack) {
  InterCmdCtrl::pBattleBytes = InterCmdCtrl::Bytes::Of({1, 0, 2});
  Push(1, SetUpBytes());
  // This field reads as an array object indexed from 1, so b[2] is the middle zero, and the object
  // can be passed back as an argument. GetBattleBytes also gives userdata here, whereas the
  // scene's method of that name gives a string. Assigning a Lua string converts it to an array of
  // its bytes, and assigning nil makes the C++ pointer null.
  Results({
      {"local b = InterCmdCtrl.pBattleBytes; return type(b) ~= 'string', #b, b[2]", "true,3,0"},
      {"return InterCmdCtrl.mGetGroundinfo(InterCmdCtrl.pBattleBytes).mround", "5"},
      {"local b = InterCmdCtrl.GetBattleBytes(); return type(b), #b, b[1]", "userdata,2,4"},
      {"InterCmdCtrl.pBattleReport = 'abc'; return #InterCmdCtrl.pBattleReport", "3"},
      {"InterCmdCtrl.pBattleReport = nil; return InterCmdCtrl.pBattleReport", "nil"},
  });
  EXPECT_FALSE(InterCmdCtrl::pBattleReport);
}

TEST_F(BattleLua, RecordsAreMadeAndFilledByScripts) {
  // Assigning a table to changes copies its entries into a new array: the element added to t
  // afterwards is not seen, so the length stays 1. Elements read back are references, so setting
  // hero on changes[1] persists. The codec base classes have no New, since scripts are not meant
  // to create them.
  Results({
      {"local c = InterCmdCtrl.BattleChange.New(); c.mAtkid = 4; c.mSkill = 9; "
       "c.mChange = battle.report.change.New(); c.mChange.value = 2.5; "
       "return c.mAtkid, c.mSkill, c.mChange.value",
       "4,9,2.5"},
      {"local c = InterCmdCtrl.NewBattleChange(1, 2, battle.report.change.New()); "
       "local d = InterCmdCtrl.ChangeBattleChange(c, 5, 6, nil); return d.mAtkid, d.mSkill",
       "5,6"},
      {"local d = InterCmdCtrl.BattleAllReportData.New(); d.Reportid = 12; "
       "return tostring(d.Reportid), d.mReportGroundinfo:_name(), d.mReportOverDate.result",
       "12,groundinfo,0"},
      {"local a = battle.report.attack.New(); local t = {battle.report.change.New()}; "
       "a.changes = t; t[2] = battle.report.change.New(); return #a.changes, a:_name()",
       "1,attack"},
      {"local a = battle.report.attack.New(); a.changes = {battle.report.change.New()}; "
       "a.changes[1].hero = 7; return a.changes[1].hero",
       "7"},
      {"return battle.report.over.New():_name(), battle.report.groundinfo.New().masterpoint1",
       "over,0"},
      {"return zprotobuf.wire.New, zprotobuf.iwirep.New, battle.report.wirep.New", "nil,nil,nil"},
  });
  Errors({
      {"InterCmdCtrl.BattleChange.New(1)",
       "invalid arguments to ctor method: InterCmdCtrl.BattleChange.New"},
      {"InterCmdCtrl.BattleAllReportData.New({})",
       "invalid arguments to ctor method: InterCmdCtrl.BattleAllReportData.New"},
      {"battle.report.change.New(1)", "invalid arguments to ctor method: battle.report.change.New"},
  });
}

TEST_F(BattleLua, CodecFunctionsAnswerForTheObjectsOwnClass) {
  // Needed by the second script, which starts a battle to get its groundinfo.
  Push(1, SetUpBytes());
  // _serialize returns the size and then the array, and _parse takes both. Calling _tag through
  // the base table still answers for the attack object, so the object's class decides and not the
  // table used.
  Results({
      {"local a = battle.report.attack.New(); a.atk = 3; local s, b = a:_serialize(nil); "
       "local c = battle.report.attack.New(); local r = c:_parse(b, #b); "
       "return s == #b, r >= 0, c.atk, a:_tag() == zprotobuf.iwirep._tag(a)",
       "true,true,3,true"},
      {"local h = InterCmdCtrl.GetGroundinfoOneData(0, InterCmdCtrl.mGetGroundinfo('x')); "
       "return h:_name()",
       "heroinfo"},
  });
  // A boolean is neither bytes nor a pointer, so no form matches. The message names the table the
  // function came from: iwirep for the method call, wire for the explicit one.
  Errors({
      {"battle.report.attack.New():_parse(true, 1)",
       "invalid arguments to method: zprotobuf.iwirep._parse"},
      {"zprotobuf.wire._parse(battle.report.attack.New(), true, 1)",
       "invalid arguments to method: zprotobuf.wire._parse"},
  });
  // The output argument has to be present even when it is nil, as in _serialize(nil) above.
  EXPECT_NE(Error("battle.report.attack.New():_serialize()"), "(no error)");
}

// Decoded elements share one block with their array: a script keeping one element after the
// record and its array are gone still reads that element's own values.
TEST_F(BattleLua, DecodedElementsOutliveTheirRecord) {
  // The fourth element was written with hero 4 and value 4 / 2 = 2. It is kept in a global, and
  // the second script collects again once the first script's locals are gone, so only the element
  // itself can hold the shared block.
  Results({
      {"local a = battle.report.attack.New(); a.skill = 3001; local t = {}; "
       "for i = 1, 5 do local c = battle.report.change.New(); c.hero = i; c.value = i / 2; "
       "t[i] = c end; a.changes = t; local _, b = a:_serialize(nil); "
       "local d = battle.report.attack.New(); local r = d:_parse(b, #b); "
       "kept = d.changes[4]; local first = d.changes[1].hero; d = nil; collectgarbage(); "
       "return r >= 0, first, kept.hero, kept.value",
       "true,1,4,2"},
      {"collectgarbage(); return kept.hero, kept:_name()", "4,change"},
  });
}

TEST_F(BattleLua, SizesPastTheDataAreRefusedWithoutReading) {
  // A null source, a size past the end and a negative size give the same -3. The parentheses
  // around _unpack cut its several results down to the first.
  Results({
      {"return battle.report.change.New():_parse(nil, 10)", "-3"},
      {"return battle.report.change.New():_parse('ab', 100)", "-3"},
      {"return battle.report.change.New():_parse('ab', -1)", "-3"},
      {"return (battle.report.change.New():_unpack('ab', 100, nil))", "-3"},
  });
  // The pointer object carries its owner and the real length of 4, which is how sizes 5 and 99 can
  // be refused even though a raw address has no length.
  auto owner = std::make_shared<std::vector<uint8_t>>(4, 0);
  host::lua::Push(L(), host::lua::NativePointer{owner, owner->data(), owner->size()});
  lua_setglobal(L(), "ptr");
  Results({
      {"return battle.report.change.New():_parse(ptr, 5)", "-3"},
      {"return battle.report.change.New():_decode(ptr, 5, nil)", "-3"},
      {"return battle.report.change.New():_encode(ptr, 99, nil)", "-3"},
  });
}

TEST_F(BattleLua, ATextAccountAfterAScriptClearedTheExtraRecord) {
  Push(1, SetUpBytes());
  Push(2, AttackBytes(0, 701, {3, 4}));
  Push(3, OverBytes(1, {10}));
  // The extra record is cleared after the battle starts and before the text is built. The call
  // must neither raise on the missing record nor create a new one.
  Results({
      {"InterCmdCtrl.mGetGroundinfo('xx'); InterCmdCtrl.mBattleExtraDate = nil; "
       "InterCmdCtrl.GetInterCmdText(InterCmdCtrl.mBattleSaveGroundinfo, "
       "InterCmdCtrl.mBattleSaveList, InterCmdCtrl.mBattleChangeDic); "
       "return InterCmdCtrl.mBattleExtraDate",
       "nil"},
  });
}
