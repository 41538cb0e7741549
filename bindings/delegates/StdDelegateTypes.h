// The standard module's delegate types that the delegate factory makes, in the registry's order:
// the argument-less action, the callbacks, predicates and comparisons over the element types of
// the generic containers, and the function giving a map of texts.
#pragma once

#include <cstdint>
#include <string>

#include "bindings/std/StdScriptTypes.h"
#include "bindings/ui/RecycleListTypes.h"
#include "host/lua/Containers.h"

// X(delegate type, script name). Types are named by their template arguments, which parentheses
// would not parse.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KVL_STD_FACTORY_DELEGATES(X)                                                               \
  X(HostStd::Action, "HostStd.Action")                                                             \
  X(host::lua::Predicate<int32_t>, "HostStd.Predicate_int32")                                      \
  X(host::lua::Action<int32_t>, "HostStd.Action_int32")                                            \
  X(host::lua::Comparison<int32_t>, "HostStd.Comparison_int32")                                    \
  X(HostStd::Types::IntFunc, "HostStd.Func_int32_int32")                                           \
  X(host::lua::Action<HostStd::Types::AsyncPtr>, "HostStd.Action_HostEngine_AsyncOperation")       \
  X(host::lua::Predicate<HostStd::Types::ChangePtr>, "HostStd.Predicate_battle_report_change")     \
  X(host::lua::Action<HostStd::Types::ChangePtr>, "HostStd.Action_battle_report_change")           \
  X(host::lua::Comparison<HostStd::Types::ChangePtr>, "HostStd.Comparison_battle_report_change")   \
  X(host::lua::Predicate<host::Vector2Int>, "HostStd.Predicate_HostEngine_Vector2Int")             \
  X(host::lua::Action<host::Vector2Int>, "HostStd.Action_HostEngine_Vector2Int")                   \
  X(host::lua::Comparison<host::Vector2Int>, "HostStd.Comparison_HostEngine_Vector2Int")           \
  X(RecycleList::ViewItemCallback,                                                                 \
    "HostStd.Action_KVL_RecycleList_RecyclingListView_KVL_RecycleList_RecyclingListItem")          \
  X(RecycleList::ItemProvider,                                                                     \
    "HostStd.Func_KVL_RecycleList_RecyclingListView_int32_KVL_RecycleList_RecyclingListItem")      \
  X(RecycleList::ItemValueCallback, "HostStd.Action_KVL_RecycleList_RecyclingListItem_any")        \
  X(host::lua::Action<HostStd::Types::ObjectPtr>, "HostStd.Action_HostEngine_GameObject")          \
  X(host::lua::Action<std::string>, "HostStd.Action_string")                                       \
  X(HostStd::StringMapFunc, "HostStd.Func_Map_string_string")                                      \
  X(host::lua::Predicate<HostStd::Types::SpritePtr>, "HostStd.Predicate_HostEngine_Object")        \
  X(host::lua::Action<HostStd::Types::SpritePtr>, "HostStd.Action_HostEngine_Object")              \
  X(host::lua::Comparison<HostStd::Types::SpritePtr>, "HostStd.Comparison_HostEngine_Object")      \
  X(RecycleList::ItemPredicate, "HostStd.Predicate_KVL_RecycleList_RecyclingListItem")             \
  X(RecycleList::ItemAction, "HostStd.Action_KVL_RecycleList_RecyclingListItem")                   \
  X(RecycleList::ItemComparison, "HostStd.Comparison_KVL_RecycleList_RecyclingListItem")           \
  X(host::lua::Predicate<HostStd::Types::GridInfo>, "HostStd.Predicate_WorldMap_HexCell_GridInfo") \
  X(host::lua::Action<HostStd::Types::GridInfo>, "HostStd.Action_WorldMap_HexCell_GridInfo")       \
  X(host::lua::Comparison<HostStd::Types::GridInfo>,                                               \
    "HostStd.Comparison_WorldMap_HexCell_GridInfo")                                                \
  X(host::lua::Predicate<HostStd::Types::ObjectPtr>, "HostStd.Predicate_HostEngine_GameObject")    \
  X(host::lua::Comparison<HostStd::Types::ObjectPtr>, "HostStd.Comparison_HostEngine_GameObject")  \
  X(host::lua::Predicate<HostStd::Types::MaterialPtr>, "HostStd.Predicate_HostEngine_Material")    \
  X(host::lua::Action<HostStd::Types::MaterialPtr>, "HostStd.Action_HostEngine_Material")          \
  X(host::lua::Comparison<HostStd::Types::MaterialPtr>, "HostStd.Comparison_HostEngine_Material")  \
  X(host::lua::Predicate<std::string>, "HostStd.Predicate_string")                                 \
  X(host::lua::Comparison<std::string>, "HostStd.Comparison_string")                               \
  X(host::lua::Predicate<host::RaycastHit>, "HostStd.Predicate_HostEngine_RaycastHit")             \
  X(host::lua::Action<host::RaycastHit>, "HostStd.Action_HostEngine_RaycastHit")                   \
  X(host::lua::Comparison<host::RaycastHit>, "HostStd.Comparison_HostEngine_RaycastHit")           \
  X(host::lua::Predicate<HostStd::Types::TablePtr>,                                                \
    "HostStd.Predicate_HostStd_Collections_Hashtable")                                             \
  X(host::lua::Action<HostStd::Types::TablePtr>, "HostStd.Action_HostStd_Collections_Hashtable")   \
  X(host::lua::Comparison<HostStd::Types::TablePtr>,                                               \
    "HostStd.Comparison_HostStd_Collections_Hashtable")
// NOLINTEND(bugprone-macro-parentheses)
