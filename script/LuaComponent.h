// The script host: the one Lua state of the process and the calls by name into it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/runtime/QuarnFrameworkComponent.h"
#include "host/lua/Any.h"
#include "script/LuaFunctionRef.h"

struct lua_State;
class LuaLoader;

namespace host::lua {
class State;
}

namespace HostQuarnFramework::Runtime {

class LuaLooper;

class LuaComponent : public QuarnFrameworkComponent {
  HOST_CLASS(LuaComponent, QuarnFrameworkComponent, "HostQuarnFramework.Runtime.LuaComponent")

 public:
  // One argument of a call into scripts: any value the runtime can pass ("object").
  using Arg = host::lua::Any;
  using Args = std::vector<Arg>;

  // The registration steps of a new state that live above this layer (the binding registry and
  // the delegate factory; see LuaBindingSetup.h). Unset steps are skipped.
  struct StateSetup {
    std::function<void(lua_State*)> bind;
    std::function<void(lua_State*)> delegates;
  };
  static StateSetup& Setup();

  LuaComponent();
  ~LuaComponent() override;

  // The component whose state the calls by name use: the one that made the latest state.
  static LuaComponent* Current();

  // Read scripts from the script bundle; set by the root object before each InitLua.
  bool useLuaAB = false;

  // A new state with every native module, binding and the routine support; an older state is
  // disposed first (deferred while a script of it is running) and every reference into it stops
  // working. Failures propagate.
  void InitLua();
  // Opens the script bundle, runs the start-up script, starts the bridge, runs Main.lua and
  // Main, and attaches the per-frame driver. Failures propagate.
  void InitStart();
  // Runs "Main.lua", then the global Main without arguments.
  void StartMain();
  // Runs one script file through the loader; a missing file or a script error propagates.
  void DoFile(const std::string& fileName);
  // Full garbage collection.
  void LuaGC();
  // Calls the function at a dotted path when it exists; script errors propagate. A null
  // argument array passes no arguments.
  void CallFunction(const std::string& path, const Args* args = nullptr);
  void CallFunction(const std::string& path, const Args& args) { CallFunction(path, &args); }

  // Calls module.func with the arguments when it exists; a missing function (or no state) does
  // nothing, and a failure is logged as the warning "Error!! " + message, never passed on.
  static void CallMethod(const std::string& module, const std::string& func, const Args& args = {});
  void CallMethodOn(const std::string& module, const std::string& func, const Args& args);

  // The first result of module.func() as bool or as an object value; false or nil when the
  // function does not exist. Script errors propagate.
  template <class T>
  static T InvokeMethod(const std::string& module, const std::string& func) {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, Arg>, "bool or object");
    Arg result = InvokeFirst(module, func);
    if constexpr (std::is_same_v<T, bool>)
      return result.GetKind() == Arg::Kind::Boolean ? result.AsBool() : !result.IsNil();
    else
      return result;
  }

  // Destroys the driver, disposes the state (deferred while a script of it is running) and
  // forgets state, driver and loader.
  void Close();

  // The current state's main thread; null before InitLua and after Close.
  lua_State* GetStata() const;
  host::lua::State* GetState() const { return m_lua.get(); }

  // Runs a chunk of script text; false (and an error line) when it fails.
  bool DoString(const std::string& chunk, const std::string& chunkName = "chunk");
  // A global function (dots walk nested tables) as a reference; empty when missing.
  LuaFunctionRef GetFunction(const std::string& path) const;

  const std::shared_ptr<LuaLoader>& Loader() const { return m_loader; }
  std::shared_ptr<LuaLooper> Loop() const { return m_loop.lock(); }

  // Marks a call from the system into scripts. When the outermost one ends, states retired
  // while a script ran are disposed.
  class EntryScope {
   public:
    EntryScope();
    ~EntryScope();
    EntryScope(const EntryScope&) = delete;
    EntryScope& operator=(const EntryScope&) = delete;
  };

  // Disposes the retired states that no script is running in any more.
  static void DisposeRetired();
  static size_t RetiredCount();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static Arg InvokeFirst(const std::string& module, const std::string& func);
  void RetireState();

  std::unique_ptr<host::lua::State> m_lua;
  std::shared_ptr<LuaLoader> m_loader;
  std::weak_ptr<LuaLooper> m_loop;
  host::lua::Function m_routineTick;
};

}  // namespace HostQuarnFramework::Runtime
