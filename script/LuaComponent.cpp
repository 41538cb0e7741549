// The script host's state and calls by name.
#include "script/LuaComponent.h"

#include <lua.hpp>

#include "core/runtime/GameEntry.h"
#include "host/system/Log.h"

namespace HostQuarnFramework::Runtime {

namespace {

// Pushes the value at a dotted path from the globals; nil when any step is missing.
void PushPath(lua_State* L, const std::string& path) {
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

void PushArg(lua_State* L, const LuaComponent::Arg& arg) {
  if (std::holds_alternative<bool>(arg))
    lua_pushboolean(L, std::get<bool>(arg));
  else if (std::holds_alternative<double>(arg))
    lua_pushnumber(L, std::get<double>(arg));
  else if (std::holds_alternative<std::string>(arg)) {
    const auto& s = std::get<std::string>(arg);
    lua_pushlstring(L, s.data(), s.size());
  } else
    lua_pushnil(L);
}

}  // namespace

bool LuaFunctionRef::Push() const {
  auto token = m_token.lock();
  if (!token || !token->alive || m_ref <= 0) return false;
  lua_rawgeti(token->state, LUA_REGISTRYINDEX, m_ref);
  return true;
}

lua_State* LuaFunctionRef::State() const {
  auto token = m_token.lock();
  return token && token->alive ? token->state : nullptr;
}

LuaComponent::~LuaComponent() {
  Close();
}

void LuaComponent::InitLua() {
  Close();
  lua_State* L = luaL_newstate();
  if (L == nullptr) {
    host::Log::Error("LuaComponent: can not create a script state");
    return;
  }
  luaL_openlibs(L);
  lua_settop(L, 0);
  m_token = std::make_shared<LuaStateToken>();
  m_token->state = L;
}

void LuaComponent::Close() {
  if (!m_token) return;
  m_token->alive = false;
  lua_close(m_token->state);
  m_token->state = nullptr;
  m_token.reset();
}

lua_State* LuaComponent::GetStata() const {
  return m_token ? m_token->state : nullptr;
}

bool LuaComponent::DoString(const std::string& chunk, const std::string& chunkName) {
  lua_State* L = GetStata();
  if (L == nullptr) return false;
  if (luaL_loadbuffer(L, chunk.data(), chunk.size(), chunkName.c_str()) != 0 ||
      lua_pcall(L, 0, 0, 0) != 0) {
    host::Log::Error(std::string("LuaComponent: ") + lua_tostring(L, -1));
    lua_pop(L, 1);
    return false;
  }
  return true;
}

LuaFunctionRef LuaComponent::GetFunction(const std::string& path) const {
  lua_State* L = GetStata();
  if (L == nullptr) return {};
  PushPath(L, path);
  if (!lua_isfunction(L, -1)) {
    lua_pop(L, 1);
    return {};
  }
  return LuaFunctionRef(m_token, luaL_ref(L, LUA_REGISTRYINDEX));
}

void LuaComponent::CallMethod(const std::string& module, const std::string& func,
                              const std::vector<Arg>& args) {
  if (auto lua = GameEntry::GetComponent<LuaComponent>()) lua->CallMethodOn(module, func, args);
}

void LuaComponent::CallMethodOn(const std::string& module, const std::string& func,
                                const std::vector<Arg>& args) {
  lua_State* L = GetStata();
  if (L == nullptr) return;
  int top = lua_gettop(L);
  PushPath(L, module + "." + func);
  if (!lua_isfunction(L, -1)) {
    lua_settop(L, top);
    return;
  }
  for (const auto& arg : args) PushArg(L, arg);
  if (lua_pcall(L, static_cast<int>(args.size()), 0, 0) != 0) {
    const char* message = lua_tostring(L, -1);
    host::Log::Warning(std::string("Error!! ") + (message ? message : "script error"));
  }
  lua_settop(L, top);
}

void LuaComponent::OnDestroy() {
  Close();
  QuarnFrameworkComponent::OnDestroy();
}

}  // namespace HostQuarnFramework::Runtime
