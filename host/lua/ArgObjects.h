// Reads, type tests and pushes of handles, values, enumerations, delegates, arrays, type objects
// and native pointers; part of Arg.h.
#pragma once

#include "host/lua/Arg.h"

namespace host::lua {

namespace detail {
// A destroyed engine object is gone for scripts: it reads as nil, like it pushes.
template <class T>
bool IsDestroyedObject(const T* p) {
  // Decided at compile time: a class not derived from host::Object has no destroyed state and
  // answers false. Null also answers false, so callers check for it separately.
  if constexpr (std::is_base_of_v<host::Object, T>) {
    return p && static_cast<const host::Object*>(p)->IsDestroyed();
  } else {
    return false;
  }
}
}  // namespace detail

template <class T>
requires detail::ObjectClass<std::remove_const_t<T>>
struct Arg<std::shared_ptr<T>> {
  using U = std::remove_const_t<T>;
  static const TypeInfo& Type() { return TypeOf<U>(); }
  static bool Test(lua_State* L, int i) { return TestObject(L, i, TypeOf<U>()); }
  static std::shared_ptr<T> Read(lua_State* L, int i) {
    std::shared_ptr<void> keep;
    void* p = ReadObject(L, i, TypeOf<U>(), &keep);
    // A destroyed object may still be held by its box, so finding a pointer is not enough.
    if (!p || detail::IsDestroyedObject(static_cast<U*>(p))) return nullptr;
    // The aliasing constructor shares the ownership count of keep but points at the U. C++ can
    // then hold the object after Lua collects the box. For a borrowed object keep is empty, and
    // the result is a non-null pointer that owns nothing.
    return std::shared_ptr<T>(keep, static_cast<U*>(p));
  }
  static void Push(lua_State* L, const std::shared_ptr<T>& p) {
    // The box stores a non-const pointer, so a const object loses its const on the way to scripts.
    PushObjectPtr(L, const_cast<U*>(p.get()), std::const_pointer_cast<U>(p));
  }
};

template <class T>
requires detail::ObjectClass<std::remove_const_t<T>>
struct Arg<T*> {
  using U = std::remove_const_t<T>;
  static const TypeInfo& Type() { return TypeOf<U>(); }
  static bool Test(lua_State* L, int i) { return TestObject(L, i, TypeOf<U>()); }
  static T* Read(lua_State* L, int i) {
    // No owner is requested, so the raw pointer doesn't extend the object's life. Code that stores
    // it beyond the call should take a shared_ptr parameter instead.
    auto* p = static_cast<U*>(ReadObject(L, i, TypeOf<U>(), nullptr));
    return detail::IsDestroyedObject(p) ? nullptr : p;
  }
  static void Push(lua_State* L, T* p) {
    // A raw pointer carries no ownership, so the owner for the handle is looked up through
    // OwnerOf.
    PushObjectPtr(L, const_cast<U*>(p), OwnerOf(const_cast<U*>(p)));
  }
};

// A plain class returned by value becomes a new shared object.
template <class T>
requires detail::ObjectClass<T>
struct Arg<T> {
  static const TypeInfo& Type() { return TypeOf<T>(); }
  static bool Test(lua_State* L, int i) { return TestObject(L, i, TypeOf<T>()); }
  static void Push(lua_State* L, const T& v) {
    // The script gets its own copy; changes it makes never reach v. There is no Read here, so such
    // a class is taken as a parameter by pointer or shared_ptr.
    auto p = std::make_shared<T>(v);
    PushObjectPtr(L, p.get(), p);
  }
};

template <class T>
requires detail::ValueClass<T>
struct Arg<T> {
  static const TypeInfo& Type() { return TypeOf<T>(); }
  static bool Test(lua_State* L, int i) { return ValueAt(L, i, TypeOf<T>()) != nullptr; }
  static T Read(lua_State* L, int i) {
    void* p = ValueAt(L, i, TypeOf<T>());
    if (!p) detail::ThrowArg(L, i, TypeOf<T>().Name());
    // Returns a copy, so C++ code that changes its parameter leaves the script's value as it was.
    return *static_cast<T*>(p);
  }
  static void Push(lua_State* L, const T& v) { PushValueBox(L, TypeOf<T>(), &v); }
};

template <class T>
requires detail::EnumClass<T>
struct Arg<T> {
  static const TypeInfo& Type() { return TypeOf<T>(); }
  static bool Test(lua_State* L, int i) {
    int64_t v;
    return EnumAt(L, i, TypeOf<T>(), &v);
  }
  static T Read(lua_State* L, int i) {
    int64_t v;
    // v has no initial value; it is used only when EnumAt returned true, as ThrowArg does not
    // return.
    if (!EnumAt(L, i, TypeOf<T>(), &v)) detail::ThrowArg(L, i, TypeOf<T>().Name());
    return static_cast<T>(v);
  }
  static void Push(lua_State* L, T v) { PushEnum(L, TypeOf<T>(), static_cast<int64_t>(v)); }
};

template <class T>
requires IsDelegate<T>::value struct Arg<T> {
  static const TypeInfo& Type() { return TypeOf<T>(); }
  static bool Test(lua_State* L, int i) {
    const TypeInfo& t = TypeOf<T>();
    // Goes through the type's hooks, so a delegate type can have its own test and push.
    return t.Hooks().test(L, i, t);
  }
  static T Read(lua_State* L, int i) { return T(ReadDelegate(L, i, TypeOf<T>())); }
  static void Push(lua_State* L, const T& d) {
    const TypeInfo& t = TypeOf<T>();
    t.Hooks().push(L, t, d.List());
  }
};

// Element access for an ArrayBox, which holds its vector as void. Each function casts back to
// std::vector<E>, so these ops must be paired with a vector of exactly that element type, and i
// must be below Size.
template <class E>
struct ArrayOpsOf {
  using V = std::vector<E>;
  static size_t Size(const void* v) { return static_cast<const V*>(v)->size(); }
  static void Get(lua_State* L, const void* v, size_t i) {
    Arg<E>::Push(L, (*static_cast<const V*>(v))[i]);
  }
  static void Set(lua_State* L, void* v, size_t i, int idx) {
    (*static_cast<V*>(v))[i] = Arg<E>::Read(L, idx);
  }
  static const ArrayOps* Ops() {
    // One table per element type, static because boxes keep only a pointer to it.
    static const ArrayOps ops{&Size, &Get, &Set};
    return &ops;
  }
};

// An array object, or a table whose entries 1..n are elements; bytes also take a string.
template <class E>
struct Arg<Array<E>> {
  static const TypeInfo& Type() { return TypeOf<Array<E>>(); }
  static bool Test(lua_State* L, int i) {
    int t = lua_type(L, i);
    if constexpr (std::is_same_v<E, uint8_t>) {
      if (t == LUA_TSTRING) return true;
    }
    return t <= LUA_TNIL || ArrayAt(L, i, Type()) != nullptr;
  }
  static Array<E> Read(lua_State* L, int i) {
    int t = lua_type(L, i);
    if (t == LUA_TNIL) return {};
    // Shares the vector with the box instead of copying, so writes on either side are seen by the
    // other. The cast is valid because ArrayAt matched the array type first.
    if (ArrayBox* a = ArrayAt(L, i, Type()))
      return Array<E>(std::static_pointer_cast<std::vector<E>>(a->vec));
    if constexpr (std::is_same_v<E, uint8_t>) {
      if (t == LUA_TSTRING) {
        size_t len = 0;
        const char* s = lua_tolstring(L, i, &len);
        // Copies one element per byte by length, zero bytes included: "ab" becomes {97, 98}.
        return Array<E>::Of(std::vector<uint8_t>(s, s + len));
      }
    }
    if (t != LUA_TTABLE) detail::ThrowArg(L, i, Type().Name());
    // The loop pushes onto the stack, which would shift a negative index. With three values on the
    // stack, -1 becomes 3 + (-1) + 1 = 3 and stays valid.
    int abs = i > 0 ? i : lua_gettop(L) + i + 1;
    size_t n = lua_objlen(L, abs);
    auto v = std::make_shared<std::vector<E>>();
    v->reserve(n);
    for (size_t k = 1; k <= n; ++k) {
      lua_rawgeti(L, abs, static_cast<int>(k));
      try {
        // Reads the pushed copy of the element, so a number converted to text in its slot leaves
        // the table unchanged.
        v->push_back(Arg<E>::Read(L, -1));
      } catch (const ArgError& e) {
        // Pops the element so the stack is balanced before the error leaves. The new error names
        // the array argument instead of slot -1, for example "number at element 3".
        lua_pop(L, 1);
        throw ArgError(abs, e.Expected() + " at element " + std::to_string(k), e.Got());
      }
      lua_pop(L, 1);
    }
    return Array<E>(std::move(v));
  }
  static void Push(lua_State* L, const Array<E>& a) {
    PushArrayBox(L, Type(), a.Data(), ArrayOpsOf<E>::Ops());
  }
};

template <>
struct Arg<TypeRef> {
  static const TypeInfo& Type() { return TypeOf<TypeRef>(); }
  // Nil fails the test, although Read accepts it as a default TypeRef.
  static bool Test(lua_State* L, int i) { return TypeObjectAt(L, i) != nullptr; }
  static TypeRef Read(lua_State* L, int i) {
    if (lua_type(L, i) == LUA_TNIL) return {};
    if (TypeBox* t = TypeObjectAt(L, i)) return {t->described};
    detail::ThrowArg(L, i, "Type");
  }
  static void Push(lua_State* L, const TypeRef& t) { PushTypeObject(L, t.type); }
};

template <>
struct Arg<NativePointer> {
  static const TypeInfo& Type() { return TypeOf<NativePointer>(); }
  static bool Test(lua_State* L, int i) {
    return detail::IsNil(L, i) || PointerAt(L, i) != nullptr;
  }
  static NativePointer Read(lua_State* L, int i) {
    if (lua_type(L, i) == LUA_TNIL) return {};
    // The owner travels with the address and extent, so the result doesn't depend on the box for
    // it.
    if (PointerBox* p = PointerAt(L, i)) return {p->owner, p->address, p->extent};
    detail::ThrowArg(L, i, "pointer");
  }
  static void Push(lua_State* L, const NativePointer& p) {
    // A null address becomes nil, and Read turns nil back into a default NativePointer.
    if (!p.address) {
      lua_pushnil(L);
    } else {
      PushPointer(L, p);
    }
  }
};

}  // namespace host::lua
