// The standard-library module: collection control, the event-argument base and the hash table.
#include "bindings/std/StdWraps.h"

#include <string>

#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/lua/Errors.h"

namespace StdWraps {

using host::lua::Any;
using host::lua::Registrar;
using Table = HostStd::Collections::Hashtable;

// The test compares only the leading characters, so a name outside the generic path, or one
// shorter than the prefix, comes back whole.
std::string GenericName(const host::lua::TypeInfo& type) {
  std::string name = type.Name();
  std::string_view prefix = host::lua::detail::kGenericPath;
  if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
  return name;
}

namespace std_wraps_local {
namespace {

// Collect([generation [, mode [, blocking]]]): a full collection of the script heap.
int Collect(lua_State* L) {
  // None of the three optional arguments is read, so a call that passes a generation or mode still
  // runs a full collection.
  lua_gc(L, LUA_GCCOLLECT, 0);
  return 0;
}

// GetTotalMemory(forceFullCollection): the script heap's size in bytes.
int GetTotalMemory(lua_State* L) {
  // Handle wraps the body so that the errors thrown inside it, such as the overload error for a
  // wrong argument count, are raised within its scope.
  return host::lua::Handle(L, [L] {
    if (lua_gettop(L) != 1)
      throw host::lua::ScriptError(host::lua::text::NoOverload(lua_gettop(L)));
    // The optional collection has to come before the measurement, or the figure would still
    // include the garbage it frees.
    if (host::lua::Arg<bool>::Read(L, 1)) lua_gc(L, LUA_GCCOLLECT, 0);
    // Lua reports the heap as whole kilobytes plus a remainder in bytes: 300 and 512 give 300 *
    // 1024 + 512 = 307712.
    double bytes = lua_gc(L, LUA_GCCOUNT, 0) * 1024.0 + lua_gc(L, LUA_GCCOUNTB, 0);
    host::lua::PushInt64(L, static_cast<int64_t>(bytes));
    return 1;
  });
}

// Finalisers run inside the collection itself: nothing is left pending.
int WaitForPendingFinalizers(lua_State*) {
  return 0;
}

Table& Self(lua_State* L) {
  return host::lua::detail::Self<Table>(L);
}

// Reads the key at idx and refuses a value the table can't use as one. The error carries idx, so
// the script is told which argument was wrong.
Any Key(lua_State* L, int idx) {
  Any k = Any::FromStack(L, idx);
  if (!Table::IsKey(k))
    throw host::lua::ArgError(idx, "key (number, string, boolean or object)",
                              host::lua::DescribeValue(L, idx));
  return k;
}

// A key that isn't in the table reads as nil and raises no error.
int Get(lua_State* L) {
  return host::lua::Handle(L, [L] {
    host::lua::detail::CheckArgs(L, 2);
    // The result points at the stored value, so it is pushed at once, before anything can change
    // the table.
    const Any* v = Self(L).Find(Key(L, 2));
    if (v) {
      v->Push(L);
    } else {
      lua_pushnil(L);
    }
    return 1;
  });
}

// Stores the value through Table::Set, which has no failure result to report here; Add is the form
// that refuses a key already present.
int Set(lua_State* L) {
  return host::lua::Handle(L, [L] {
    host::lua::detail::CheckArgs(L, 3);
    Table& t = Self(L);
    Any k = Key(L, 2);
    t.Set(std::move(k), Any::FromStack(L, 3));
    return 0;
  });
}

int Add(lua_State* L) {
  return host::lua::Handle(L, [L] {
    host::lua::detail::CheckArgs(L, 3);
    Table& t = Self(L);
    Any k = Key(L, 2);
    // A false result means the key was taken, and it becomes a script error instead of a silent
    // no-op.
    if (!t.Add(std::move(k), Any::FromStack(L, 3)))
      throw host::lua::ScriptError("an element with the same key is already in the hash table");
    return 0;
  });
}

int Remove(lua_State* L) {
  return host::lua::Handle(L, [L] {
    host::lua::detail::CheckArgs(L, 2);
    Table& t = Self(L);
    // The script gets the table's own answer as a boolean, so removing an absent key needs no
    // check beforehand.
    lua_pushboolean(L, t.Remove(Key(L, 2)));
    return 1;
  });
}

int Clear(lua_State* L) {
  return host::lua::Handle(L, [L] {
    host::lua::detail::CheckArgs(L, 1);
    Self(L).Clear();
    return 0;
  });
}

int ContainsKey(lua_State* L) {
  return host::lua::Handle(L, [L] {
    host::lua::detail::CheckArgs(L, 2);
    Table& t = Self(L);
    // Presence is judged by the pointer, not by the value behind it, so an entry holding false
    // still counts as contained.
    lua_pushboolean(L, t.Find(Key(L, 2)) != nullptr);
    return 1;
  });
}

// Runs as the getter of the Count variable, not as a method, which is why it finds its receiver
// through SelfOfVariable.
int CountOf(lua_State* L) {
  return host::lua::Handle(L, [L] {
    lua_pushnumber(L, static_cast<lua_Number>(host::lua::detail::SelfOfVariable<Table>(L).Count()));
    return 1;
  });
}

// The iterator: upvalue 2 holds the table, upvalue 3 the next position, so entries removed by
// the loop body end the walk early at worst, never read past the end.
int Next(lua_State* L) {
  return host::lua::Handle(L, [L] {
    auto* t = static_cast<Table*>(
        host::lua::ReadObject(L, lua_upvalueindex(2), host::lua::TypeOf<Table>(), nullptr));
    size_t i = static_cast<size_t>(lua_tonumber(L, lua_upvalueindex(3)));
    if (!t || i >= t->Count()) {
      lua_pushnil(L);
      return 1;
    }
    // The position moves on before the entry is pushed. With two entries the calls see 0, then 1,
    // then 2, and the last one returns nil and ends the loop.
    lua_pushnumber(L, static_cast<lua_Number>(i + 1));
    lua_replace(L, lua_upvalueindex(3));
    const auto& e = t->Entries()[i];
    e.first.Push(L);
    e.second.Push(L);
    return 2;
  });
}

// for key, value in t:pairs() do ... end
int Pairs(lua_State* L) {
  return host::lua::Handle(L, [L] {
    // Self is called below for its check alone, so a bad receiver is reported here and not at the
    // first step of the loop.
    host::lua::detail::CheckArgs(L, 1);
    (void)Self(L);
    // The closure's upvalues must keep this order, because Next reads the table from slot 2 and
    // the position from slot 3. Slot 1 passes on the descriptor that Pairs itself was given.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushnumber(L, 0);
    lua_pushcclosure(L, &Next, 3);
    return 1;
  });
}

}  // namespace
}  // namespace std_wraps_local

void GC(Registrar& r) {
  using namespace std_wraps_local;
  host::lua::ClassRecord& rec = r.Class<HostStd::GCControl>("GC").Const("MaxGeneration", 0).End();
  host::lua::detail::SetRaw(r, rec, rec.path, "Collect", &Collect);
  host::lua::detail::SetRaw(r, rec, rec.path, "GetTotalMemory", &GetTotalMemory);
  host::lua::detail::SetRaw(r, rec, rec.path, "WaitForPendingFinalizers",
                            &WaitForPendingFinalizers);
}

// Scripts can name these values, but Collect acts the same whichever is passed.
void GCCollectionMode(Registrar& r) {
  using namespace std_wraps_local;
  using M = HostStd::GCCollectionMode;
  r.Enum<M>("GCCollectionMode")
      .Value("Default", M::Default)
      .Value("Forced", M::Forced)
      .Value("Optimized", M::Optimized)
      .End();
}

void EventArgs(Registrar& r) {
  using namespace std_wraps_local;
  r.Class<HostStd::EventArgs>("EventArgs").Ctor(host::lua::New<>).End();
}

void Hashtable(Registrar& r) {
  using namespace std_wraps_local;
  host::lua::ClassRecord& rec =
      r.Class<HostStd::Collections::Hashtable>("Hashtable").Ctor(host::lua::New<>).End();
  const std::string& path = rec.path;
  host::lua::detail::SetRaw(r, rec, path, "get_Item", &Get);
  host::lua::detail::SetRaw(r, rec, path, "set_Item", &Set);
  host::lua::detail::SetRaw(r, rec, path, "Add", &Add);
  host::lua::detail::SetRaw(r, rec, path, "Remove", &Remove);
  host::lua::detail::SetRaw(r, rec, path, "Clear", &Clear);
  host::lua::detail::SetRaw(r, rec, path, "ContainsKey", &ContainsKey);
  host::lua::detail::SetRaw(r, rec, path, "Contains", &ContainsKey);
  lua_State* L = r.Lua();
  // Pairs is installed by hand with its descriptor as upvalue 1, which it hands on to Next. The
  // raw set takes the key and closure off the stack and the pop removes the class table, leaving
  // the stack as it was.
  const void* desc = r.Desc(path, "pairs");
  host::lua::PushRef(L, rec.cls);
  lua_pushstring(L, "pairs");
  lua_pushlightuserdata(L, const_cast<void*>(desc));
  lua_pushcclosure(L, &Pairs, 1);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  // No setter is given, so Count is registered for reading only.
  r.SetVariable(rec, "Count", &CountOf, nullptr, r.Desc(path, "Count"), false);
  // Indexing goes through the same Get and Set as get_Item and set_Item, so both spellings share
  // the key check and the nil for a missing key.
  host::lua::detail::InstallItemAccess(L, rec.mt, &Get, &Set, r.Desc(path, "Item"));
}

}  // namespace StdWraps
