// Lists, maps and pairs as script values. A `std::vector<E>` or `std::map<K, V>` member that a
// binding exposes with `.Field<&T::list>()` or returns by reference reaches the script as a handle
// on the C++ container itself, so script changes are C++ changes; a container returned by value
// is a new container of its own. Each instantiation is registered once with RegisterList /
// RegisterMap / RegisterPair inside the module the registry opened.
//
//   list[i], list[i] = v        1-based, like array objects
//   list.Count, list:Add(v), list:Insert(i, v), list:RemoveAt(i), list:Remove(v), list:Clear()
//   list:Contains(v), list:IndexOf(v) (0 when absent), list:Find(pred), list:FindIndex(pred),
//   list:Exists(pred), list:ForEach(fn), list:RemoveAll(pred), list:Sort([cmp]), list:Reverse()
//   for i, v in list:ipairs() do ... end          (also list:pairs())
//   map[k], map[k] = v          for keys that are not strings; map:get_Item(k) / set_Item for all
//   map.Count, map:Add(k, v), map:Remove(k), map:Clear(), map:ContainsKey(k), map:TryGetValue(k,
//   nil) for k, v in map:pairs() do ... end pair.Key, pair.Value
//
// Every write reads the new element first, so a value of the wrong type raises the argument error
// and leaves the container as it was. Elements of plain classes held by value cross as copies.
#pragma once

#include <lua.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/lua/Bridge.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/LazyClass.h"

namespace host::lua {

namespace detail {

// "WorldMap.HexCell.GridInfo" -> "WorldMap_HexCell_GridInfo", "int32[]" -> "int32Array".
std::string ContainerPart(std::string_view typeName);

template <class E>
std::string PartOf() {
  return ContainerPart(ElementName<E>::Get());
}

inline constexpr const char kGenericPath[] = "HostStd.Collections.Generic.";

// Element reads and pushes. Plain classes held by value are read from their handle and copied.
template <class E>
struct ElemIO {
  static E Read(lua_State* L, int i) {
    if constexpr (ObjectClass<E>) {
      void* p = ReadObject(L, i, TypeOf<E>(), nullptr);
      if (!p) ThrowArg(L, i, TypeOf<E>().Name());
      return *static_cast<const E*>(p);
    } else {
      return Arg<E>::Read(L, i);
    }
  }
  static bool Test(lua_State* L, int i) { return Arg<E>::Test(L, i); }
  static void Push(lua_State* L, const E& e) { Arg<E>::Push(L, e); }
};

// The container at argument 1 (the receiver); a missing one is the null-object failure.
template <class C>
C& Self(lua_State* L) {
  void* p = ReadObject(L, 1, TypeOf<C>(), nullptr);
  if (!p) throw ScriptError(text::NullObject(DescOf(L).qualified));
  return *static_cast<C*>(p);
}
// The same for a variable's getter: a missing receiver is the nil-index failure.
template <class C>
C& SelfOfVariable(lua_State* L) {
  void* p = ReadObject(L, 1, TypeOf<C>(), nullptr);
  if (!p) throw ScriptError(text::NilIndex(DescOf(L).name));
  return *static_cast<C*>(p);
}

void CheckArgs(lua_State* L, int want);
// A 1-based list position: [1, n] for reads, [1, n + 1] for insertions.
size_t Position(lua_State* L, int idx, size_t n, bool insert);

// Pushes a function that combines a class's member lookup with element access for keys that are
// not strings, and installs it as the class's __index and __newindex.
void InstallItemAccess(lua_State* L, int mtRef, lua_CFunction get, lua_CFunction set,
                       const void* desc);
// The same for lists of numbers, where reads of elements in range are compiled by the JIT: they
// read the C++ vector's storage directly, through its (checked) begin and end pointers. Other
// keys and out-of-range reads take the C path and its errors.
void InstallNumberItemAccess(lua_State* L, int mtRef, lua_CFunction get, lua_CFunction set,
                             const void* desc, const char* ctype);

// True when std::vector<E> is the begin, end, capacity triple the fast reads assume.
template <class E>
bool VectorLayoutKnown() {
  std::vector<E> v(3);
  if (sizeof(v) != 3 * sizeof(E*)) return false;
  E* words[3];
  std::memcpy(words, static_cast<const void*>(&v), sizeof words);
  return words[0] == v.data() && words[1] == v.data() + 3;
}

template <class E>
constexpr const char* NumberCType() {
  if constexpr (std::is_same_v<E, double>) return "double";
  if constexpr (std::is_same_v<E, float>) return "float";
  if constexpr (std::is_same_v<E, int32_t>) return "int32_t";
  if constexpr (std::is_same_v<E, uint32_t>) return "uint32_t";
  if constexpr (std::is_same_v<E, int16_t>) return "int16_t";
  if constexpr (std::is_same_v<E, uint16_t>) return "uint16_t";
  if constexpr (std::is_same_v<E, int8_t>) return "int8_t";
  if constexpr (std::is_same_v<E, uint8_t>) return "uint8_t";
  return nullptr;
}

inline void SetRaw(Registrar& r, ClassRecord& rec, std::string_view path, std::string_view name,
                   lua_CFunction fn) {
  r.SetFunction(rec, name, fn, r.Desc(path, name));
}

}  // namespace detail

template <class V>
ClassRecord& RegisterList(Registrar& r, std::string_view name);
template <class M>
ClassRecord& RegisterMap(Registrar& r, std::string_view name);
template <class P>
ClassRecord& RegisterPair(Registrar& r, std::string_view name);

namespace detail {
// An instantiation the registry did not declare is declared in the generic-collections module
// when the first one is pushed.
template <class C, ClassRecord& (*Reg)(Registrar&, std::string_view)>
void DeclareLazily(lua_State* L) {
  Registrar r(L);
  r.BeginModule("HostStd");
  r.BeginModule("Collections");
  r.BeginModule("Generic");
  std::string full = TypeOf<C>().Name();
  Reg(r, std::string_view(full).substr(sizeof(kGenericPath) - 1));
  r.EndModule();
  r.EndModule();
  r.EndModule();
}
}  // namespace detail

// The delegate types the containers' members take, one per element type.
template <class E>
struct PredicateTag {};
template <class E>
struct ActionTag {};
template <class E>
struct ComparisonTag {};
template <class A, class R>
struct FuncTag {};
template <class E>
using Predicate = Delegate<PredicateTag<E>, bool(const E&)>;
template <class E>
using Action = Delegate<ActionTag<E>, void(const E&)>;
template <class E>
using Comparison = Delegate<ComparisonTag<E>, int32_t(const E&, const E&)>;
template <class A, class R>
using Func = Delegate<FuncTag<A, R>, R(const A&)>;

}  // namespace host::lua

