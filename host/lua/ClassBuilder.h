// Declarative class registration: one line per member, emitted in the fixed registration order
// (functions, New, operators, __tostring, variables and constants, delegate constructors).
//
//   r.Class<Loader>("Loader")                       // inside the module the registry opened
//       .Fn<&Loader::start>()                       // one form: the count is checked exactly
//       .Fn<&Loader::Begin>("start")                // a script name other than the member's
//       .Fn("unload", Form<&Loader::UnloadRequest>, Form<&Loader::UnloadName>)  // tried in order
//       .Fn<&Loader::TryGet, OutAt<2>>()            // out parameter 2: counted, never read
//       .Ctor(New<>, New<int, int>)                 // forms by count; value types add New()
//       .Add<&Plus>()                               // operators: Add, Sub, Mul, Eq
//       .Field<&Loader::count>()                    // read-write (const members: read-only)
//       .Property<&Loader::GetName, &Loader::SetName>("name")
//       .StaticProperty<&Loader::Instance>()        // no setter: read-only
//       .Const("LIMIT", 24)
//       .Event<&Loader::onLoad>()                   // a host::lua::Event<D> member
//       .DelegateCtor<Loader::load_cb_t>("load_cb_t")
//       .End();
//
// Without a name, a member line registers the member's own name (the getter's for properties).
// Types must be declared once with HOST_CLASS (engine classes), HOST_LUA_CLASS / HOST_LUA_VALUE /
// HOST_LUA_ENUM / HOST_LUA_DELEGATE; a free function whose first parameter is the class by
// reference is an instance member (instance glue and optional-parameter forms are written that
// way).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/lua/Dispatch.h"
#include "host/lua/MemberName.h"
#include "host/lua/Members.h"
#include "host/lua/Registrar.h"

namespace host::lua {

// Registration-line vocabulary: Form<&C::F> (optionally with policies) names one overload form,
// New<A...> a constructor form, NewBy<&Factory> a constructor form through a factory.
template <auto F, class... Pol>
inline constexpr FormTag<F, Pol...> Form{};
template <class... A>
inline constexpr CtorTag<A...> New{};
template <auto F>
inline constexpr CtorFnTag<F> NewBy{};

// What of a class registration does not depend on the class: collected here and emitted once,
// out of line, so each bound class and member line costs only its handlers.
class ClassBuilderBase {
 public:
  ClassBuilderBase(Registrar& r, std::string_view name);
  ClassBuilderBase(ClassBuilderBase&&) noexcept;
  ~ClassBuilderBase();

 protected:
  // The class-dependent parts of End().
  struct ClassTraits {
    const TypeInfo& type;
    lua_CFunction zero;  // a value class's zero value: value classes always get New
    lua_CFunction defaultToString;
  };

  void AddForm(std::string_view name, const FormShape& form, lua_CFunction single);
  void AddCtor(const FormShape& form);
  void SetOp(size_t op, lua_CFunction fn, const FormShape& form);
  void SetToString(lua_CFunction fn) { m_toString = fn; }
  void AddVar(std::string_view name, lua_CFunction get, lua_CFunction set, bool isStatic,
              const TypeInfo* type);
  void AddConst(std::string_view name, double value);
  void AddDelegateCtor(std::string_view name, lua_CFunction ctor, const TypeInfo& type);
  ClassRecord& EndClass(const ClassTraits& traits);
  ClassRecord& ExtendClass(const TypeInfo& type);

 private:
  struct FnEntry {
    std::string name;
    std::vector<FormEntry> forms;
    lua_CFunction single;
  };
  struct VarEntry {
    std::string name;
    lua_CFunction get;
    lua_CFunction set;
    bool isStatic;
    bool isConst;
    double value;
    const TypeInfo* type;
  };
  struct CtorEntry {
    std::string name;
    lua_CFunction ctor;
    const TypeInfo* type;
  };

  void EmitFunctions(ClassRecord& rec);
  void Note(SurfaceEntry::Kind kind, std::string_view name, const std::vector<FormEntry>& forms);
  void Name(MemberDesc& d, std::string_view name) const;

