// Per-state runtime data: class records, identity caches, shared metatables, bridges, preloads.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/lua/TypeInfo.h"

namespace host::lua {

class Registrar;
class StateData;

enum class LogLevel { Info, Warning, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

// Shared by every reference made from a state; outlives the state so that late releases and
// calls can tell it is gone.
struct StateToken {
  lua_State* L = nullptr;
  StateData* data = nullptr;
  uint64_t generation = 0;
  bool alive = false;
  int traceback =
      LUA_NOREF;  // the state's traceback handler, beside L for calls through references
};

// A class table declared in this state. The tables are held by registry references.
struct ClassRecord {
  const TypeInfo* type = nullptr;
  std::string path;
  int cls = LUA_NOREF;   // the class table (functions, New, constants, nested tables)
  int mt = LUA_NOREF;    // the metatable of handles and values of the class
  int info = LUA_NOREF;  // lookup data: cls, get, set, sget, sset, base, path
  int get = LUA_NOREF, set = LUA_NOREF, sget = LUA_NOREF, sset = LUA_NOREF;
};

using PreloadOpener = void (*)(Registrar&);

struct PreloadRecord {
  std::string fullName;
  PreloadOpener opener = nullptr;
  const TypeInfo* type = nullptr;
  bool opening = false;
};

struct RegistrationCounters {
  int modulesOpened = 0;
  int modulesClosed = 0;
  int classSlots = 0;
  int classesDeclared = 0;
  int delegateSlots = 0;
  int delegatesRegistered = 0;
  int preloadSlots = 0;
  int preloadsRegistered = 0;
};

struct RegistrationReport {
  RegistrationCounters counters;
  std::vector<std::string> lines;  // module openings, class slots, delegate slots, preloads
};

// Anything a handler closure points at through its upvalue; owned by the state.
struct Descriptor {
  virtual ~Descriptor() = default;
};

struct BridgeKey {
  const TypeInfo* type;
  const void* function;
  const void* self;
  bool withSelf;
  bool operator<(const BridgeKey& o) const {
    return std::tie(type, function, self, withSelf) <
           std::tie(o.type, o.function, o.self, o.withSelf);
  }
};

struct BridgeRecord {
  std::weak_ptr<void> bridge;
  const void* method = nullptr;
  void (*fn)() = nullptr;
};

class StateData {
 public:
  static StateData& Of(lua_State* L);     // L must belong to a host::lua state
  static StateData* TryOf(lua_State* L);  // nullptr for other states

  lua_State* L = nullptr;  // the main thread
  std::shared_ptr<StateToken> token;
  LogSink sink;
  lua_Alloc innerAlloc = nullptr;
  void* innerUd = nullptr;
  int64_t liveRefs = 0;

  // Registry references of the shared functions and metatables.
  int traceback = LUA_NOREF;
  int engineEq = LUA_NOREF;
  int makeClass = LUA_NOREF;    // Lua factory of the lookup closures of one class
  int resetCaches = LUA_NOREF;  // empties the lookup caches after a class was (re)linked
  int delegateMt = LUA_NOREF;
  int tokenMt = LUA_NOREF;
  int int64Mt = LUA_NOREF;
  int uint64Mt = LUA_NOREF;
  int arrayMt = LUA_NOREF;
  int typeMt = LUA_NOREF;
  int pointerMt = LUA_NOREF;
  int enumMt = LUA_NOREF;
  int typeCache = LUA_NOREF;  // TypeInfo* -> type object, so type objects compare raw-equal

  void Log(LogLevel level, const std::string& line) const;

  // Class records by TypeInfo index.
  ClassRecord* Bound(const TypeInfo& t) const {
    size_t i = t.Index();
    return i < m_bound.size() ? m_bound[i] : nullptr;
  }
  ClassRecord& AddRecord(const TypeInfo& t);
  const std::deque<ClassRecord>& Records() const { return m_records; }

  // The class a handle of type t is pushed under: its own, a preloaded one opened now, or the
  // nearest bound base (with the one-time warning).
  ClassRecord& ForPush(lua_State* L, const TypeInfo& t);

  // Pushes the weak identity table of exactly type t, creating it on first use.
  void PushIdentityCache(lua_State* L, const TypeInfo& t);
  void PushEnumCache(lua_State* L, const TypeInfo& t);

  std::unordered_map<const TypeInfo*, PreloadRecord> preloads;
  void OpenPreload(lua_State* L, const TypeInfo& t);  // declares the class; throws on failure

  std::map<BridgeKey, BridgeRecord> bridges;

  template <class D>
  D* Keep(std::unique_ptr<D> d) {
    D* raw = d.get();
    m_descriptors.push_back(std::move(d));
    return raw;
  }

  RegistrationReport report;

 private:
  std::vector<ClassRecord*> m_bound;
  std::deque<ClassRecord> m_records;
  std::vector<int> m_identity;
  std::vector<int> m_enums;
  std::vector<std::unique_ptr<Descriptor>> m_descriptors;
};

// Pushes the registry value behind a reference.
inline void PushRef(lua_State* L, int ref) {
  lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
}

}  // namespace host::lua
