// The standard-library module's types: collection control, the event-argument base, the
// containers the registry declares by name and the delegate types their members take.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/InterCmdCtrl.h"
#include "battle/scene/BattleSceneSysShared.h"
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/engine/EngineWraps.h"
#include "bindings/std/Hashtable.h"
#include "host/lua/Bridge.h"
#include "host/lua/Containers.h"
#include "host/object/GameObject.h"
#include "host/scene/AsyncOperation.h"
#include "maps/hex/HexScriptTypes.h"

namespace HostStd {

// The script's view of memory collection; the collected heap is the script state's.
struct GCControl {};
enum class GCCollectionMode : int32_t { Default = 0, Forced = 1, Optimized = 2 };
// The base of event arguments; the framework's own arguments derive from it.
using EventArgs = QuarnFramework::EventArgsBase;

struct ActionTag;
using Action = host::lua::Delegate<ActionTag, void()>;
struct StringMapFuncTag;
using StringMapFunc = host::lua::Delegate<StringMapFuncTag, std::map<std::string, std::string>()>;

namespace Types {
using ChangePtr = BattleSceneSysShared::ChangePtr;
using ChangeList = BattleSceneSysShared::ChangeList;
using ChangeDic = InterCmdCtrl::ChangeDic;
using ReportDic = std::map<int64_t, std::shared_ptr<InterCmdCtrl::BattleAllReportData>>;
using ChangePair = std::pair<int32_t, ChangeList>;
using ChangeListMap = std::map<int32_t, ChangeList>;
using BoolMap = std::map<int32_t, bool>;
using FloatMap = std::map<int32_t, float>;
using IntList = std::vector<int32_t>;
using ObjectPtr = std::shared_ptr<host::GameObject>;
using ObjectMap = std::map<std::string, ObjectPtr>;
// Sprites are held as engine objects by the animations that play them.
using SpritePtr = std::shared_ptr<host::Object>;
using SpriteList = std::vector<SpritePtr>;
using GridInfo = WorldMap::HexCell::GridInfo;
using GridList = std::vector<GridInfo>;
using ObjectList = std::vector<ObjectPtr>;
using TextList = std::vector<std::string>;
using TextMap = std::map<int32_t, std::string>;
using TablePtr = std::shared_ptr<Collections::Hashtable>;
using TableList = std::vector<TablePtr>;
using AsyncPtr = std::shared_ptr<host::AsyncOperation>;
using IntVec2List = std::vector<host::Vector2Int>;
using MaterialPtr = std::shared_ptr<host::Material>;
using MaterialList = std::vector<MaterialPtr>;
using RayHitList = std::vector<host::RaycastHit>;
using IntFunc = host::lua::Func<int32_t, int32_t>;
}  // namespace Types

}  // namespace HostStd

HOST_LUA_CLASS(HostStd::GCControl, "HostStd.GC", void)
HOST_LUA_ENUM(HostStd::GCCollectionMode, "HostStd.GCCollectionMode")
HOST_LUA_DELEGATE(HostStd::Action, "HostStd.Action")
HOST_LUA_DELEGATE(HostStd::StringMapFunc, "HostStd.Func_Map_string_string")