template <class E>
struct host::lua::TypeDecl<host::lua::Predicate<E>> {
  using Base = void;
  static constexpr TypeKind kKind = TypeKind::Delegate;
  static std::string Name() { return "HostStd.Predicate_" + detail::PartOf<E>(); }
  static void Init(TypeInfo& info) { InstallDelegateHooks<Predicate<E>>(info); }
};
template <class E>
struct host::lua::TypeDecl<host::lua::Action<E>> {
  using Base = void;
  static constexpr TypeKind kKind = TypeKind::Delegate;
  static std::string Name() { return "HostStd.Action_" + detail::PartOf<E>(); }
  static void Init(TypeInfo& info) { InstallDelegateHooks<Action<E>>(info); }
};
template <class E>
struct host::lua::TypeDecl<host::lua::Comparison<E>> {
  using Base = void;
  static constexpr TypeKind kKind = TypeKind::Delegate;
  static std::string Name() { return "HostStd.Comparison_" + detail::PartOf<E>(); }
  static void Init(TypeInfo& info) { InstallDelegateHooks<Comparison<E>>(info); }
};
template <class A, class R>
struct host::lua::TypeDecl<host::lua::Func<A, R>> {
  using Base = void;
  static constexpr TypeKind kKind = TypeKind::Delegate;
  static std::string Name() {
    return "HostStd.Func_" + detail::PartOf<A>() + "_" + detail::PartOf<R>();
  }
  static void Init(TypeInfo& info) { InstallDelegateHooks<Func<A, R>>(info); }
};

