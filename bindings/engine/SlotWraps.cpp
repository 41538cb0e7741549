// Script surface of the runtime's log, profiler and injection tables, the crash-report client,
// the outline and gradient effects, and the layout types declared on first use.
#include "bindings/engine/SlotWraps.h"

#include <exception>
#include <initializer_list>
#include <memory>
#include <string>

#include "bindings/engine/EngineWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/system/Log.h"

namespace {
namespace lua = host::lua;
}  // namespace

namespace slot_wraps_local {
namespace {
using host::CrashReporter;
using lua::Form;
using lua::New;

// --- the runtime's log and profiler tables -------------------------------------------------

void LogInfo(const std::string& text) {
  host::Log::Info(text);
}
void LogWarning(const std::string& text) {
  host::Log::Warning(text);
}
void LogError(const std::string& text) {
  host::Log::Error(text);
}

// --- the crash-report client ---------------------------------------------------------------

void CrashInit(const std::string& appId) {
  CrashReporter::Current()->Init(appId);
}
void CrashSetUserId(const std::string& userId) {
  CrashReporter::Current()->SetUserId(userId);
}
void CrashSetAutoReportLevel(CrashReporter::Severity level) {
  // The client takes its level as a plain int, so the enumerator's numeric value is what it
  // receives. The log callback casts the int back the same way, which is why both sides must keep
  // the same numbering.
  CrashReporter::Current()->SetAutoReportLevel(static_cast<int>(level));
}
void CrashLog(CrashReporter::Severity level, const std::string& text) {
  CrashReporter::Current()->Log(static_cast<int>(level), text);
}
void CrashReportException(const std::string& name, const std::string& reason,
                          const std::string& stack) {
  CrashReporter::Current()->ReportException(name, reason, stack);
}
void CrashReportExceptionNoStack(const std::string& name, const std::string& reason) {
  // The short form sends an empty stack through the same native call, so both script forms end in
  // one place.
  CrashReporter::Current()->ReportException(name, reason, "");
}

// nil removes the callback. A failing script callback is logged, never thrown into the native
// code that logged the line (the engine log among them).
void CrashRegisterLogCallback(const SlotWraps::LogMessageCallback& callback) {
  auto reporter = CrashReporter::Current();
  // An empty callback, which is what nil becomes, tests false here.
  if (!callback) {
    reporter->SetLogCallback(nullptr);
    // Without this return the code below would go on to install a wrapper around the empty
    // callback, undoing the removal just made.
    return;
  }
  // The callback is captured by value because the parameter is only a reference for the length of
  // this call, while the reporter keeps the wrapper for later lines. The copy lives as long as the
  // wrapper does.
  reporter->SetLogCallback([callback](int level, const std::string& text) {
    try {
      callback(static_cast<CrashReporter::Severity>(level), text);
    } catch (const std::exception& e) {
      host::Log::Warning(std::string("CrashReporter log callback failed: ") + e.what());
    }
  });
}
bool CrashHasLogCallback() {
  return CrashReporter::Current()->HasLogCallback();
}

// --- the injection station ------------------------------------------------------------------

bool IsInjected(const std::string& member) {
  return lua::InjectionStation::IsInjected(member);
}
lua::InjectionKind KindOf(const std::string& member) {
  return lua::InjectionStation::KindOf(member);
}
int32_t InjectedCount() {
  // The count is narrowed to a 32-bit integer, the form in which it is handed to scripts.
  return static_cast<int32_t>(lua::InjectionStation::InjectedCount());
}

// --- the rect offset ------------------------------------------------------------------------

bool RectOffsetEq(host::RectOffset a, host::RectOffset b) {
  // Equality follows the offset's own operator rather than identity, so two offsets made
  // separately in a script can still compare equal.
  return a == b;
}
int32_t Horizontal(const host::RectOffset& o) {
  return o.Horizontal();
}
int32_t Vertical(const host::RectOffset& o) {
  return o.Vertical();
}

// Lazy declarations run inside whatever push needed them, so they open their modules from the
// global table themselves.
template <void (*Body)(lua::Registrar&)>
void InModules(lua_State* L, std::initializer_list<const char*> modules) {
  lua::Registrar r(L);
  // Modules are opened from the outermost inwards, each inside the one before. The list
  // HostEngine, UI, GridLayoutGroup leaves the registrar at HostEngine.UI.GridLayoutGroup, where
  // the body then adds its type.
  for (const char* m : modules) r.BeginModule(m);
  Body(r);
  // Each module opened above is closed once, so a list of three gives three EndModule calls. The
  // body must leave its own modules balanced, or these calls would close the wrong levels.
  for (size_t i = 0; i < modules.size(); ++i) r.EndModule();
}

void RectOffsetClass(lua::Registrar& r) {
  using O = host::RectOffset;
  // The only constructor takes all four sides as integers. The four sides can be read and written,
  // while horizontal and vertical are computed from the offset and have no setter.
  r.Class<O>("RectOffset")
      .Ctor(New<int32_t, int32_t, int32_t, int32_t>)
      .Eq<&RectOffsetEq>()
      .Field<&O::left>("left")
      .Field<&O::right>("right")
      .Field<&O::top>("top")
      .Field<&O::bottom>("bottom")
      .Property<&Horizontal>("horizontal")
      .Property<&Vertical>("vertical")
      .End();
}

void TextAnchorEnum(lua::Registrar& r) {
  using E = host::TextAnchor;
  r.Enum<E>("TextAnchor")
      .Value("UpperLeft", E::UpperLeft)
      .Value("UpperCenter", E::UpperCenter)
      .Value("UpperRight", E::UpperRight)
      .Value("MiddleLeft", E::MiddleLeft)
      .Value("MiddleCenter", E::MiddleCenter)
      .Value("MiddleRight", E::MiddleRight)
      .Value("LowerLeft", E::LowerLeft)
      .Value("LowerCenter", E::LowerCenter)
      .Value("LowerRight", E::LowerRight)
      .End();
}

void GridConstraintEnum(lua::Registrar& r) {
  using E = host::GridLayoutGroup::Constraint;
  // Only the short name is given, because DeclareGridConstraint has already opened the modules
  // that qualify it.
  r.Enum<E>("Constraint")
      .Value("Flexible", E::Flexible)
      .Value("FixedColumnCount", E::FixedColumnCount)
      .Value("FixedRowCount", E::FixedRowCount)
      .End();
}

void GradientDirectionEnum(lua::Registrar& r) {
  using E = host::GradientEffect::Direction;
  r.Enum<E>("Direction").Value("Vertical", E::Vertical).Value("Horizontal", E::Horizontal).End();
}

}  // namespace
}  // namespace slot_wraps_local

