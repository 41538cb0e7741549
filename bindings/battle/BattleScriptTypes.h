// Script names of the battle driver, its records and its containers; containers held by value
// read from scripts as copies of the container object given.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "battle/InterCmdCtrl.h"
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/Arg.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/TypeInfo.h"

// A container member written from a script takes a copy of the container object given; nil
// empties it, so the owner never holds a missing container.
#define KVL_BATTLE_CONTAINER(T, NAME) \
  HOST_LUA_CLASS(T, NAME, void)       \
  KVL_BATTLE_CONTAINER_ARG(T)
#define KVL_BATTLE_CONTAINER_ARG(T)                                     \
  template <>                                                           \
  struct host::lua::Arg<T> {                                            \
    using Ptr = std::add_pointer_t<T>;                                  \
    static const TypeInfo& Type() { return TypeOf<T>(); }               \
    static bool Test(lua_State* L, int i) {                             \
      return detail::IsNil(L, i) || TestObject(L, i, TypeOf<T>());      \
    }                                                                   \
    static T Read(lua_State* L, int i) {                                \
      if (detail::IsNil(L, i)) return {};                               \
      return *static_cast<Ptr>(ReadObject(L, i, TypeOf<T>(), nullptr)); \
    }                                                                   \
    static void Push(lua_State* L, const T& v) {                        \
      auto p = std::make_shared<T>(v);                                  \
      PushObjectPtr(L, p.get(), p);                                     \
    }                                                                   \
  };

namespace BattleScriptTypes {
using ActionList = InterCmdCtrl::ActionList;
using ChangeList = BattleSceneSysShared::ChangeList;
using ChangeListMap = std::map<int, ChangeList>;
using ReportDic = std::map<int64_t, std::shared_ptr<InterCmdCtrl::BattleAllReportData>>;
using HeroDic = std::map<int32_t, std::shared_ptr<battle::report::heroinfo>>;
using IntList = std::vector<int>;
using WatchMap = std::map<int, bool>;
}  // namespace BattleScriptTypes

HOST_LUA_ENUM(InterCmdCtrl::HeroTag, "InterCmdCtrl.HeroTag")

KVL_BATTLE_CONTAINER(BattleScriptTypes::ActionList, "[list of BattleSceneSys.BattleClass]")
KVL_BATTLE_CONTAINER(BattleScriptTypes::ChangeList, "[list of battle.report.change]")
KVL_BATTLE_CONTAINER(BattleScriptTypes::ChangeListMap,
                     "[map int32 to list of battle.report.change]")
KVL_BATTLE_CONTAINER(BattleScriptTypes::ReportDic,
                     "[map int64 to InterCmdCtrl.BattleAllReportData]")
KVL_BATTLE_CONTAINER(BattleScriptTypes::HeroDic, "[map int32 to battle.report.heroinfo]")
KVL_BATTLE_CONTAINER(BattleScriptTypes::IntList, "[list of int32]")
KVL_BATTLE_CONTAINER(BattleScriptTypes::WatchMap, "[map int32 to bool]")
KVL_BATTLE_CONTAINER(InterCmdCtrl::ExtraMap, "[map int32 to int32]")
KVL_BATTLE_CONTAINER_ARG(InterCmdCtrl::ChangeDic)
KVL_BATTLE_CONTAINER_ARG(InterCmdCtrl::HeroHpMap)
