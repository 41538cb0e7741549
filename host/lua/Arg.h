// Reads, type tests and pushes of every value kind, chosen by C++ parameter type.
#pragma once

#include <lua.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/lua/Any.h"
#include "host/lua/Convert.h"
#include "host/lua/Delegate.h"
#include "host/lua/Errors.h"
#include "host/lua/Handles.h"
#include "host/lua/Reference.h"
#include "host/lua/TypeInfo.h"
#include "host/lua/Values.h"

// Maps a C++ parameter or result type to the code that recognises, reads and pushes it on the Lua
// stack, picked at compile time by specialisation. Test only answers whether a slot suits an
// overload, while Read converts the value and throws ArgError through ThrowArg when it can't. The
// two need not agree: the text "12" fails Test for an int, yet Read turns it into 12. The reads of
// handles, arrays and other boxes follow in ArgObjects.h, included at the end because they build
// on the templates here.
HOST_LUA_RUNTIME_TYPE(host::lua::Any, "any")
HOST_LUA_RUNTIME_TYPE(host::lua::Function, "function")
HOST_LUA_RUNTIME_TYPE(host::lua::Table, "table")
HOST_LUA_RUNTIME_TYPE(host::lua::VarArgs, "...")

namespace host::lua {

// Arg<T> gives, for a parameter or result type T:
//   Type()     the descriptor that tells overload forms apart,
//   Test(L,i)  the overload type test (lua_type based: a numeric text is no number),
//   Read(L,i)  the read with its argument error,
//   Push(L,v)  the push.
template <class T>
struct Arg;

namespace detail {

// Describes the value while it is still at idx, so it must run before the slot is popped. Being
// noreturn, it can end a Read that has no further return.
[[noreturn]] inline void ThrowArg(lua_State* L, int idx, std::string_view expected) {
  throw ArgError(idx, std::string(expected), DescribeValue(L, idx));
}

// Nil, and a position beyond the last argument, count as nil in type tests.
inline bool IsNil(lua_State* L, int idx) {
  // LUA_TNONE is -1 and LUA_TNIL is 0, so one comparison covers both.
  return lua_type(L, idx) <= LUA_TNIL;
}

// A number, or a text that converts to one. Zero is the only result that needs a second look.
inline double ReadNumber(lua_State* L, int idx) {
  double d = lua_tonumber(L, idx);
  // lua_tonumber gives 0 for a real zero and also for a value it can't convert. The text "0"
  // passes lua_isnumber and is returned; "abc" or nil throws.
  if (d == 0 && !lua_isnumber(L, idx)) ThrowArg(L, idx, "number");
  return d;
}

// Holds when TypeDecl<T> has a kKind. The concepts below require it, so an undeclared class or
// enum matches none of their Arg forms.
template <class T>
concept Declared = requires {
  TypeDecl<T>::kKind;
};

// The kinds that scripts hold by handle; Value types are copied into their box instead.
template <class T>
concept ObjectClass = Declared<T> &&
    (TypeDecl<T>::kKind == TypeKind::Plain || TypeDecl<T>::kKind == TypeKind::EngineObject ||
     TypeDecl<T>::kKind == TypeKind::Root);

template <class T>
concept ValueClass = Declared<T> && TypeDecl<T>::kKind == TypeKind::Value;

template <class T>
concept EnumClass = std::is_enum_v<T> && Declared<T>;

}  // namespace detail

DelegateList ReadDelegate(lua_State* L, int idx, const TypeInfo& type);

template <>
struct Arg<bool> {
  static const TypeInfo& Type() { return TypeOf<bool>(); }
  static bool Test(lua_State* L, int i) { return lua_type(L, i) == LUA_TBOOLEAN; }
  static bool Read(lua_State* L, int i) {
    // Lua's truthiness is not applied: nil and 0 throw here instead of reading as false and true.
    if (lua_type(L, i) != LUA_TBOOLEAN) detail::ThrowArg(L, i, "boolean");
    return lua_toboolean(L, i) != 0;
  }
  static void Push(lua_State* L, bool v) { lua_pushboolean(L, v); }
};

// Integers of at most 32 bits fit a double exactly, so pushing one loses nothing. The 64-bit form
// below needs its own box for that reason.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4) struct Arg<T> {
  static const TypeInfo& Type() { return TypeOf<T>(); }
  static bool Test(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
  static T Read(lua_State* L, int i) { return SaturatingCast<T>(detail::ReadNumber(L, i)); }
  static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
};

// 64-bit integers push as the runtime's int64/uint64 values and read numbers as well.
template <class T>
requires(std::is_integral_v<T> && sizeof(T) == 8) struct Arg<T> {
  static constexpr bool kUnsigned = std::is_unsigned_v<T>;
  static const TypeInfo& Type() { return TypeOf<T>(); }
  static bool Test(lua_State* L, int i) {
    return lua_type(L, i) == LUA_TNUMBER || Int64At(L, i) != nullptr;
  }
  static T Read(lua_State* L, int i) {
    // Only a real number takes this path; the text "5" is not converted here, unlike in the
    // smaller integer forms.
    if (lua_type(L, i) == LUA_TNUMBER) return SaturatingCast<T>(lua_tonumber(L, i));
    if (Int64Box* b = Int64At(L, i)) {
      bool boxUnsigned = b->h.tag == BoxTag::UInt64;
      // The box stores raw bits, so equal signedness needs no range check.
      if (boxUnsigned == kUnsigned) return static_cast<T>(b->bits);
      // A signed box read as unsigned: -1 becomes 0 instead of wrapping to the largest value, and
      // 5 stays 5.
      if (kUnsigned) return static_cast<int64_t>(b->bits) < 0 ? 0 : static_cast<T>(b->bits);
      // An unsigned box read as signed: 2^63 is one above INT64_MAX and is clamped to it.
      return b->bits > uint64_t(INT64_MAX) ? T(INT64_MAX) : static_cast<T>(b->bits);
    }
    detail::ThrowArg(L, i, kUnsigned ? "ulong" : "long");
  }
  static void Push(lua_State* L, T v) {
    if constexpr (kUnsigned) {
      PushUInt64(L, v);
    } else {
      PushInt64(L, v);
    }
  }
};

template <class T>
requires std::is_floating_point_v<T>
struct Arg<T> {
  static const TypeInfo& Type() { return TypeOf<T>(); }
  static bool Test(lua_State* L, int i) { return lua_type(L, i) == LUA_TNUMBER; }
  static T Read(lua_State* L, int i) {
    double d = detail::ReadNumber(L, i);
    if constexpr (std::is_same_v<T, float>) {
      return ToFloat(d);
    } else {
      return static_cast<T>(d);
    }
  }
  static void Push(lua_State* L, T v) { lua_pushnumber(L, static_cast<lua_Number>(v)); }
};

// Text: a string or a number (converted); nil is no text.
template <>
struct Arg<std::string_view> {
  // The owning and optional string forms return this same descriptor, so the three count as one
  // type among overloads.
  static const TypeInfo& Type() { return TypeOf<std::string>(); }
  // A number fails here although Read converts it, so an argument of 5 suits a number overload and
  // not a text one.
  static bool Test(lua_State* L, int i) {
    return lua_type(L, i) == LUA_TSTRING || detail::IsNil(L, i);
  }
  // The view points into Lua's own string and is valid only while that string stays reachable, for
  // example in its stack slot. A missing argument throws, though Test counts it as nil.
  static std::string_view Read(lua_State* L, int i) {
    int t = lua_type(L, i);
    if (t == LUA_TSTRING || t == LUA_TNUMBER) {
      size_t len = 0;
      // For a number, lua_tolstring changes the stack slot itself into a string, so a later
      // lua_type at i reports text.
      const char* s = lua_tolstring(L, i, &len);
      return {s, len};
    }
    if (t == LUA_TNIL) return {};
    detail::ThrowArg(L, i, "string");
  }
  static void Push(lua_State* L, std::string_view v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Arg<std::string> {
  static const TypeInfo& Type() { return TypeOf<std::string>(); }
  static bool Test(lua_State* L, int i) { return Arg<std::string_view>::Test(L, i); }
  // Copies the text, so the result outlives the stack slot. Nil reads as empty text; the optional
  // form below tells the two apart.
  static std::string Read(lua_State* L, int i) {
    return std::string(Arg<std::string_view>::Read(L, i));
  }
  static void Push(lua_State* L, const std::string& v) { lua_pushlstring(L, v.data(), v.size()); }
};

template <>
struct Arg<std::optional<std::string>> {
  static const TypeInfo& Type() { return TypeOf<std::string>(); }
  static bool Test(lua_State* L, int i) { return Arg<std::string_view>::Test(L, i); }
  static std::optional<std::string> Read(lua_State* L, int i) {
    // Checked first because the view read would turn nil into empty text.
    if (lua_type(L, i) == LUA_TNIL) return std::nullopt;
    return std::string(Arg<std::string_view>::Read(L, i));
  }
  static void Push(lua_State* L, const std::optional<std::string>& v) {
    if (v) {
      lua_pushlstring(L, v->data(), v->size());
    } else {
      lua_pushnil(L);
    }
  }
};

// Has only Push, so a const char* can be a result but not a parameter. The text ends at its first
// zero byte, and null becomes nil.
template <>
struct Arg<const char*> {
  static void Push(lua_State* L, const char* v) {
    if (v) {
      lua_pushstring(L, v);
    } else {
      lua_pushnil(L);
    }
  }
};

template <>
struct Arg<Any> {
  static const TypeInfo& Type() { return TypeOf<Any>(); }
  // Accepts whatever is there, a missing argument included, so this test can't tell overloads
  // apart.
  static bool Test(lua_State*, int) { return true; }
  static Any Read(lua_State* L, int i) { return Any::FromStack(L, i); }
  static void Push(lua_State* L, const Any& v) { v.Push(L); }
};

template <>
struct Arg<Function> {
  static const TypeInfo& Type() { return TypeOf<Function>(); }
  static bool Test(lua_State* L, int i) {
    return lua_type(L, i) == LUA_TFUNCTION || detail::IsNil(L, i);
  }
  // Nil gives a default Function, while a missing argument throws. Callable tables and userdata
  // are refused, since only the raw Lua type counts.
  static Function Read(lua_State* L, int i) {
    int t = lua_type(L, i);
    if (t == LUA_TFUNCTION) return Function::FromStack(L, i);
    if (t == LUA_TNIL) return {};
    detail::ThrowArg(L, i, "function");
  }
  static void Push(lua_State* L, const Function& f) { f.Push(L); }
};

template <>
struct Arg<Table> {
  static const TypeInfo& Type() { return TypeOf<Table>(); }
  static bool Test(lua_State* L, int i) {
    return lua_type(L, i) == LUA_TTABLE || detail::IsNil(L, i);
  }
  // Follows the same rule as Function: nil gives a default Table, and a missing argument throws.
  static Table Read(lua_State* L, int i) {
    int t = lua_type(L, i);
    if (t == LUA_TTABLE) return Table::FromStack(L, i);
    if (t == LUA_TNIL) return {};
    detail::ThrowArg(L, i, "table");
  }
  static void Push(lua_State* L, const Table& t) { t.Push(L); }
};

// Variadic tails are gathered by the form itself; only the descriptor is needed here.
template <>
struct Arg<VarArgs> {
  static const TypeInfo& Type() { return TypeOf<VarArgs>(); }
};

template <class T>
void Push(lua_State* L, const T& v) {
  // decay_t drops const and references, so the lookup lands on the plain type's Arg.
  Arg<std::decay_t<T>>::Push(L, v);
}

}  // namespace host::lua

#include "host/lua/ArgObjects.h"