template <class E, class A>
struct host::lua::TypeDecl<std::vector<E, A>> {
  using Base = void;
  static constexpr TypeKind kKind = TypeKind::Plain;
  static std::string Name() {
    return std::string(detail::kGenericPath) + "List_" + detail::PartOf<E>();
  }
  static void Init(TypeInfo& info) {
    using V = std::vector<E, A>;
    SetLazyClass(info, &detail::DeclareLazily<V, &RegisterList<V>>);
  }
};
template <class K, class V, class C, class A>
struct host::lua::TypeDecl<std::map<K, V, C, A>> {
  using Base = void;
  static constexpr TypeKind kKind = TypeKind::Plain;
  static std::string Name() {
    return std::string(detail::kGenericPath) + "Map_" + detail::PartOf<K>() + "_" +
           detail::PartOf<V>();
  }
  static void Init(TypeInfo& info) {
    using M = std::map<K, V, C, A>;
    SetLazyClass(info, &detail::DeclareLazily<M, &RegisterMap<M>>);
  }
};
template <class K, class V>
struct host::lua::TypeDecl<std::pair<K, V>> {
  using Base = void;
  static constexpr TypeKind kKind = TypeKind::Plain;
  static std::string Name() {
    return std::string(detail::kGenericPath) + "Pair_" + detail::PartOf<K>() + "_" +
           detail::PartOf<V>();
  }
  static void Init(TypeInfo& info) {
    using P = std::pair<K, V>;
    SetLazyClass(info, &detail::DeclareLazily<P, &RegisterPair<P>>);
  }
};

namespace host::lua {

// A container parameter or field taken by value: a container handle (copied) or a table of
// elements (1..n for lists, key/value pairs for maps); nil is an empty container.
template <class E, class A>
struct Arg<std::vector<E, A>> {
  using V = std::vector<E, A>;
  static const TypeInfo& Type() { return TypeOf<V>(); }
  static bool Test(lua_State* L, int i) {
    return TestObject(L, i, Type()) || lua_type(L, i) == LUA_TTABLE;
  }
  static V Read(lua_State* L, int i) {
    int t = lua_type(L, i);
    if (t <= LUA_TNIL) return {};
    if (t == LUA_TTABLE) {
      int abs = i > 0 ? i : lua_gettop(L) + i + 1;
      size_t n = lua_objlen(L, abs);
      V v;
      v.reserve(n);
      for (size_t k = 1; k <= n; ++k) {
        lua_rawgeti(L, abs, static_cast<int>(k));
        try {
          v.push_back(detail::ElemIO<E>::Read(L, -1));
        } catch (const ArgError& e) {
          lua_pop(L, 1);
          throw ArgError(abs, e.Expected() + " at element " + std::to_string(k), e.Got());
        }
        lua_pop(L, 1);
      }
      return v;
    }
    void* p = ReadObject(L, i, Type(), nullptr);
    return *static_cast<const V*>(p);
  }
  static void Push(lua_State* L, const V& v) {
    auto p = std::make_shared<V>(v);
    PushObjectPtr(L, p.get(), p);
  }
};

template <class K, class V, class C, class A>
struct Arg<std::map<K, V, C, A>> {
  using M = std::map<K, V, C, A>;
  static const TypeInfo& Type() { return TypeOf<M>(); }
  static bool Test(lua_State* L, int i) {
    return TestObject(L, i, Type()) || lua_type(L, i) == LUA_TTABLE;
  }
  static M Read(lua_State* L, int i) {
    int t = lua_type(L, i);
    if (t <= LUA_TNIL) return {};
    if (t == LUA_TTABLE) {
      int abs = i > 0 ? i : lua_gettop(L) + i + 1;
      M m;
      lua_pushnil(L);
      while (lua_next(L, abs) != 0) {
        int top = lua_gettop(L);
        try {
          K k = detail::ElemIO<K>::Read(L, top - 1);
          m[std::move(k)] = detail::ElemIO<V>::Read(L, top);
        } catch (...) {
          lua_pop(L, 2);
          throw;
        }
        lua_pop(L, 1);
      }
      return m;
    }
    void* p = ReadObject(L, i, Type(), nullptr);
    return *static_cast<const M*>(p);
  }
  static void Push(lua_State* L, const M& m) {
    auto p = std::make_shared<M>(m);
    PushObjectPtr(L, p.get(), p);
  }
};

template <class K, class V>
struct Arg<std::pair<K, V>> {
  using P = std::pair<K, V>;
  static const TypeInfo& Type() { return TypeOf<P>(); }
  static bool Test(lua_State* L, int i) { return TestObject(L, i, Type()); }
  static P Read(lua_State* L, int i) {
    void* p = ReadObject(L, i, Type(), nullptr);
    if (!p) detail::ThrowArg(L, i, Type().Name());
    return *static_cast<const P*>(p);
  }
  static void Push(lua_State* L, const P& v) {
    auto p = std::make_shared<P>(v);
    PushObjectPtr(L, p.get(), p);
  }
};

// Handlers of lists.
template <class V>
struct ListOps {
  using E = typename V::value_type;
  using IO = detail::ElemIO<E>;

