// The binding runtime's log and profiler tables and its injection station, the crash-report
// client, the outline and gradient effects, and the types of the layout groups' members that no
// registry slot declares (the rect offset, the text anchor, the grid constraint, the gradient
// direction): those are declared in the state when their first value reaches a script.
#pragma once

#include <string>

#include "host/device/CrashReporter.h"
#include "host/lua/Bridge.h"
#include "host/lua/Injection.h"
#include "host/lua/LazyClass.h"
#include "host/lua/Registrar.h"
#include "host/lua/TypeInfo.h"
#include "host/system/Profiler.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Outline.h"
#include "host/ui/Text.h"

namespace SlotWraps {

// The static tables scripts see.
struct RuntimeLog {};
struct CrashReportClient {};

// Called with the severity and text of every line the crash-report client records.
struct LogMessageCallbackTag;
using LogMessageCallback =
    host::lua::Delegate<LogMessageCallbackTag,
                        void(host::CrashReporter::Severity severity, std::string message)>;

void DeclareRectOffset(lua_State* L);
void DeclareTextAnchor(lua_State* L);
void DeclareGridConstraint(lua_State* L);
void DeclareGradientDirection(lua_State* L);

// Registry slots.
void RuntimeLogTable(host::lua::Registrar& r);
void RuntimeProfiler(host::lua::Registrar& r);
void InjectionStation(host::lua::Registrar& r);
void InjectionKind(host::lua::Registrar& r);
void CrashReporter(host::lua::Registrar& r);
void CrashLogSeverity(host::lua::Registrar& r);
void Outline(host::lua::Registrar& r);
void GradientEffect(host::lua::Registrar& r);

}  // namespace SlotWraps

HOST_LUA_CLASS(SlotWraps::RuntimeLog, "LuaLog", void)
HOST_LUA_CLASS(host::Profiler, "LuaProfiler", void)
HOST_LUA_CLASS(host::lua::InjectionStation, "HostLua.InjectionStation", void)
HOST_LUA_ENUM(host::lua::InjectionKind, "HostLua.InjectionKind")
HOST_LUA_CLASS(SlotWraps::CrashReportClient, "CrashReporter", void)
HOST_LUA_ENUM(host::CrashReporter::Severity, "CrashLogSeverity")
HOST_LUA_DELEGATE(SlotWraps::LogMessageCallback, "CrashReporter.LogMessageCallback")
HOST_LUA_TYPE_DECL_(host::RectOffset, "HostEngine.RectOffset", void, ::host::lua::TypeKind::Value,
                    ::host::lua::SetLazyClass(info, &SlotWraps::DeclareRectOffset))
HOST_LUA_TYPE_DECL_(host::TextAnchor, "HostEngine.TextAnchor", void, ::host::lua::TypeKind::Enum,
                    ::host::lua::SetLazyClass(info, &SlotWraps::DeclareTextAnchor))
HOST_LUA_TYPE_DECL_(host::GridLayoutGroup::Constraint, "HostEngine.UI.GridLayoutGroup.Constraint",
                    void, ::host::lua::TypeKind::Enum,
                    ::host::lua::SetLazyClass(info, &SlotWraps::DeclareGridConstraint))
HOST_LUA_TYPE_DECL_(host::GradientEffect::Direction, "HostUIGradient.GradientEffect.Direction",
                    void, ::host::lua::TypeKind::Enum,
                    ::host::lua::SetLazyClass(info, &SlotWraps::DeclareGradientDirection))
