// One callable form: reads its arguments by kind, calls the member, pushes result, out and ref.
#pragma once

#include <lua.hpp>

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/lua/Arg.h"
#include "host/lua/Errors.h"
#include "host/lua/StateData.h"

namespace host::lua {

std::shared_ptr<void> OwnerAt(lua_State* L, int idx);

// An object returned by reference: its own shared owner when it has one, else the receiver's
// (receiver: its stack index, 0 for none), so a list handed out by reference keeps the object
// that holds it alive as a field's handle does.
template <class B>
void PushReferenceInto(lua_State* L, B& r, int receiver) {
  using U = std::remove_const_t<B>;
  U* p = const_cast<U*>(&r);
  std::shared_ptr<void> owner = OwnerOf(p);
  if (!owner && receiver != 0) owner = OwnerAt(L, receiver);
  PushObjectPtr(L, p, std::move(owner));
}

// What a handler closure points at (upvalue 1): the names its error texts use.
struct MemberDesc : Descriptor {
  std::string path;       // the class's script path
  std::string name;       // the member's name
  std::string qualified;  // path.name
};

inline const MemberDesc& DescOf(lua_State* L) {
  return *static_cast<const MemberDesc*>(lua_touserdata(L, lua_upvalueindex(1)));
}

// The handler's member name; one type for every handler, so their guards share one name path.
struct QualifiedName {
  lua_State* L;
  std::string operator()() const { return DescOf(L).qualified; }
};

// Runs a handler body with argument errors named after the handler's member.
template <class Body>
int Handle(lua_State* L, Body&& body) {
  return Guarded(L, QualifiedName{L}, std::forward<Body>(body));
}

namespace detail {
// The failures the handlers share, out of line: each one would otherwise build its text and
// exception in every handler.
[[noreturn]] void ThrowNoOverload(int given);
[[noreturn]] void ThrowNullObject(lua_State* L);
[[noreturn]] void ThrowNilObject(int position, const TypeInfo& type);
}  // namespace detail

// Policies of a form.
template <int... N>
struct OutAt {};          // parameters N (1-based, not counting the object) are out parameters
struct BytesAsString {};  // a bytes result is pushed as a Lua string
struct AsStatic {};       // never treat the first parameter as the object

template <class... T>
struct TypeList {};

template <class F>
struct SigTraits;
// CV is a qualifier list, which parentheses would not parse.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define HOST_LUA_MEMBER_SIG_(CV, IS_CONST)   \
  template <class C, class R, class... A>    \
  struct SigTraits<R (C::*)(A...) CV> {      \
    using Class = C;                         \
    using Ret = R;                           \
    using Params = TypeList<A...>;           \
    static constexpr bool kMember = true;    \
    static constexpr bool kConst = IS_CONST; \
  };
// NOLINTEND(bugprone-macro-parentheses)
HOST_LUA_MEMBER_SIG_(, false)
HOST_LUA_MEMBER_SIG_(const, true)
HOST_LUA_MEMBER_SIG_(noexcept, false)
HOST_LUA_MEMBER_SIG_(const noexcept, true)
#undef HOST_LUA_MEMBER_SIG_
template <class R, class... A>
struct SigTraits<R (*)(A...)> {
  using Class = void;
  using Ret = R;
  using Params = TypeList<A...>;
  static constexpr bool kMember = false;
  static constexpr bool kConst = false;
};
template <class R, class... A>
struct SigTraits<R (*)(A...) noexcept> : SigTraits<R (*)(A...)> {};

namespace detail {

template <class P, class... Pol>
constexpr bool kHasPolicy = (std::is_same_v<P, Pol> || ...);

template <int I, class Pol>
struct IsOutIn : std::false_type {};
template <int I, int... N>
struct IsOutIn<I, OutAt<N...>> : std::bool_constant<((I == N) || ...)> {};
template <int I, class... Pol>
constexpr bool kIsOut = (IsOutIn<I, Pol>::value || ...);

template <class A>
using Bare = std::remove_cvref_t<A>;

// Parameters that are references to bound classes stand for the object itself, not a copy.
template <class A>
constexpr bool kObjectRef = std::is_reference_v<A>&& ObjectClass<Bare<A>>;
template <class A>
constexpr bool kRefParam =
    std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>> && !kObjectRef<A>;
template <class A>
using Store = std::conditional_t<kObjectRef<A>, Bare<A>*, Bare<A>>;

// Drops the object parameter of a free function used as an instance member.
template <class T, class L>
struct SelfSplit {
  static constexpr bool kSelf = false;
  using Rest = L;
};
template <class T, class A0, class... A>
struct SelfSplit<T, TypeList<A0, A...>> {
  static constexpr bool kSelf = std::is_lvalue_reference_v<A0> && std::is_same_v<Bare<A0>, T>;
  using Rest = std::conditional_t<kSelf, TypeList<A...>, TypeList<A0, A...>>;
};

template <class L>
struct Last {
  using Type = void;
};
template <class A0, class... A>
struct Last<TypeList<A0, A...>> {
  using Type = std::tuple_element_t<sizeof...(A), std::tuple<A0, A...>>;
};

}  // namespace detail

// The descriptor of a value of C++ type X as scripts see it, where it has one.
template <class X>
const TypeInfo* SurfaceTypeOf() {
  using B = detail::Bare<X>;
  // void is tested first: the other tests do not apply to it.
  if constexpr (!std::is_void_v<B>) {
    if constexpr (detail::ObjectClass<B>) {
      return &TypeOf<B>();
    } else if constexpr (requires { Arg<B>::Type(); }) {
      return &Arg<B>::Type();
    }
  }
  return static_cast<const TypeInfo*>(nullptr);
}

// A form as registration lines hand it over: constant data, turned into a FormEntry out of line.
using TypeFn = const TypeInfo& (*)();
struct FormShape {
  int arity;
  bool variadic;
  bool (*test)(lua_State*, int from);
  int (*invoke)(lua_State*);
  const TypeFn* keys;
  size_t keyCount;
  const TypeInfo* (*result)();
  bool instance;
};

template <class T, auto F, class... Pol>
struct FormImpl;

template <class T, auto F, class... Pol>
struct FormImpl {
  using S = SigTraits<decltype(F)>;
  using R = typename S::Ret;
  static constexpr bool kValueSelf = detail::ValueClass<T>;
  using Split = detail::SelfSplit<T, typename S::Params>;
  static constexpr bool kFreeSelf =
      !S::kMember && Split::kSelf && !detail::kHasPolicy<AsStatic, Pol...>;
  static constexpr bool kInstance = S::kMember || kFreeSelf;
  using Params =
      std::conditional_t<S::kMember || !kFreeSelf, typename S::Params, typename Split::Rest>;
  static constexpr bool kVariadic =
      std::is_same_v<detail::Bare<typename detail::Last<Params>::Type>, VarArgs>;

