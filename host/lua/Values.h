// Runtime values that cross by kind: vectors, 64-bit integers, arrays, type objects, pointers.
#pragma once

#include <lua.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/lua/Box.h"
#include "host/lua/TypeInfo.h"
#include "host/math/Bounds.h"
#include "host/math/Color.h"
#include "host/math/Quaternion.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"

namespace host::lua {

// A value naming a class, as `typeof` gives it.
struct TypeRef {
  const TypeInfo* type = nullptr;
};

// An address minted by C++ with the extent it may be read over; scripts can hold and pass it back
// but never make one, so no script-chosen address reaches native code.
struct NativePointer {
  std::shared_ptr<const void> owner;
  const void* address = nullptr;
  size_t extent = 0;
};

// An array shared between C++ and its array object in Lua; null is "no array".
template <class E>
class Array {
 public:
  Array() = default;
  explicit Array(std::shared_ptr<std::vector<E>> data) : m_data(std::move(data)) {}
  static Array Of(std::vector<E> v) {
    return Array(std::make_shared<std::vector<E>>(std::move(v)));
  }
  explicit operator bool() const { return m_data != nullptr; }
  std::vector<E>* operator->() const { return m_data.get(); }
  std::vector<E>& operator*() const { return *m_data; }
  const std::shared_ptr<std::vector<E>>& Data() const { return m_data; }

 private:
  std::shared_ptr<std::vector<E>> m_data;
};

using Bytes = Array<uint8_t>;

void PushInt64(lua_State* L, int64_t v);
void PushUInt64(lua_State* L, uint64_t v);
Int64Box* Int64At(lua_State* L, int idx);  // either signedness, or nullptr

void PushTypeObject(lua_State* L, const TypeInfo* type);  // nil for none
TypeBox* TypeObjectAt(lua_State* L, int idx);

void PushPointer(lua_State* L, const NativePointer& p);
PointerBox* PointerAt(lua_State* L, int idx);

void PushArrayBox(lua_State* L, const TypeInfo& arrayType, std::shared_ptr<void> vec,
                  const ArrayOps* ops);
ArrayBox* ArrayAt(lua_State* L, int idx, const TypeInfo& arrayType);

// Metatables of the runtime values and their global tables (`int64`, `uint64`, `typeof`).
void InstallInt64(lua_State* L);
void InstallValueMetatables(lua_State* L);

namespace detail {
// Arrays of objects held by shared pointer are named after the object class.
template <class E>
struct ElementName {
  static std::string Get() { return TypeOf<E>().Name(); }
};
template <class T>
struct ElementName<std::shared_ptr<T>> {
  static std::string Get() { return TypeOf<std::remove_const_t<T>>().Name(); }
};
}  // namespace detail

template <class E>
struct TypeDecl<Array<E>> {
  using Base = void;
  static constexpr TypeKind kKind = TypeKind::Array;
  static std::string Name() {
    if constexpr (std::is_same_v<E, uint8_t>) {
      return "bytes";
    } else {
      return detail::ElementName<E>::Get() + "[]";
    }
  }
  static void Init(TypeInfo&) {}
  static inline const bool kAutoRegistered = detail::AutoRegister<Array<E>>();
};

}  // namespace host::lua

// The script-side vector values, copied on every push.
HOST_LUA_VALUE(host::Vector2, "vec2")
HOST_LUA_VALUE(host::Vector3, "vec3")
HOST_LUA_VALUE(host::Vector4, "vec4")
HOST_LUA_VALUE(host::Color, "colour")
HOST_LUA_VALUE(host::Quaternion, "rotation")
HOST_LUA_VALUE(host::Bounds, "bounds")
HOST_LUA_RUNTIME_TYPE(host::lua::TypeRef, "Type")
HOST_LUA_RUNTIME_TYPE(host::lua::NativePointer, "pointer")
HOST_LUA_RUNTIME_TYPE(bool, "boolean")
HOST_LUA_RUNTIME_TYPE(char, "char")
HOST_LUA_RUNTIME_TYPE(signed char, "int8")
HOST_LUA_RUNTIME_TYPE(unsigned char, "uint8")
HOST_LUA_RUNTIME_TYPE(short, "int16")
HOST_LUA_RUNTIME_TYPE(unsigned short, "uint16")
HOST_LUA_RUNTIME_TYPE(int, "int32")
HOST_LUA_RUNTIME_TYPE(unsigned int, "uint32")
HOST_LUA_RUNTIME_TYPE(long, "long")
HOST_LUA_RUNTIME_TYPE(unsigned long, "ulong")
HOST_LUA_RUNTIME_TYPE(long long, "long")
HOST_LUA_RUNTIME_TYPE(unsigned long long, "ulong")
HOST_LUA_RUNTIME_TYPE(float, "float32")
HOST_LUA_RUNTIME_TYPE(double, "float64")
HOST_LUA_RUNTIME_TYPE(std::string, "string")