namespace SlotWraps {

// The header attaches this function to the type through SetLazyClass. The module opened here plus
// the class name must spell the type's registered name, HostEngine.RectOffset, or the table would
// end up under another path.
void DeclareRectOffset(lua_State* L) {
  using namespace slot_wraps_local;
  InModules<&RectOffsetClass>(L, {"HostEngine"});
}
void DeclareTextAnchor(lua_State* L) {
  using namespace slot_wraps_local;
  InModules<&TextAnchorEnum>(L, {"HostEngine"});
}
void DeclareGridConstraint(lua_State* L) {
  using namespace slot_wraps_local;
  // The enumeration is nested in the layout group, so the group's own name is opened as the last
  // module. With "Constraint" added, the path matches HostEngine.UI.GridLayoutGroup.Constraint
  // from the header.
  InModules<&GridConstraintEnum>(L, {"HostEngine", "UI", "GridLayoutGroup"});
}
void DeclareGradientDirection(lua_State* L) {
  using namespace slot_wraps_local;
  // The same pattern as the grid constraint: the effect's name serves as the inner module, giving
  // HostUIGradient.GradientEffect.Direction.
  InModules<&GradientDirectionEnum>(L, {"HostUIGradient", "GradientEffect"});
}

void RuntimeLogTable(lua::Registrar& r) {
  using namespace slot_wraps_local;
  // RuntimeLog is an empty struct that only gives the table a type; the work is done by the free
  // functions. They accept text alone, unlike the Debug table, which turns other values into text
  // first.
  r.Class<RuntimeLog>("LuaLog")
      .Fn<&LogInfo>("Log")
      .Fn<&LogWarning>("LogWarning")
      .Fn<&LogError>("LogError")
      .End();
}

void RuntimeProfiler(lua::Registrar& r) {
  using namespace slot_wraps_local;
  using P = host::Profiler;
  r.Class<P>("LuaProfiler").Fn<&P::BeginSample>().Fn<&P::EndSample>().End();
}

void InjectionStation(lua::Registrar& r) {
  using namespace slot_wraps_local;
  // The injection queries are keyed by the member's name as a string, and the count is a read-only
  // static property.
  r.Class<lua::InjectionStation>("InjectionStation")
      .Fn<&IsInjected>("IsInjected")
      .Fn<&KindOf>("GetInjectionKind")
      .StaticProperty<&InjectedCount>("injectedCount")
      .End();
}

void InjectionKind(lua::Registrar& r) {
  using namespace slot_wraps_local;
  using E = lua::InjectionKind;
  r.Enum<E>("InjectionKind")
      .Value("None", E::None)
      .Value("Before", E::Before)
      .Value("After", E::After)
      .Value("Replace", E::Replace)
      .End();
}

void CrashReporter(lua::Registrar& r) {
  using namespace slot_wraps_local;
  // The table is tied to the empty CrashReportClient struct, not to the native reporter, so
  // scripts never hold the reporter itself. Each function asks for the current one when it is
  // called. ReportException picks its form by whether a stack is passed as a third string.
  r.Class<CrashReportClient>("CrashReporter")
      .Fn<&CrashInit>("Init")
      .Fn<&CrashSetUserId>("SetUserId")
      .Fn<&CrashSetAutoReportLevel>("SetAutoReportLevel")
      .Fn<&CrashLog>("Log")
      .Fn("ReportException", Form<&CrashReportExceptionNoStack>, Form<&CrashReportException>)
      .Fn<&CrashRegisterLogCallback>("RegisterLogCallback")
      .StaticProperty<&CrashHasLogCallback>("hasLogCallback")
      .End();
}

void CrashLogSeverity(lua::Registrar& r) {
  using namespace slot_wraps_local;
  using E = host::CrashReporter::Severity;
  // These enumerators are passed to the reporter by their numeric value, so a script should use
  // the names and not rely on literal numbers.
  r.Enum<E>("CrashLogSeverity")
      .Value("Log", E::Log)
      .Value("Debug", E::Debug)
      .Value("Info", E::Info)
      .Value("Warning", E::Warning)
      .Value("Assert", E::Assert)
      .Value("Error", E::Error)
      .Value("Exception", E::Exception)
      .End();
}

void Outline(lua::Registrar& r) {
  using namespace slot_wraps_local;
  using O = host::Outline;
  // The distance goes through the effect's getter and setter, while the other two members are
  // written directly. Binding the distance as a field would bypass that setter.
  r.Class<O>("Outline")
      .Field<&O::effectColor>()
      .Field<&O::useGraphicAlpha>()
      .Property<&O::GetEffectDistance, &O::SetEffectDistance>("effectDistance")
      .End();
}

void GradientEffect(lua::Registrar& r) {
  using namespace slot_wraps_local;
  using G = host::GradientEffect;
  // The direction's type is not declared with this class. DeclareGradientDirection does that when
  // a first value of it reaches a script.
  r.Class<G>("GradientEffect")
      .Field<&G::topColor>()
      .Field<&G::bottomColor>()
      .Field<&G::direction>()
      .End();
}

}  // namespace SlotWraps