  static int Count(lua_State* L) {
    return Handle(L, [L] {
      lua_pushnumber(L, static_cast<lua_Number>(detail::SelfOfVariable<V>(L).size()));
      return 1;
    });
  }
  static int Get(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      V& v = detail::Self<V>(L);
      IO::Push(L, v[detail::Position(L, 2, v.size(), false)]);
      return 1;
    });
  }
  static int Set(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 3);
      V& v = detail::Self<V>(L);
      size_t at = detail::Position(L, 2, v.size(), false);
      E e = IO::Read(L, 3);
      v[at] = std::move(e);
      return 0;
    });
  }
  static int Add(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      V& v = detail::Self<V>(L);
      E e = IO::Read(L, 2);
      v.push_back(std::move(e));
      return 0;
    });
  }
  static int Insert(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 3);
      V& v = detail::Self<V>(L);
      size_t at = detail::Position(L, 2, v.size(), true);
      E e = IO::Read(L, 3);
      v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), std::move(e));
      return 0;
    });
  }
  static int RemoveAt(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      V& v = detail::Self<V>(L);
      v.erase(v.begin() + static_cast<std::ptrdiff_t>(detail::Position(L, 2, v.size(), false)));
      return 0;
    });
  }
  static int Clear(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 1);
      detail::Self<V>(L).clear();
      return 0;
    });
  }
  static int Reverse(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 1);
      V& v = detail::Self<V>(L);
      std::reverse(v.begin(), v.end());
      return 0;
    });
  }
  // 0-based position of the first equal element, or -1.
  static std::ptrdiff_t Find(const V& v, const E& e) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i] == e) return static_cast<std::ptrdiff_t>(i);
    return -1;
  }
  static int Contains(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      V& v = detail::Self<V>(L);
      lua_pushboolean(L, Find(v, IO::Read(L, 2)) >= 0);
      return 1;
    });
  }
  static int IndexOf(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      V& v = detail::Self<V>(L);
      lua_pushnumber(L, static_cast<lua_Number>(Find(v, IO::Read(L, 2)) + 1));
      return 1;
    });
  }
  static int Remove(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      V& v = detail::Self<V>(L);
      std::ptrdiff_t at = Find(v, IO::Read(L, 2));
      if (at >= 0) v.erase(v.begin() + at);
      lua_pushboolean(L, at >= 0);
      return 1;
    });
  }
  // Script callbacks may change the list: each step re-reads the live size, and the members that
  // rebuild the list work on a copy and store it only when every callback succeeded.
  static int FindFirst(lua_State* L, bool index, bool exists) {
    detail::CheckArgs(L, 2);
    V& v = detail::Self<V>(L);
    Predicate<E> pred = Arg<Predicate<E>>::Read(L, 2);
    for (size_t i = 0; i < v.size(); ++i) {
      E e = v[i];
      if (pred(e)) {
        if (exists) {
          lua_pushboolean(L, 1);
        } else if (index) {
          lua_pushnumber(L, static_cast<lua_Number>(i + 1));
        } else {
          IO::Push(L, e);
        }
        return 1;
      }
    }
    if (exists) {
      lua_pushboolean(L, 0);
    } else if (index) {
      lua_pushnumber(L, 0);
    } else {
      lua_pushnil(L);
    }
    return 1;
  }
  static int FindFn(lua_State* L) {
    return Handle(L, [L] { return FindFirst(L, false, false); });
  }
  static int FindIndex(lua_State* L) {
    return Handle(L, [L] { return FindFirst(L, true, false); });
  }
  static int Exists(lua_State* L) {
    return Handle(L, [L] { return FindFirst(L, false, true); });
  }
  static int ForEach(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      V& v = detail::Self<V>(L);
      Action<E> fn = Arg<Action<E>>::Read(L, 2);
      for (size_t i = 0; i < v.size(); ++i) {
        E e = v[i];
        fn(e);
      }
      return 0;
    });
  }
  static int RemoveAll(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      V& v = detail::Self<V>(L);
      Predicate<E> pred = Arg<Predicate<E>>::Read(L, 2);
      V snapshot = v;
      V kept;
      for (const E& e : snapshot)
        if (!pred(e)) kept.push_back(e);
      size_t removed = snapshot.size() - kept.size();
      v = std::move(kept);
      lua_pushnumber(L, static_cast<lua_Number>(removed));
      return 1;
    });
  }
  static int Sort(lua_State* L) {
    return Handle(L, [L] {
      int n = lua_gettop(L);
      if (n != 1 && n != 2) throw ScriptError(text::NoOverload(n));
      V& v = detail::Self<V>(L);
      V copy = v;
      if (n == 2 && lua_type(L, 2) != LUA_TNIL) {
        Comparison<E> cmp = Arg<Comparison<E>>::Read(L, 2);
        // A merge sort stays inside the range whatever the comparison answers.
        std::stable_sort(copy.begin(), copy.end(),
                         [&cmp](const E& a, const E& b) { return cmp(a, b) < 0; });
      } else if constexpr (requires(const E& a) { a < a; }) {
        std::stable_sort(copy.begin(), copy.end());
      } else {
        throw ScriptError("this list has no default order: give a comparison");
      }
      v = std::move(copy);
      return 0;
    });
  }
  static int ToTable(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 1);
      V& v = detail::Self<V>(L);
      lua_createtable(L, static_cast<int>(v.size()), 0);
      for (size_t i = 0; i < v.size(); ++i) {
        IO::Push(L, v[i]);
        lua_rawseti(L, -2, static_cast<int>(i + 1));
      }
      return 1;
    });
  }
  // The iterator step: (list, i) -> i + 1, list[i + 1]; reads the live size every step.
  static int Next(lua_State* L) {
    return Handle(L, [L] {
      V& v = detail::Self<V>(L);
      double d = lua_type(L, 2) == LUA_TNUMBER ? lua_tonumber(L, 2) : 0;
      size_t i = d >= 0 ? static_cast<size_t>(d) : 0;
      if (i >= v.size()) {
        lua_pushnil(L);
        return 1;
      }
      lua_pushnumber(L, static_cast<lua_Number>(i + 1));
      IO::Push(L, v[i]);
      return 2;
    });
  }
  static int Pairs(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 1);
      (void)detail::Self<V>(L);
      lua_pushvalue(L, lua_upvalueindex(2));
      lua_pushvalue(L, 1);
      lua_pushnumber(L, 0);
      return 3;
    });
  }
};