  template <class L>
  struct Impl;
  template <class... A>
  struct Impl<TypeList<A...>> {
    static constexpr int kParams = sizeof...(A);
    static constexpr int kBase = kInstance ? 2 : 1;  // stack position of the first parameter
    using Stores = std::tuple<detail::Store<A>...>;

    template <size_t I>
    using P = std::tuple_element_t<I, std::tuple<A...>>;

    template <size_t I>
    static detail::Store<P<I>> ReadParam(lua_State* L) {
      using A_ = P<I>;
      using St = detail::Store<A_>;
      constexpr int pos = kBase + static_cast<int>(I);
      if constexpr (detail::kIsOut<static_cast<int>(I) + 1, Pol...>) {
        return St{};
      } else if constexpr (std::is_same_v<St, VarArgs>) {
        int top = lua_gettop(L);
        if (top < pos) return VarArgs{};
        auto v = std::make_shared<std::vector<Any>>();
        const int count = top - pos + 1;
        v->reserve(static_cast<size_t>(count));
        for (int i = pos; i <= top; ++i) v->push_back(Any::FromStack(L, i));
        return VarArgs{std::move(v)};
      } else {
        return Arg<St>::Read(L, pos);
      }
    }

    template <size_t I>
    static decltype(auto) Pass(detail::Store<P<I>>& st) {
      using A_ = P<I>;
      if constexpr (detail::kObjectRef<A_>) {
        // A missing object is the caller's mistake: the argument error names the position.
        if (!st) detail::ThrowNilObject(kBase + static_cast<int>(I), TypeOf<detail::Bare<A_>>());
        return static_cast<A_>(*st);
      } else {
        return static_cast<A_&&>(st);
      }
    }

    template <size_t I>
    static bool TestParam(lua_State* L) {
      using A_ = P<I>;
      using St = detail::Store<A_>;
      constexpr int pos = kBase + static_cast<int>(I);
      if constexpr (detail::kIsOut<static_cast<int>(I) + 1, Pol...> ||
                    std::is_same_v<St, VarArgs>) {
        return true;
      } else {
        return Arg<St>::Test(L, pos);
      }
    }

    template <size_t I>
    static int PushBack(lua_State* L, detail::Store<P<I>>& st) {
      using A_ = P<I>;
      if constexpr (detail::kIsOut<static_cast<int>(I) + 1, Pol...> || detail::kRefParam<A_>) {
        Push(L, st);
        return 1;
      } else {
        return 0;
      }
    }

    template <class Self, size_t... I>
    static decltype(auto) Call(Self* self, Stores& st, std::index_sequence<I...>) {
      if constexpr (S::kMember) {
        return (self->*F)(Pass<I>(std::get<I>(st))...);
      } else if constexpr (kFreeSelf) {
        return F(*self, Pass<I>(std::get<I>(st))...);
      } else {
        (void)self;
        return F(Pass<I>(std::get<I>(st))...);
      }
    }

