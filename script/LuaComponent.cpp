// The script host's state, start and calls by name.
#include "script/LuaComponent.h"

#include <lua.hpp>

#include <algorithm>

#include "core/runtime/GameEntry.h"
#include "host/lua/Bridge.h"
#include "host/lua/Errors.h"
#include "host/lua/State.h"
#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/system/Log.h"
#include "script/LuaBridge.h"
#include "script/LuaLoader.h"
#include "script/LuaLooper.h"
#include "script/LuaRuntimeSupport.h"

namespace HostQuarnFramework::Runtime {

namespace {

// Not an owner. Close leaves it set, so Current can return a component that has no state; callers
// must check GetStata as well.
LuaComponent* g_current = nullptr;
// Counts nested EntryScopes. When Update runs a script that calls C++ code which calls CallMethod,
// the depth is 2; leaving the inner call gives 1 and disposes nothing. The count has no lock, so
// scopes belong on one thread.
int g_entryDepth = 0;

// Never destroyed, like the bridge's slots: a host held by a static retires into it at exit.
std::vector<std::unique_ptr<host::lua::State>>& Retired() {
  static auto* retired = new std::vector<std::unique_ptr<host::lua::State>>;
  return *retired;
}

// True while any script function of the state is on its stack (a script called into C++).
bool IsRunning(lua_State* L) {
  lua_Debug ar;
  return L != nullptr && lua_getstack(L, 0, &ar) != 0;
}

// Pushes the value at a dotted path from the globals; nil when any step is missing.
void PushPath(lua_State* L, const std::string& path) {
  // One value is on the stack at each step: the field is pushed and its parent removed from below
  // it. For "A.b" that is the globals, then A, then b. If A is not a table, nil takes its place,
  // so exactly one value is left in every case.
  lua_pushvalue(L, LUA_GLOBALSINDEX);
  size_t start = 0;
  while (true) {
    size_t dot = path.find('.', start);
    std::string part =
        path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (!lua_istable(L, -1)) {
      lua_pop(L, 1);
      lua_pushnil(L);
      return;
    }
    lua_getfield(L, -1, part.c_str());
    lua_remove(L, -2);
    if (dot == std::string::npos) return;
    start = dot + 1;
  }
}

std::string ErrorText(lua_State* L) {
  const char* msg = lua_tostring(L, -1);
  return msg ? msg : "(error object is not a string)";
}

// Calls the function on top of the stack (below nothing else of ours) with the arguments;
// throws LuaError with the script's text. The stack is back at `top` on every path.
void CallTop(lua_State* L, int top, const LuaComponent::Args* args, int nresults) {
  int nargs = 0;
  if (args) {
    for (const auto& a : *args) a.Push(L);
    nargs = static_cast<int>(args->size());
  }
  // On success the function and its arguments are replaced by nresults values, which the caller
  // reads before restoring the stack itself, as InvokeFirst does. On failure the message is copied
  // before settop, since the text belongs to the stack value being dropped.
  if (host::lua::ProtectedCall(L, nargs, nresults) != 0) {
    std::string msg = ErrorText(L);
    lua_settop(L, top);
    throw host::lua::LuaError(msg);
  }
}

}  // namespace

LuaComponent::StateSetup& LuaComponent::Setup() {
  static StateSetup setup;
  return setup;
}

LuaComponent::EntryScope::EntryScope() {
  ++g_entryDepth;
}

LuaComponent::EntryScope::~EntryScope() {
  // Runs after the outermost call has returned, when a state retired during that call can be idle
  // at last.
  if (--g_entryDepth == 0) DisposeRetired();
}

void LuaComponent::DisposeRetired() {
  auto& retired = Retired();
  // Erasing an entry destroys its State. Those still running stay in the list for a later sweep.
  retired.erase(std::remove_if(retired.begin(), retired.end(),
                               [](const std::unique_ptr<host::lua::State>& s) {
                                 return !IsRunning(s->Lua());
                               }),
                retired.end());
}

size_t LuaComponent::RetiredCount() {
  return Retired().size();
}

LuaComponent::LuaComponent() = default;

LuaComponent::~LuaComponent() {
  RetireState();
  if (g_current == this) g_current = nullptr;
}

LuaComponent* LuaComponent::Current() {
  return g_current;
}

void LuaComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  if (!g_current) g_current = this;
}