  Registrar& m_r;
  std::string m_name;
  std::string m_path;
  std::vector<FnEntry> m_fns;
  std::vector<FormEntry> m_ctors;
  std::array<lua_CFunction, 4> m_ops{};
  lua_CFunction m_toString = nullptr;
  std::vector<VarEntry> m_vars;
  std::vector<CtorEntry> m_delegates;
  std::array<FormEntry, 4> m_opForms{};
};

template <class T>
class ClassBuilder : public ClassBuilderBase {
 public:
  using ClassBuilderBase::ClassBuilderBase;

  // A function with one form; Fn(name, Form<...>, Form<...>) gives several, tried in order.
  // A name given again adds forms to its first entry.
  template <auto F, class... Pol>
  ClassBuilder& Fn(std::string_view name = MemberName<F>) {
    AddForm(name, FormImpl<T, F, Pol...>::kShape, &SingleFormHandler<T, F, Pol...>);
    return *this;
  }
  template <class... Tags>
  ClassBuilder& Fn(std::string_view name, Tags...) {
    static_assert(sizeof...(Tags) > 0);
    if constexpr (sizeof...(Tags) == 1) {
      (AddForm(name, Tags::template Shape<T>(), Tags::template Single<T>()), ...);
    } else {
      (AddForm(name, Tags::template Shape<T>(), nullptr), ...);
    }
    return *this;
  }

  template <class... Tags>
  ClassBuilder& Ctor(Tags...) {
    (AddCtor(Tags::template Shape<T>()), ...);
    return *this;
  }

  template <auto F>
  ClassBuilder& Add() {
    SetOp(0, &SingleFormHandler<T, F>, FormImpl<T, F>::kShape);
    return *this;
  }
  template <auto F>
  ClassBuilder& Sub() {
    SetOp(1, &SingleFormHandler<T, F>, FormImpl<T, F>::kShape);
    return *this;
  }
  template <auto F>
  ClassBuilder& Mul() {
    SetOp(2, &SingleFormHandler<T, F>, FormImpl<T, F>::kShape);
    return *this;
  }
  template <auto F>
  ClassBuilder& Eq() {
    static_assert(TypeDecl<T>::kKind != TypeKind::EngineObject,
                  "engine classes share the engine equality");
    SetOp(3, &SingleFormHandler<T, F>, FormImpl<T, F>::kShape);
    return *this;
  }
  template <auto F>
  ClassBuilder& ToString() {
    SetToString(&ToStringFn<F>);
    return *this;
  }

  template <auto M>
  ClassBuilder& Field(std::string_view name = MemberName<M>) {
    using X = typename MemberTraits<decltype(M)>::Type;
    lua_CFunction set = nullptr;
    if constexpr (!std::is_const_v<X>) set = &FieldSet<T, M>;
    return Var(name, &FieldGet<T, M>, set, false, SurfaceTypeOf<X>());
  }
  template <auto M>
  ClassBuilder& FieldReadOnly(std::string_view name = MemberName<M>) {
    return Var(name, &FieldGet<T, M>, nullptr, false,
               SurfaceTypeOf<typename MemberTraits<decltype(M)>::Type>());
  }
  template <auto G, auto S = nullptr>
  ClassBuilder& Property(std::string_view name = MemberName<G>) {
    lua_CFunction set = nullptr;
    if constexpr (!std::is_null_pointer_v<decltype(S)>) set = &PropSet<T, S>;
    return Var(name, &PropGet<T, G>, set, false,
               SurfaceTypeOf<typename SigTraits<decltype(G)>::Ret>());
  }
  template <auto P>
  ClassBuilder& StaticField(std::string_view name = MemberName<P>) {
    lua_CFunction set = nullptr;
    if constexpr (!std::is_const_v<std::remove_reference_t<decltype(*P)>>) set = &StaticFieldSet<P>;
    return Var(name, &StaticFieldGet<P>, set, true, SurfaceTypeOf<decltype(*P)>());
  }
  template <auto P>
  ClassBuilder& StaticFieldReadOnly(std::string_view name = MemberName<P>) {
    return Var(name, &StaticFieldGet<P>, nullptr, true, SurfaceTypeOf<decltype(*P)>());
  }
  template <auto G, auto S = nullptr>
  ClassBuilder& StaticProperty(std::string_view name = MemberName<G>) {
    lua_CFunction set = nullptr;
    if constexpr (!std::is_null_pointer_v<decltype(S)>) set = &StaticPropSet<S>;
    return Var(name, &StaticPropGet<G>, set, true,
               SurfaceTypeOf<typename SigTraits<decltype(G)>::Ret>());
  }
  ClassBuilder& Const(std::string_view name, double value) {
    AddConst(name, value);
    return *this;
  }
  template <auto M>
  ClassBuilder& Event(std::string_view name = MemberName<M>) {
    using D = typename MemberTraits<decltype(M)>::Type::DelegateType;
    return Var(name, &EventGet<T, M>, &EventSet<T, M>, false, &TypeOf<D>());
  }
  template <class D>
  ClassBuilder& DelegateCtor(std::string_view name) {
    AddDelegateCtor(name, &DelegateCtorHandler<D>, TypeOf<D>());
    return *this;
  }