template <class V>
ClassRecord& RegisterList(Registrar& r, std::string_view name) {
  using O = ListOps<V>;
  using E = typename V::value_type;
  ClassRecord& rec = r.Class<V>(name).Ctor(New<>).End();
  const std::string& path = rec.path;
  detail::SetRaw(r, rec, path, "get_Item", &O::Get);
  detail::SetRaw(r, rec, path, "set_Item", &O::Set);
  detail::SetRaw(r, rec, path, "Add", &O::Add);
  detail::SetRaw(r, rec, path, "Insert", &O::Insert);
  detail::SetRaw(r, rec, path, "RemoveAt", &O::RemoveAt);
  detail::SetRaw(r, rec, path, "Clear", &O::Clear);
  detail::SetRaw(r, rec, path, "Reverse", &O::Reverse);
  if constexpr (std::equality_comparable<E>) {
    detail::SetRaw(r, rec, path, "Contains", &O::Contains);
    detail::SetRaw(r, rec, path, "IndexOf", &O::IndexOf);
    detail::SetRaw(r, rec, path, "Remove", &O::Remove);
  }
  detail::SetRaw(r, rec, path, "Find", &O::FindFn);
  detail::SetRaw(r, rec, path, "FindIndex", &O::FindIndex);
  detail::SetRaw(r, rec, path, "Exists", &O::Exists);
  detail::SetRaw(r, rec, path, "ForEach", &O::ForEach);
  detail::SetRaw(r, rec, path, "RemoveAll", &O::RemoveAll);
  detail::SetRaw(r, rec, path, "Sort", &O::Sort);
  detail::SetRaw(r, rec, path, "ToTable", &O::ToTable);
  // The iterators carry their step function as upvalue 2.
  lua_State* L = r.Lua();
  const void* desc = r.Desc(path, "pairs");
  PushRef(L, rec.cls);
  for (const char* it : {"pairs", "ipairs"}) {
    lua_pushstring(L, it);
    lua_pushlightuserdata(L, const_cast<void*>(desc));
    lua_pushlightuserdata(L, const_cast<void*>(desc));
    lua_pushcclosure(L, &O::Next, 1);
    lua_pushcclosure(L, &O::Pairs, 2);
    lua_rawset(L, -3);
  }
  lua_pop(L, 1);
  r.SetVariable(rec, "Count", &O::Count, nullptr, r.Desc(path, "Count"), false);
  constexpr const char* ctype = detail::NumberCType<E>();
  if constexpr (ctype != nullptr && std::is_same_v<V, std::vector<E>>) {
    if (detail::VectorLayoutKnown<E>()) {
      detail::InstallNumberItemAccess(L, rec.mt, &O::Get, &O::Set, r.Desc(path, "Item"), ctype);
      return rec;
    }
  }
  detail::InstallItemAccess(L, rec.mt, &O::Get, &O::Set, r.Desc(path, "Item"));
  return rec;
}

