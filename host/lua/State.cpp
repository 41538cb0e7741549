// Lua state creation and disposal, the traceback handler and protected runs.
#include "host/lua/State.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "host/lua/Errors.h"

namespace host::lua {

namespace {

// Creates, runs and closes a Lua state whose allocator user data is its StateData, so a bare
// lua_State leads back to its host data. The constructor swaps the allocator, makes the shared
// token and the traceback handler, then installs the base types. Run executes script code through
// ProtectedCall, and RunProtected does the like for a native body; both turn a Lua failure into a
// LuaError. Dispose marks the token dead before closing, so whoever still holds it can tell.
std::atomic<uint64_t> g_generation{0};

// Wraps LuaJIT's own allocator so that every thread of the state leads back to its StateData.
void* Alloc(void* ud, void* ptr, size_t osize, size_t nsize) {
  auto* sd = static_cast<StateData*>(ud);
  return sd->innerAlloc(sd->innerUd, ptr, osize, nsize);
}

int Traceback(lua_State* L) {
  const char* msg = lua_tostring(L, 1);
  // A table or nil as error value has no string form here, so its type name stands in for the
  // message.
  if (!msg) msg = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
  // Errors that already carry a trace (raised by handlers) keep the one they have.
  if (std::strstr(msg, "\nstack traceback:")) {
    lua_pushstring(L, msg);
    return 1;
  }
  // Level 1 starts the trace at the function that raised the error and leaves this handler out.
  luaL_traceback(L, L, msg, 1);
  return 1;
}

void DefaultSink(LogLevel level, const std::string& line) {
  const char* tag = level == LogLevel::Info      ? "info"
                    : level == LogLevel::Warning ? "warn"
                                                 : "error";
  std::fprintf(stderr, "[lua %s] %s\n", tag, line.c_str());
}

struct ProtectedCtx {
  void (*body)(lua_State*, void*);
  void* ud;
};

// The message is copied into Lua while the exception is alive, and lua_error runs only after the
// catch block has ended, so its jump does not skip the exception's cleanup.
int ProtectedTrampoline(lua_State* L) {
  auto* ctx = static_cast<ProtectedCtx*>(lua_touserdata(L, 1));
  lua_pop(L, 1);
  try {
    ctx->body(L, ctx->ud);
    return 0;
  } catch (const std::exception& e) {
    lua_pushstring(L, e.what());
  }
  return lua_error(L);
}

void InstallTrampoline(lua_State* L, void*) {
  InstallRuntimeTypes(L);
}

}  // namespace

// Does not check the allocator, so it may be used only on states made by State; TryOf returns null
// for others.
StateData& StateData::Of(lua_State* L) {
  void* ud = nullptr;
  lua_getallocf(L, &ud);
  return *static_cast<StateData*>(ud);
}

StateData* StateData::TryOf(lua_State* L) {
  void* ud = nullptr;
  return lua_getallocf(L, &ud) == &Alloc ? static_cast<StateData*>(ud) : nullptr;
}

int ProtectedCall(lua_State* L, int nargs, int nresults) {
  int base = lua_gettop(L) - nargs;
  // The state's registered handler, rather than a new closure on every call.
  if (const StateData* sd = StateData::TryOf(L))
    PushRef(L, sd->traceback);
  else
    lua_pushcfunction(L, &Traceback);
  // With five values on the stack and two arguments, the function is at 3; the handler takes 3 and
  // moves it to 4. Removing 3 afterwards leaves the results, or the error, starting where the
  // function was.
  lua_insert(L, base);
  int status = lua_pcall(L, nargs, nresults, base);
  lua_remove(L, base);
  return status;
}

void RunProtected(lua_State* L, void (*body)(lua_State*, void*), void* ud) {
  ProtectedCtx ctx{body, ud};
  if (lua_cpcall(L, &ProtectedTrampoline, &ctx) != 0) {
    // Copied before the pop, after which Lua may collect the string.
    std::string msg = lua_isstring(L, -1) ? lua_tostring(L, -1) : "error object is not a string";
    lua_pop(L, 1);
    throw LuaError(msg);
  }
}

State::State() : m_data(std::make_unique<StateData>()) {
  StateData& sd = *m_data;
  lua_State* L = luaL_newstate();
  if (!L) throw std::runtime_error("cannot create a Lua state");
  // Saved before the swap, because Alloc passes every request on to this allocator, including the
  // release of blocks it handed out earlier.
  sd.innerAlloc = lua_getallocf(L, &sd.innerUd);
  lua_setallocf(L, &Alloc, &sd);
  sd.L = L;
  // Pre-increment makes the first generation 1, and the atomic counter gives states made on
  // different threads different numbers.
  m_generation = ++g_generation;
  sd.token = std::make_shared<StateToken>(StateToken{L, &sd, m_generation, true});
  sd.sink = &DefaultSink;
  lua_pushcfunction(L, &Traceback);
  sd.traceback = luaL_ref(L, LUA_REGISTRYINDEX);
  sd.token->traceback = sd.traceback;
  try {
    luaL_openlibs(L);
    lua_getglobal(L, "package");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "path");
    lua_pushstring(L, "");
    lua_setfield(L, -2, "cpath");
    lua_pop(L, 1);
    RunProtected(L, &InstallTrampoline, nullptr);
  } catch (...) {
    // A constructor that throws never reaches the destructor, so the Lua state has to be closed
    // here.
    Dispose();
    throw;
  }
}

State::~State() {
  Dispose();
}

lua_State* State::Lua() const {
  return m_data && m_data->token->alive ? m_data->L : nullptr;
}

bool State::IsAlive() const {
  return m_data && m_data->token->alive;
}

std::shared_ptr<const StateToken> State::Token() const {
  return m_data->token;
}

void State::Dispose() {
  if (!m_data || !m_data->token->alive) return;
  // Dead first: releases that run while the state closes (finalisers of handles) become no-ops.
  m_data->token->alive = false;
  // Closing frees memory through Alloc, which reads the StateData, so that object must outlive
  // this call.
  lua_close(m_data->L);
  m_data->token->data = nullptr;
  m_data->token->L = nullptr;
  m_data->L = nullptr;
}

// An empty sink restores the default one, so there is a sink to call at any time.
void State::SetLogSink(LogSink sink) {
  m_data->sink = sink ? std::move(sink) : LogSink(&DefaultSink);
}

void State::Run(std::string_view code, std::string_view chunkName) {
  lua_State* L = Lua();
  if (!L) throw LuaError(text::Disposed());
  std::string name(chunkName);
  // Loading and running each leave one error value on failure, so both share the handling below;
  // only a runtime error passes through the traceback handler.
  if (luaL_loadbuffer(L, code.data(), code.size(), name.c_str()) != 0 ||
      ProtectedCall(L, 0, 0) != 0) {
    std::string msg = lua_isstring(L, -1) ? lua_tostring(L, -1) : "error object is not a string";
    lua_pop(L, 1);
    throw LuaError(msg);
  }
}

int64_t State::LiveReferences() const {
  return m_data->liveRefs;
}

const RegistrationReport& State::Report() const {
  return m_data->report;
}

}  // namespace host::lua