void LuaComponent::RetireState() {
  // Whatever still points into the old state must not reach it through the bridge or driver.
  LuaBridge::Reset();
  // The driver holds a plain pointer to the state, so it is cleared before the state can go away.
  if (auto loop = m_loop.lock()) loop->SetState(nullptr);
  m_routineTick.Release();
  if (!m_lua) return;
  if (IsRunning(m_lua->Lua())) {
    // A script of this state is calling us: closing it now would pull the stack from under
    // the running call, so the close waits until that call has returned.
    Retired().push_back(std::move(m_lua));
  } else {
    m_lua->Dispose();
    m_lua.reset();
  }
  m_lua.reset();
}

void LuaComponent::InitLua() {
  // The old state goes before the new one is built, so a failure further down does not bring it
  // back. The routine tick is also released here, and Update stays idle until the last step below
  // succeeds.
  RetireState();
  m_loader.reset();
  m_loader = std::make_shared<LuaLoader>(useLuaAB);
  auto state = std::make_unique<host::lua::State>();
  // The runtime's own notices belong in the engine log with everything else.
  state->SetLogSink([](host::lua::LogLevel level, const std::string& line) {
    if (level == host::lua::LogLevel::Error)
      host::Log::Error(line);
    else if (level == host::lua::LogLevel::Warning)
      host::Log::Warning(line);
    else
      host::Log::Info(line);
  });
  lua_State* L = state->Lua();
  LuaRuntimeSupport::OpenNativeModules(L);
  LuaRuntimeSupport::InstallFileSource(L);
  lua_settop(L, 0);
  // State and current component are set before the registration steps, so code reached from them
  // already finds the new state through Current.
  m_lua = std::move(state);
  g_current = this;
  const StateSetup& setup = Setup();
  if (setup.bind) setup.bind(L);
  if (setup.delegates) setup.delegates(L);
  LuaRuntimeSupport::InstallRoutineSupport(L);
  lua_getfield(L, LUA_REGISTRYINDEX, LuaRuntimeSupport::kRoutineTick);
  m_routineTick = host::lua::Function::FromStack(L, -1);
  lua_pop(L, 1);
}

void LuaComponent::InitStart() {
  if (!m_lua || !m_lua->IsAlive()) throw host::lua::LuaError(host::lua::text::Disposed());
  // Held over the whole start: if Main closes or replaces the state, the retired one waits at
  // least until this function ends.
  EntryScope scope;
  // The order matters: the loader starts before files are read, and the bridge is ready before
  // Main, whose calls into C++ may use it. The driver gets its state last, so a Main that throws
  // leaves it without one.
  if (m_loader) m_loader->start();
  LuaRuntimeSupport::RunStartupScript(m_lua->Lua());
  LuaBridge::start();
  StartMain();
  auto loop = m_loop.lock();
  if (host::Object::IsNull(loop) && GetGameObject()) {
    // A looper already on the object is reused; adding another on each start would leave several
    // drivers.
    loop = GetGameObject()->GetComponent<LuaLooper>();
    if (host::Object::IsNull(loop)) loop = GetGameObject()->AddComponent<LuaLooper>();
  }
  if (loop) {
    loop->SetState(m_lua.get());
    m_loop = loop;
  }
}

void LuaComponent::StartMain() {
  DoFile("Main.lua");
  CallFunction("Main");
}