// Handlers of maps.
template <class M>
struct MapOps {
  using K = typename M::key_type;
  using V = typename M::mapped_type;

  static int Count(lua_State* L) {
    return Handle(L, [L] {
      lua_pushnumber(L, static_cast<lua_Number>(detail::SelfOfVariable<M>(L).size()));
      return 1;
    });
  }
  static int Get(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      M& m = detail::Self<M>(L);
      auto it = m.find(detail::ElemIO<K>::Read(L, 2));
      if (it == m.end()) throw ScriptError("the key is not in the map");
      detail::ElemIO<V>::Push(L, it->second);
      return 1;
    });
  }
  static int Set(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 3);
      M& m = detail::Self<M>(L);
      K k = detail::ElemIO<K>::Read(L, 2);
      V v = detail::ElemIO<V>::Read(L, 3);
      m[std::move(k)] = std::move(v);
      return 0;
    });
  }
  static int Add(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 3);
      M& m = detail::Self<M>(L);
      K k = detail::ElemIO<K>::Read(L, 2);
      V v = detail::ElemIO<V>::Read(L, 3);
      if (m.count(k)) throw ScriptError("an element with the same key is already in the map");
      m.emplace(std::move(k), std::move(v));
      return 0;
    });
  }
  static int Remove(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      M& m = detail::Self<M>(L);
      lua_pushboolean(L, m.erase(detail::ElemIO<K>::Read(L, 2)) > 0);
      return 1;
    });
  }
  static int Clear(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 1);
      detail::Self<M>(L).clear();
      return 0;
    });
  }
  static int ContainsKey(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      M& m = detail::Self<M>(L);
      lua_pushboolean(L, m.count(detail::ElemIO<K>::Read(L, 2)) > 0);
      return 1;
    });
  }
  static int ContainsValue(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 2);
      M& m = detail::Self<M>(L);
      V v = detail::ElemIO<V>::Read(L, 2);
      bool found = false;
      for (const auto& kv : m) found = found || kv.second == v;
      lua_pushboolean(L, found);
      return 1;
    });
  }
  // TryGetValue(key, out): the out position is counted, never read; gives found and the value.
  static int TryGetValue(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 3);
      M& m = detail::Self<M>(L);
      auto it = m.find(detail::ElemIO<K>::Read(L, 2));
      lua_pushboolean(L, it != m.end());
      if (it != m.end()) {
        detail::ElemIO<V>::Push(L, it->second);
      } else {
        lua_pushnil(L);
      }
      return 2;
    });
  }
  static int ToTable(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 1);
      M& m = detail::Self<M>(L);
      lua_createtable(L, 0, static_cast<int>(m.size()));
      for (const auto& kv : m) {
        detail::ElemIO<K>::Push(L, kv.first);
        detail::ElemIO<V>::Push(L, kv.second);
        lua_rawset(L, -3);
      }
      return 1;
    });
  }
  // The iterator step: (map, key) -> the next key after it and its value. Keys are looked up
  // again each step, so entries removed by the loop body never leave a dangling position.
  static int Next(lua_State* L) {
    return Handle(L, [L] {
      M& m = detail::Self<M>(L);
      auto it =
          lua_type(L, 2) <= LUA_TNIL ? m.begin() : m.upper_bound(detail::ElemIO<K>::Read(L, 2));
      if (it == m.end()) {
        lua_pushnil(L);
        return 1;
      }
      detail::ElemIO<K>::Push(L, it->first);
      detail::ElemIO<V>::Push(L, it->second);
      return 2;
    });
  }
  static int Pairs(lua_State* L) {
    return Handle(L, [L] {
      detail::CheckArgs(L, 1);
      (void)detail::Self<M>(L);
      lua_pushvalue(L, lua_upvalueindex(2));
      lua_pushvalue(L, 1);
      lua_pushnil(L);
      return 3;
    });
  }
};

