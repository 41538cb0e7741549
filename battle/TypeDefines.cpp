// The start-up registration of each script type this layer declares, compiled once here.
#include "battle/InterCmdCtrl.h"
#include "battle/report/wirep.h"
#include "battle/scene/BattleSceneSysShared.h"
#include "battle/zprotobuf/wire.h"

// Expands the host's type-definition macro once for each listed type: the command controller's two
// nested report types, the battle::report messages with the types nested in them, the scene's
// BattleClass and the two zprotobuf types. There is no logic and no call order to keep here. A
// nested type such as over::info has its own line beside that of its outer type.
HOST_LUA_TYPE_DEFINE(InterCmdCtrl::BattleChange)
HOST_LUA_TYPE_DEFINE(InterCmdCtrl::BattleAllReportData)
HOST_LUA_TYPE_DEFINE(battle::report::wirep)
HOST_LUA_TYPE_DEFINE(battle::report::change)
HOST_LUA_TYPE_DEFINE(battle::report::prop)
HOST_LUA_TYPE_DEFINE(battle::report::heroinfo)
HOST_LUA_TYPE_DEFINE(battle::report::groundinfo)
HOST_LUA_TYPE_DEFINE(battle::report::attack)
HOST_LUA_TYPE_DEFINE(battle::report::over)
HOST_LUA_TYPE_DEFINE(battle::report::over::info)
HOST_LUA_TYPE_DEFINE(battle::report::waitmaster)
HOST_LUA_TYPE_DEFINE(battle::report::operation)
HOST_LUA_TYPE_DEFINE(battle::report::operation::master)
HOST_LUA_TYPE_DEFINE(battle::report::sing)
HOST_LUA_TYPE_DEFINE(battle::report::roundopen)
HOST_LUA_TYPE_DEFINE(battle::report::extra)
HOST_LUA_TYPE_DEFINE(battle::report::award)
HOST_LUA_TYPE_DEFINE(battle::report::award::idcount)
HOST_LUA_TYPE_DEFINE(BattleSceneSysShared::BattleClass)
HOST_LUA_TYPE_DEFINE(zprotobuf::wire)
HOST_LUA_TYPE_DEFINE(zprotobuf::iwirep)
