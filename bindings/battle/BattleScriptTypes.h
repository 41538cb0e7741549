// Script names of the battle driver, its records and its containers (lists and maps cross as the
// runtime's generic containers).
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
#include "host/lua/Containers.h"
#include "host/lua/TypeInfo.h"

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
