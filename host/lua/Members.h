// Handlers of variables, events, delegate constructors and text conversion.
#pragma once

#include <lua.hpp>

#include <concepts>
#include <string>
#include <type_traits>

#include "host/lua/Bridge.h"
#include "host/lua/Invoke.h"

namespace host::lua {

template <class M>
struct MemberTraits;
template <class C, class X>
struct MemberTraits<X C::*> {
  using Class = C;
  using Type = X;
};

// True when argument 1 holds no object, or a destroyed engine object.
bool ReceiverGone(lua_State* L);
// The shared owner of the handle at idx (empty for borrowed handles).
std::shared_ptr<void> OwnerAt(lua_State* L, int idx);
// "name (type)" for engine objects, the type name for others; nil for non-objects.
int DefaultToString(lua_State* L);

namespace detail {
// Out of line, shared by every accessor.
[[noreturn]] void ThrowNilIndex(lua_State* L);
[[noreturn]] void ThrowExpected(const TypeInfo& expected, const TypeInfo& got);
// Inside a catch block: the failure of an accessor whose receiver is gone becomes the
// nil-receiver text; any other failure is raised again unchanged.
[[noreturn]] void RethrowForReceiver(lua_State* L);
}  // namespace detail

// Argument 1 of a variable accessor, taken without the receiver test: anything that is not an
// object gives the nil-receiver text, an object of another class the failed conversion's text.
template <class T>
T* VarSelf(lua_State* L) {
  if constexpr (detail::ValueClass<T>) {
    void* p = ValueAt(L, 1, TypeOf<T>());
    if (!p) detail::ThrowNilIndex(L);
    return static_cast<T*>(p);
  } else {
    BoxHeader* h = ToBox(L, 1);
    if (!h || h->tag != BoxTag::Object) detail::ThrowNilIndex(L);
    void* p = h->type->Cast(reinterpret_cast<ObjectBox*>(h)->ptr, TypeOf<T>());
    if (!p) detail::ThrowExpected(TypeOf<T>(), *h->type);
    return static_cast<T*>(p);
  }
}

// Any failure of an accessor on a missing or destroyed object reads as the nil-receiver text.
template <class Body>
int VarHandle(lua_State* L, Body&& body) {
  return Handle(L, [L, &body] {
    try {
      return body();
    } catch (const std::exception&) {
      detail::RethrowForReceiver(L);
    }
  });
}

// receiver: the stack index of the object whose member gave r, 0 for a static one.
template <class R>
void PushReturned(lua_State* L, R&& r, int receiver) {
  using B = std::remove_cvref_t<R>;
  if constexpr (std::is_lvalue_reference_v<R> && detail::ObjectClass<B>) {
    PushReferenceInto(L, r, receiver);
  } else {
    Push(L, r);
  }
}

template <class T, auto M>
int FieldGet(lua_State* L) {
  using X = typename MemberTraits<decltype(M)>::Type;
  return VarHandle(L, [L] {
    T* self = VarSelf<T>(L);
    if constexpr (detail::ObjectClass<std::remove_cv_t<X>>) {
      // A member object: its handle keeps the owning object alive.
      PushObjectPtr(L, &(self->*M), OwnerAt(L, 1));
    } else {
      Push(L, self->*M);
    }
    return 1;
  });
}

template <class T, auto M>
int FieldSet(lua_State* L) {
  using X = std::remove_cv_t<typename MemberTraits<decltype(M)>::Type>;
  return VarHandle(L, [L] {
    T* self = VarSelf<T>(L);
    self->*M = Arg<X>::Read(L, 2);
    return 0;
  });
}

template <class T, auto G>
int PropGet(lua_State* L) {
  return VarHandle(L, [L] {
    T* self = VarSelf<T>(L);
    if constexpr (std::is_member_function_pointer_v<decltype(G)>) {
      PushReturned<decltype((self->*G)())>(L, (self->*G)(), 1);
    } else {
      PushReturned<decltype(G(*self))>(L, G(*self), 1);
    }
    return 1;
  });
}

template <class S>
struct SetterValue;
template <class C, class X>
struct SetterValue<void (C::*)(X)> {
  using Type = std::remove_cvref_t<X>;
};
template <class C, class X>
struct SetterValue<void (C::*)(X) noexcept> {
  using Type = std::remove_cvref_t<X>;
};
template <class C, class X>
struct SetterValue<void (*)(C&, X)> {
  using Type = std::remove_cvref_t<X>;
};
template <class X>
struct SetterValue<void (*)(X)> {
  using Type = std::remove_cvref_t<X>;
};

template <class T, auto S>
int PropSet(lua_State* L) {
  using X = typename SetterValue<decltype(S)>::Type;
  return VarHandle(L, [L] {
    T* self = VarSelf<T>(L);
    if constexpr (std::is_member_function_pointer_v<decltype(S)>) {
      (self->*S)(Arg<X>::Read(L, 2));
    } else {
      S(*self, Arg<X>::Read(L, 2));
    }
    return 0;
  });
}

// Static variables: P is the address of a static variable, or G/S are free functions.
template <auto P>
int StaticFieldGet(lua_State* L) {
  return Handle(L, [L] {
    Push(L, *P);
    return 1;
  });
}

template <auto P>
int StaticFieldSet(lua_State* L) {
  using X = std::remove_cvref_t<decltype(*P)>;
  return Handle(L, [L] {
    *P = Arg<X>::Read(L, 2);
    return 0;
  });
}

template <auto G>
int StaticPropGet(lua_State* L) {
  return Handle(L, [L] {
    PushReturned<decltype(G())>(L, G(), 0);
    return 1;
  });
}

template <auto S>
int StaticPropSet(lua_State* L) {
  using X = typename SetterValue<decltype(S)>::Type;
  return Handle(L, [L] {
    S(Arg<X>::Read(L, 2));
    return 0;
  });
}

// Events: the getter hands out a fresh token; the setter takes only tokens.
template <class T, auto M>
int EventGet(lua_State* L) {
  using D = typename std::remove_cv_t<typename MemberTraits<decltype(M)>::Type>::DelegateType;
  return VarHandle(L, [L] {
    VarSelf<T>(L);
    PushEventToken(L, TypeOf<D>());
    return 1;
  });
}

template <class T, auto M>
int EventSet(lua_State* L) {
  using D = typename std::remove_cv_t<typename MemberTraits<decltype(M)>::Type>::DelegateType;
  return VarHandle(L, [L] {
    T* self = VarSelf<T>(L);
    if (!ToBox(L, 2)) {
      const MemberDesc& d = DescOf(L);
      throw ScriptError(text::EventAssign(d.path, d.name), true);
    }
    TokenBox* t = EventTokenAt(L, 2);
    if (!t || t->h.type != &TypeOf<D>())
      detail::ThrowArg(L, 2, "event token of " + TypeOf<D>().Name());
    if (t->op == TokenOp::Add) {
      (self->*M).Add(D(t->list));
    } else if (t->op == TokenOp::Remove) {
      (self->*M).Remove(D(t->list));
    }
    return 0;
  });
}

// Delegate constructors: (fn) gives a delegate without self table; (fn, self) one that passes
// self first (nil included). A nil fn gives the type's shared no-op.
template <class D>
int DelegateCtorHandler(lua_State* L) {
  return Handle(L, [L] {
    const TypeInfo& t = TypeOf<D>();
    Function fn = Arg<Function>::Read(L, 1);
    DelegateList list;
    if (lua_gettop(L) <= 1) {
      list = CreateDelegate(L, t, fn, Table(), false);
    } else {
      list = CreateDelegate(L, t, fn, Arg<Table>::Read(L, 2), true);
    }
    t.Hooks().push(L, t, list);
    return 1;
  });
}

template <class T>
concept HasToString = requires(const T& t) {
  { t.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
int ToStringHandler(lua_State* L) {
  const T* p;
  if constexpr (detail::ValueClass<T>) {
    p = static_cast<const T*>(ValueAt(L, 1, TypeOf<T>()));
  } else {
    p = static_cast<const T*>(PeekObject(L, 1, TypeOf<T>()));
  }
  if (!p) return DefaultToString(L);
  return Handle(L, [L, p] {
    std::string s = p->ToString();
    lua_pushlstring(L, s.data(), s.size());
    return 1;
  });
}

}  // namespace host::lua
