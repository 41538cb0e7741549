// Classes that a state declares on first push instead of in the registry's pass: one per
// instantiation of a generic type (a list or map of some element type), so any instantiation a
// binding hands out reaches the script with its members.
#pragma once

struct lua_State;

namespace host::lua {

class TypeInfo;
using LazyClassFn = void (*)(lua_State* L);

void SetLazyClass(const TypeInfo& type, LazyClassFn declare);
LazyClassFn LazyClassOf(const TypeInfo& type);  // null for none

}  // namespace host::lua
