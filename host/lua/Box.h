// Userdata layouts of every runtime value, and the test that a userdata is one of ours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <lua.hpp>

#include <memory>

#include "host/lua/TypeInfo.h"

namespace host::lua {

enum class BoxTag : uint8_t {
  Dead,  // already finalised
  Object,
  Value,
  Enum,
  Int64,
  UInt64,
  Delegate,
  EventToken,
  Array,
  Type,
  Pointer
};

struct BoxHeader {
  const void* owner;  // the StateData of the state that made it; tells our userdata from others
  const TypeInfo* type;
  BoxTag tag;
};

struct ObjectBox {
  BoxHeader h;
  std::shared_ptr<void> keep;  // shared ownership; empty for borrowed objects that outlive Lua
  void* ptr;                   // points at an object of exactly h.type
};

// Value storage follows the header at kValueOffset.
constexpr size_t kValueOffset = (sizeof(BoxHeader) + 7) & ~size_t(7);
inline void* ValueData(BoxHeader* h) {
  return reinterpret_cast<char*>(h) + kValueOffset;
}

struct EnumBox {
  BoxHeader h;
  int64_t value;
};

struct Int64Box {
  BoxHeader h;
  uint64_t bits;  // int64 or uint64 by tag; arithmetic wraps on the unsigned bits
};

struct DelegateBox {
  BoxHeader h;
  DelegateList list;
};

enum class TokenOp : uint8_t { None, Add, Remove };

struct TokenBox {
  BoxHeader h;
  TokenOp op;
  DelegateList list;
};

struct ArrayOps {
  size_t (*size)(const void* vec);
  void (*get)(lua_State* L, const void* vec, size_t i);     // pushes element i (0-based)
  void (*set)(lua_State* L, void* vec, size_t i, int idx);  // reads the value at idx into i
};

struct ArrayBox {
  BoxHeader h;
  std::shared_ptr<void> vec;  // a std::vector of the element type, shared with C++
  const ArrayOps* ops;
};

struct TypeBox {
  BoxHeader h;
  const TypeInfo* described;
};

struct PointerBox {
  BoxHeader h;
  std::shared_ptr<const void> owner;
  const void* address;
  size_t extent;
};

// Our box at idx, or nullptr for anything else (including other libraries' userdata and light
// userdata, whose length reads as 0). The owner is the state's allocator data.
inline BoxHeader* ToBox(lua_State* L, int idx) {
  auto* h = static_cast<BoxHeader*>(lua_touserdata(L, idx));
  if (!h || lua_objlen(L, idx) < sizeof(BoxHeader)) return nullptr;
  void* owner = nullptr;
  lua_getallocf(L, &owner);
  return h->owner == owner && h->tag != BoxTag::Dead ? h : nullptr;
}

// The one finaliser of every box kind.
int GcBox(lua_State* L);

}  // namespace host::lua
