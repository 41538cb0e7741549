// Delegate objects and event tokens in Lua, and the bridge record of each state.
#include "host/lua/Bridge.h"

namespace host::lua {

namespace {

// Turns Lua functions into C++ delegates and lets scripts compare, add and subtract them. The
// type's create hook makes an invocation list from a function; DefaultCreate does this by reusing
// a live bridge recorded in the state or by building a new one. Lists go to Lua in delegate boxes
// and come back through ReadDelegate, while event tokens carry an add or remove together with its
// list. InstallDelegateMetatables must run before a box is pushed, since the pushes use the
// metatable references it stores in StateData.
DelegateBox* DelegateAt(lua_State* L, int idx) {
  BoxHeader* h = ToBox(L, idx);
  return h && h->tag == BoxTag::Delegate ? reinterpret_cast<DelegateBox*>(h) : nullptr;
}

// The list an operand stands for, for combining with a delegate of `type`.
DelegateList OperandList(lua_State* L, int idx, const TypeInfo& type) {
  if (lua_type(L, idx) == LUA_TFUNCTION)
    return type.Hooks().create(L, type, Function::FromStack(L, idx), Table(), false);
  DelegateBox* d = DelegateAt(L, idx);
  // Types are compared by descriptor address, so another delegate type is refused. Nil is refused
  // too, unlike in ReadDelegate.
  if (d && d->h.type == &type) return d->list;
  throw ArgError(idx, type.Name(), DescribeValue(L, idx));
}

// Either side may be a plain function, which has no delegate type of its own, so the type comes
// from the first operand that is a delegate. In fn + d it comes from d.
const TypeInfo& OperandType(lua_State* L) {
  if (DelegateBox* d = DelegateAt(L, 1)) return *d->h.type;
  if (DelegateBox* d = DelegateAt(L, 2)) return *d->h.type;
  throw ScriptError("delegate expected");
}

int DelegateEq(lua_State* L) {
  DelegateBox* a = DelegateAt(L, 1);
  DelegateBox* b = DelegateAt(L, 2);
  // Delegates of different types are unequal even when they hold the same function.
  lua_pushboolean(L, a && b && a->h.type == b->h.type && SameDelegate(a->list, b->list));
  return 1;
}

template <bool kAdd>
int DelegateArith(lua_State* L) {
  return Guarded(
      L, [] { return std::string(kAdd ? "delegate +" : "delegate -"); },
      [&] {
        const TypeInfo& type = OperandType(L);
        DelegateList a = OperandList(L, 1, type);
        DelegateList b = OperandList(L, 2, type);
        // With DefaultPush an empty result reaches the script as nil, so removing the last entry
        // gives nil and not an empty delegate.
        type.Hooks().push(L, type, kAdd ? CombineDelegates(a, b) : RemoveDelegate(a, b));
        return 1;
      });
}

int DelegateToString(lua_State* L) {
  DelegateBox* d = DelegateAt(L, 1);
  if (!d) return 0;
  lua_pushstring(L, d->h.type->Name().c_str());
  return 1;
}

void PushToken(lua_State* L, const TypeInfo& type, TokenOp op, DelegateList list) {
  StateData& sd = StateData::Of(L);
  // Constructed in place in memory that Lua owns. The metatable is set last, so __gc can run only
  // on a finished box. The address of sd is the owner mark that ToBox checks.
  new (lua_newuserdata(L, sizeof(TokenBox)))
      TokenBox{{&sd, &type, BoxTag::EventToken}, op, std::move(list)};
  PushRef(L, sd.tokenMt);
  lua_setmetatable(L, -2);
}

// token + fn and token - fn carry a delegate made by the type's create hook, which hands back
// the same bridge for the same function, so a remove finds what an add added.
template <TokenOp kOp>
int TokenArith(lua_State* L) {
  return Guarded(
      L, [] { return std::string("event token"); },
      [&] {
        TokenBox* t = EventTokenAt(L, 1);
        // Lua also calls this for fn + token, because it falls back to the right operand's
        // metamethod.
        if (!t) throw ScriptError("an event token must be the left operand");
        // Pushes a new token; the left one keeps its operation and list.
        PushToken(L, *t->h.type, kOp, OperandList(L, 2, *t->h.type));
        return 1;
      });
}

int TokenToString(lua_State* L) {
  TokenBox* t = EventTokenAt(L, 1);
  if (!t) return 0;
  lua_pushfstring(L, "event token: %s", t->h.type->Name().c_str());
  return 1;
}

// Leaves the new table on the stack for luaL_ref. GcBox is added to each one, as the boxes hold
// shared pointers that must be released.
void FillMetatable(lua_State* L, std::initializer_list<std::pair<const char*, lua_CFunction>> fns) {
  lua_newtable(L);
  for (auto& [name, fn] : fns) {
    lua_pushcfunction(L, fn);
    lua_setfield(L, -2, name);
  }
  lua_pushcfunction(L, &GcBox);
  lua_setfield(L, -2, "__gc");
}

}  // namespace

DelegateList DefaultCreate(lua_State* L, const TypeInfo& type, const Function& fn,
                           const Table& self, bool withSelf) {
  // A null function gives the type's shared noop list, with no bridge and no record.
  if (fn.IsNull()) return type.Hooks().noop;
  StateData& sd = StateData::Of(L);
  // The self table and withSelf are part of the key, so one function bound to two tables gets two
  // bridges.
  BridgeKey key{&type, fn.Identity(), self.Identity(), withSelf};
  auto it = sd.bridges.find(key);
  if (it != sd.bridges.end()) {
    // The record holds its bridge weakly, so a hit counts only while some delegate still keeps the
    // bridge alive. The new list repeats the recorded target, method and fn, which lets it match
    // the delegate made earlier.
    if (std::shared_ptr<void> b = it->second.bridge.lock()) {
      auto list = std::make_shared<InvocationList>();
      list->entries.push_back({std::move(b), it->second.method, it->second.fn});
      return list;
    }
  }
  if (!type.Hooks().bridge) throw ScriptError("Delegate " + type.Name() + " not register");
  DelegateList made = type.Hooks().bridge(fn, self, withSelf);
  // The bridge hook must return at least one entry, because front() on an empty list is undefined.
  // The reference stays valid because made is held until the return.
  const DelegateEntry& e = made->entries.front();
  // A live bridge holds its function, so a recorded address cannot be reused while it lives;
  // records of bridges that died are dropped now and then.
  if (sd.bridges.size() >= 256 && sd.bridges.size() % 256 == 0) {
    for (auto i = sd.bridges.begin(); i != sd.bridges.end();)
      i = i->second.bridge.expired() ? sd.bridges.erase(i) : std::next(i);
  }
  // Replaces an expired record under the same key, if one is left. The record alone doesn't keep
  // the bridge alive; the returned list does.
  sd.bridges[key] = BridgeRecord{e.target, e.method, e.fn};
  return made;
}

bool DefaultTest(lua_State* L, int idx, const TypeInfo& type) {
  if (lua_type(L, idx) <= LUA_TNIL) return true;
  DelegateBox* d = DelegateAt(L, idx);
  return d && d->h.type == &type;
}

void DefaultPush(lua_State* L, const TypeInfo& type, const DelegateList& list) {
  if (IsEmptyDelegate(list)) {
    lua_pushnil(L);
    return;
  }
  StateData& sd = StateData::Of(L);
  // The box shares the list with C++ through its shared pointer.
  new (lua_newuserdata(L, sizeof(DelegateBox))) DelegateBox{{&sd, &type, BoxTag::Delegate}, list};
  PushRef(L, sd.delegateMt);
  lua_setmetatable(L, -2);
}

// Nil gives a null list, but a missing argument throws. A function goes through the create hook
// without a self table, and a delegate box must be of exactly this type.
DelegateList ReadDelegate(lua_State* L, int idx, const TypeInfo& type) {
  int t = lua_type(L, idx);
  if (t == LUA_TNIL) return nullptr;
  if (t == LUA_TFUNCTION)
    return type.Hooks().create(L, type, Function::FromStack(L, idx), Table(), false);
  DelegateBox* d = DelegateAt(L, idx);
  if (d && d->h.type == &type) return d->list;
  throw ArgError(idx, type.Name(), DescribeValue(L, idx));
}

DelegateList CreateDelegate(lua_State* L, const TypeInfo& type, const Function& fn,
                            const Table& self, bool withSelf) {
  return type.Hooks().create(L, type, fn, self, withSelf);
}

void PushEventToken(lua_State* L, const TypeInfo& delegateType) {
  // The starting token has no operation and no list; a script's + or - then makes one that does.
  PushToken(L, delegateType, TokenOp::None, nullptr);
}

TokenBox* EventTokenAt(lua_State* L, int idx) {
  BoxHeader* h = ToBox(L, idx);
  return h && h->tag == BoxTag::EventToken ? reinterpret_cast<TokenBox*>(h) : nullptr;
}

void InstallDelegateMetatables(lua_State* L) {
  StateData& sd = StateData::Of(L);
  // One metatable for every delegate type: Lua only calls __eq when both sides share it.
  FillMetatable(L, {{"__eq", &DelegateEq},
                    {"__add", &DelegateArith<true>},
                    {"__sub", &DelegateArith<false>},
                    {"__tostring", &DelegateToString}});
  // luaL_ref pops the table and keeps it in the registry, so the metatable lives as long as the
  // state unless the reference is released.
  sd.delegateMt = luaL_ref(L, LUA_REGISTRYINDEX);
  FillMetatable(L, {{"__add", &TokenArith<TokenOp::Add>},
                    {"__sub", &TokenArith<TokenOp::Remove>},
                    {"__tostring", &TokenToString}});
  sd.tokenMt = luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace host::lua