void LuaComponent::DoFile(const std::string& fileName) {
  lua_State* L = GetStata();
  // Unlike CallFunction, which returns quietly without a state or a function, a missing state or
  // file is an error here.
  if (!L) throw host::lua::LuaError(host::lua::text::Disposed());
  EntryScope scope;
  int top = lua_gettop(L);
  auto bytes = m_loader ? m_loader->ReadFile(fileName) : std::nullopt;
  if (!bytes) throw host::lua::LuaError("cannot open " + fileName);
  // The leading "@" tells Lua that the chunk name is a file name, so messages read like
  // "Main.lua:12:".
  std::string chunkName = "@" + fileName;
  if (luaL_loadbuffer(L, bytes->data(), bytes->size(), chunkName.c_str()) != 0) {
    std::string msg = ErrorText(L);
    lua_settop(L, top);
    throw host::lua::LuaError(msg);
  }
  CallTop(L, top, nullptr, 0);
  lua_settop(L, top);
}

void LuaComponent::LuaGC() {
  if (lua_State* L = GetStata()) lua_gc(L, LUA_GCCOLLECT, 0);
}

void LuaComponent::CallFunction(const std::string& path, const Args* args) {
  lua_State* L = GetStata();
  if (!L) return;
  EntryScope scope;
  int top = lua_gettop(L);
  PushPath(L, path);
  // Only real functions pass; a table that is callable through its metatable counts as missing.
  if (!lua_isfunction(L, -1)) {
    lua_settop(L, top);
    return;
  }
  CallTop(L, top, args, 0);
  lua_settop(L, top);
}

void LuaComponent::CallMethod(const std::string& module, const std::string& func,
                              const Args& args) {
  if (LuaComponent* lua = Current()) lua->CallMethodOn(module, func, args);
}

void LuaComponent::CallMethodOn(const std::string& module, const std::string& func,
                                const Args& args) {
  try {
    CallFunction(module + "." + func, &args);
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! ") + e.what());
  }
}

LuaComponent::Arg LuaComponent::InvokeFirst(const std::string& module, const std::string& func) {
  LuaComponent* lua = Current();
  lua_State* L = lua ? lua->GetStata() : nullptr;
  if (!L) return {};
  EntryScope scope;
  int top = lua_gettop(L);
  PushPath(L, module + "." + func);
  if (!lua_isfunction(L, -1)) {
    lua_settop(L, top);
    return {};
  }
  CallTop(L, top, nullptr, 1);
  // The result is taken while it is still on the stack, before settop discards it.
  Arg result = Arg::FromStack(L, -1);
  lua_settop(L, top);
  return result;
}

void LuaComponent::Close() {
  if (auto loop = m_loop.lock()) host::Object::Destroy(loop);
  RetireState();
  // The weak reference is dropped only now, because RetireState still uses it to clear the
  // driver's state pointer.
  m_loop.reset();
  m_loader.reset();
}

lua_State* LuaComponent::GetStata() const {
  return m_lua ? m_lua->Lua() : nullptr;
}

bool LuaComponent::DoString(const std::string& chunk, const std::string& chunkName) {
  lua_State* L = GetStata();
  if (!L) return false;
  EntryScope scope;
  // Script failures end here as an error line and false, whereas DoFile lets them propagate.
  try {
    m_lua->Run(chunk, chunkName);
    return true;
  } catch (const std::exception& e) {
    host::Log::Error(std::string("LuaComponent: ") + e.what());
    return false;
  }
}

LuaFunctionRef LuaComponent::GetFunction(const std::string& path) const {
  lua_State* L = GetStata();
  if (!L) return {};
  PushPath(L, path);
  auto fn = host::lua::Function::FromStack(L, -1);
  lua_pop(L, 1);
  return LuaFunctionRef(std::move(fn));
}

void LuaComponent::Update() {
  // The tick is dead before InitLua and after Close, so those frames do nothing. The scope below
  // also makes each tick a chance to dispose retired states. A script error propagates from here.
  if (!m_routineTick.IsAlive()) return;
  EntryScope scope;
  host::lua::CallFunction(m_routineTick, host::Time::DeltaTime(), host::Time::UnscaledDeltaTime());
}

void LuaComponent::OnDestroy() {
  Close();
  if (g_current == this) g_current = nullptr;
  QuarnFrameworkComponent::OnDestroy();
}

}  // namespace HostQuarnFramework::Runtime