    static int PushResult(lua_State* L, auto&& r) {
      using RR = decltype(r);
      using B = detail::Bare<RR>;
      if constexpr (std::is_lvalue_reference_v<R> && detail::ObjectClass<B>) {
        PushReferenceInto(L, r, kInstance && !kValueSelf ? 1 : 0);
      } else if constexpr (detail::kHasPolicy<BytesAsString, Pol...> && std::is_same_v<B, Bytes>) {
        if (!r) throw ScriptError("the member returned no bytes");
        lua_pushlstring(L, reinterpret_cast<const char*>(r->data()), r->size());
      } else {
        Push(L, r);
      }
      return 1;
    }

    template <size_t... I>
    static int Run(lua_State* L, std::index_sequence<I...> seq) {
      T* self = nullptr;
      // Only value types are copied for the call; object classes may not even be constructible.
      [[maybe_unused]] std::conditional_t<kInstance && kValueSelf, T, char> valueCopy{};
      if constexpr (kInstance) {
        if constexpr (kValueSelf) {
          void* p = ValueAt(L, 1, TypeOf<T>());
          if (!p) detail::ThrowArg(L, 1, TypeOf<T>().Name());
          valueCopy = *static_cast<T*>(p);
          self = &valueCopy;
        } else {
          self = static_cast<T*>(ReadObject(L, 1, TypeOf<T>(), nullptr));
          if (!self || detail::IsDestroyedObject(self)) detail::ThrowNullObject(L);
        }
      }
      Stores st{ReadParam<I>(L)...};
      int n = 0;
      if constexpr (std::is_void_v<R>) {
        Call(self, st, seq);
      } else {
        decltype(auto) r = Call(self, st, seq);
        n = PushResult(L, r);
      }
      if constexpr (kInstance && kValueSelf && !S::kConst) {
        // The member worked on a copy; the script's value takes the result.
        *static_cast<T*>(ValueAt(L, 1, TypeOf<T>())) = valueCopy;
      }
      n += (0 + ... + PushBack<I>(L, std::get<I>(st)));
      return n;
    }

    template <size_t... I>
    static bool TestAll(lua_State* L, int from, std::index_sequence<I...>) {
      if constexpr (kInstance) {
        if (from <= 1) {
          bool ok =
              kValueSelf ? ValueAt(L, 1, TypeOf<T>()) != nullptr : TestObject(L, 1, TypeOf<T>());
          if (!ok) return false;
        }
      }
      return ((kBase + static_cast<int>(I) < from || TestParam<I>(L)) && ...);
    }

    static constexpr auto kKeys = [] {
      if constexpr (kInstance) {
        return std::array<TypeFn, sizeof...(A) + 1>{&TypeOf<T>, &Arg<detail::Store<A>>::Type...};
      } else {
        return std::array<TypeFn, sizeof...(A)>{&Arg<detail::Store<A>>::Type...};
      }
    }();
  };

  using I = Impl<Params>;
  static constexpr int kArity = I::kParams + (kInstance ? 1 : 0);

  static int Invoke(lua_State* L) { return I::Run(L, std::make_index_sequence<I::kParams>()); }
  static bool Test(lua_State* L, int from) {
    return I::TestAll(L, from, std::make_index_sequence<I::kParams>());
  }
  static constexpr FormShape kShape{
      kArity,          kVariadic,         &Test,    &Invoke, I::kKeys.data(),
      I::kKeys.size(), &SurfaceTypeOf<R>, kInstance};
};

// The handler of a function with one form: the exact count, then the form.
template <class T, auto F, class... Pol>
int SingleFormHandler(lua_State* L) {
  using Fm = FormImpl<T, F, Pol...>;
  return Handle(L, [L] {
    if constexpr (!Fm::kVariadic) {
      int n = lua_gettop(L);
      if (n != Fm::kArity) detail::ThrowNoOverload(n);
    }
    return Fm::Invoke(L);
  });
}

// A form as the overload dispatcher sees it.
struct FormEntry {
  int arity;
  bool variadic;
  bool (*test)(lua_State*, int from);
  int (*invoke)(lua_State*);
  std::vector<const TypeInfo*> keys;
  const TypeInfo* result = nullptr;  // null: no result, or one without a descriptor
  bool instance = false;
};

FormEntry MakeForm(const FormShape& shape);

template <class T, auto F, class... Pol>
FormEntry MakeFormEntry() {
  return MakeForm(FormImpl<T, F, Pol...>::kShape);
}

// Tag objects the registration lines use: Form<&C::F>() and Form<&C::F, OutAt<2>>().
template <auto F, class... Pol>
struct FormTag {
  template <class T>
  static FormEntry Entry() {
    return MakeFormEntry<T, F, Pol...>();
  }
  template <class T>
  static constexpr const FormShape& Shape() {
    return FormImpl<T, F, Pol...>::kShape;
  }
  template <class T>
  static lua_CFunction Single() {
    return &SingleFormHandler<T, F, Pol...>;
  }
};

}  // namespace host::lua