template <class M>
ClassRecord& RegisterMap(Registrar& r, std::string_view name) {
  using O = MapOps<M>;
  ClassRecord& rec = r.Class<M>(name).Ctor(New<>).End();
  const std::string& path = rec.path;
  detail::SetRaw(r, rec, path, "get_Item", &O::Get);
  detail::SetRaw(r, rec, path, "set_Item", &O::Set);
  detail::SetRaw(r, rec, path, "Add", &O::Add);
  detail::SetRaw(r, rec, path, "Remove", &O::Remove);
  detail::SetRaw(r, rec, path, "Clear", &O::Clear);
  detail::SetRaw(r, rec, path, "ContainsKey", &O::ContainsKey);
  if constexpr (std::equality_comparable<typename M::mapped_type>)
    detail::SetRaw(r, rec, path, "ContainsValue", &O::ContainsValue);
  detail::SetRaw(r, rec, path, "TryGetValue", &O::TryGetValue);
  detail::SetRaw(r, rec, path, "ToTable", &O::ToTable);
  lua_State* L = r.Lua();
  const void* desc = r.Desc(path, "pairs");
  PushRef(L, rec.cls);
  lua_pushstring(L, "pairs");
  lua_pushlightuserdata(L, const_cast<void*>(desc));
  lua_pushlightuserdata(L, const_cast<void*>(desc));
  lua_pushcclosure(L, &O::Next, 1);
  lua_pushcclosure(L, &O::Pairs, 2);
  lua_rawset(L, -3);
  lua_pop(L, 1);
  r.SetVariable(rec, "Count", &O::Count, nullptr, r.Desc(path, "Count"), false);
  detail::InstallItemAccess(L, rec.mt, &O::Get, &O::Set, r.Desc(path, "Item"));
  return rec;
}

template <class P>
P PairNew(typename P::first_type k, typename P::second_type v) {
  return P(std::move(k), std::move(v));
}
template <class P>
typename P::first_type PairKey(const P& p) {
  return p.first;
}
template <class P>
typename P::second_type PairValue(const P& p) {
  return p.second;
}

template <class P>
ClassRecord& RegisterPair(Registrar& r, std::string_view name) {
  return r.Class<P>(name)
      .Ctor(NewBy<&PairNew<P>>)
      .template Property<&PairKey<P>>("Key")
      .template Property<&PairValue<P>>("Value")
      .End();
}

}  // namespace host::lua
