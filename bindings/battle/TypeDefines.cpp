// The start-up registration of each script type this layer declares, compiled once here.
#include "bindings/battle/BattleScriptTypes.h"

HOST_LUA_TYPE_DEFINE(InterCmdCtrl::HeroTag)