  // Declares the class and emits its entries in the fixed order.
  ClassRecord& End() {
    lua_CFunction zero = nullptr;
    if constexpr (detail::ValueClass<T>) zero = &ZeroValue<T>;
    return EndClass({TypeOf<T>(), zero, DefaultToStringFor()});
  }

  // Adds the functions to a class an earlier registration declared, wherever it lives; nothing
  // else of the builder is used. Functions that extend a class from another package go here.
  ClassRecord& Extend() { return ExtendClass(TypeOf<T>()); }

 private:
  ClassBuilder& Var(std::string_view name, lua_CFunction get, lua_CFunction set, bool isStatic,
                    const TypeInfo* type) {
    AddVar(name, get, set, isStatic, type);
    return *this;
  }

  static lua_CFunction DefaultToStringFor() {
    if constexpr (HasToString<T>) {
      return &ToStringHandler<T>;
    } else {
      return &DefaultToString;
    }
  }

  // A custom text conversion F: std::string (T::*)() const or std::string (*)(const T&).
  template <auto F>
  static int ToStringFn(lua_State* L) {
    const T* p;
    if constexpr (detail::ValueClass<T>) {
      p = static_cast<const T*>(ValueAt(L, 1, TypeOf<T>()));
    } else {
      p = static_cast<const T*>(PeekObject(L, 1, TypeOf<T>()));
    }
    if (!p) return DefaultToString(L);
    return Handle(L, [L, p] {
      std::string s;
      if constexpr (std::is_member_function_pointer_v<decltype(F)>) {
        s = (p->*F)();
      } else {
        s = F(*p);
      }
      lua_pushlstring(L, s.data(), s.size());
      return 1;
    });
  }
};

// The part of an enumeration's registration that does not depend on the enumeration.
class EnumBuilderBase {
 public:
  EnumBuilderBase(Registrar& r, std::string_view name);
  EnumBuilderBase(EnumBuilderBase&&) noexcept;
  ~EnumBuilderBase();

 protected:
  void AddValue(std::string_view name, int64_t value);
  ClassRecord& EndEnum(const TypeInfo& type);

 private:
  Registrar& m_r;
  std::string m_name;
  std::vector<std::pair<std::string, int64_t>> m_values;
};

// An enumeration registered as a class: its values become fields holding enumeration objects.
template <class E>
class EnumBuilder : public EnumBuilderBase {
 public:
  using EnumBuilderBase::EnumBuilderBase;
  EnumBuilder& Value(std::string_view name, E value) {
    AddValue(name, static_cast<int64_t>(value));
    return *this;
  }
  ClassRecord& End() { return EndEnum(TypeOf<E>()); }
};

template <class T>
ClassBuilder<T> Registrar::Class(std::string_view name) {
  return ClassBuilder<T>(*this, name);
}

template <class E>
EnumBuilder<E> Registrar::Enum(std::string_view name) {
  return EnumBuilder<E>(*this, name);
}

template <class D>
void Registrar::DelegateConstructor(std::string_view name) {
  Function(name, &DelegateCtorHandler<D>, Desc(ModulePath(), name));
  SurfaceEntry e{SurfaceEntry::Kind::Delegate, ModulePath(), std::string(name)};
  e.type = &TypeOf<D>();
  Note(std::move(e));
}

}  // namespace host::lua
