// Any script value held from C++: primitives by value, objects by handle, the rest by reference.
#pragma once

#include <lua.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "host/lua/Handles.h"
#include "host/lua/Reference.h"
#include "host/lua/TypeInfo.h"

namespace host::lua {

class Any {
 public:
  enum class Kind : uint8_t { Nil, Boolean, Number, String, Object, Other };

  Any() = default;
  Any(bool b) : m_kind(Kind::Boolean), m_bool(b) {}
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) Any(N n)
      : m_kind(Kind::Number), m_number(static_cast<double>(n)) {}
  Any(std::string s) : m_kind(Kind::String), m_string(std::move(s)) {}
  Any(const char* s) : Any(std::string(s)) {}

  template <class T>
  static Any FromObject(std::shared_ptr<T> p) {
    Any a;
    if (!p) return a;
    a.m_kind = Kind::Object;
    ResolveDynamic(p.get(), &a.m_type, &a.m_ptr);
    a.m_keep = std::move(p);
    return a;
  }

  static Any FromStack(lua_State* L, int idx);
  void Push(lua_State* L) const;

  Kind GetKind() const { return m_kind; }
  bool IsNil() const { return m_kind == Kind::Nil; }
  bool AsBool() const { return m_bool; }
  double AsNumber() const { return m_number; }
  const std::string& AsString() const { return m_string; }
  const TypeInfo* ObjectType() const { return m_type; }
  // The object as T when it is one (or derives from one), else nullptr.
  template <class T>
  T* AsObject() const {
    if (m_kind != Kind::Object) return nullptr;
    return static_cast<T*>(m_type->Cast(m_ptr, TypeOf<T>()));
  }
  // Tables, functions and other values are kept by reference.
  const Reference& AsReference() const { return m_ref; }

 private:
  Kind m_kind = Kind::Nil;
  bool m_bool = false;
  double m_number = 0;
  std::string m_string;
  std::shared_ptr<void> m_keep;
  void* m_ptr = nullptr;
  const TypeInfo* m_type = nullptr;
  Reference m_ref;
};

// The trailing values of a variadic function: null when the script gave none.
struct VarArgs {
  std::shared_ptr<std::vector<Any>> values;
};

}  // namespace host::lua
