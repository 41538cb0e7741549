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

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(Registrar& r, std::string_view name)
      : m_r(r),
        m_name(name),
        m_path(r.ModulePath().empty() ? std::string(name)
                                      : r.ModulePath() + "." + std::string(name)) {}

  // A function with one form; Fn(name, Form<...>, Form<...>) gives several, tried in order.
  // A name given again adds forms to its first entry.
  template <auto F, class... Pol>
  ClassBuilder& Fn(std::string_view name = MemberName<F>) {
    using Tag = FormTag<F, Pol...>;
    AddForms(name, {Tag::template Entry<T>()}, Tag::template Single<T>());
    return *this;
  }
  template <class... Tags>
  ClassBuilder& Fn(std::string_view name, Tags...) {
    static_assert(sizeof...(Tags) > 0);
    lua_CFunction single = nullptr;
    if constexpr (sizeof...(Tags) == 1) single = (Tags::template Single<T>(), ...);
    AddForms(name, {Tags::template Entry<T>()...}, single);
    return *this;
  }

  template <class... Tags>
  ClassBuilder& Ctor(Tags...) {
    (m_ctors.push_back(Tags::template Entry<T>()), ...);
    return *this;
  }

  template <auto F>
  ClassBuilder& Add() {
    m_ops[0] = &SingleFormHandler<T, F>;
    m_opForms[0] = MakeFormEntry<T, F>();
    return *this;
  }
  template <auto F>
  ClassBuilder& Sub() {
    m_ops[1] = &SingleFormHandler<T, F>;
    m_opForms[1] = MakeFormEntry<T, F>();
    return *this;
  }
  template <auto F>
  ClassBuilder& Mul() {
    m_ops[2] = &SingleFormHandler<T, F>;
    m_opForms[2] = MakeFormEntry<T, F>();
    return *this;
  }
  template <auto F>
  ClassBuilder& Eq() {
    static_assert(TypeDecl<T>::kKind != TypeKind::EngineObject,
                  "engine classes share the engine equality");
    m_ops[3] = &SingleFormHandler<T, F>;
    m_opForms[3] = MakeFormEntry<T, F>();
    return *this;
  }
  template <auto F>
  ClassBuilder& ToString() {
    m_toString = &ToStringFn<F>;
    return *this;
  }

  template <auto M>
  ClassBuilder& Field(std::string_view name = MemberName<M>) {
    using X = typename MemberTraits<decltype(M)>::Type;
    lua_CFunction set = nullptr;
    if constexpr (!std::is_const_v<X>) set = &FieldSet<T, M>;
    return AddVar(name, &FieldGet<T, M>, set, false, SurfaceTypeOf<X>());
  }
  template <auto M>
  ClassBuilder& FieldReadOnly(std::string_view name = MemberName<M>) {
    return AddVar(name, &FieldGet<T, M>, nullptr, false,
                  SurfaceTypeOf<typename MemberTraits<decltype(M)>::Type>());
  }
  template <auto G, auto S = nullptr>
  ClassBuilder& Property(std::string_view name = MemberName<G>) {
    lua_CFunction set = nullptr;
    if constexpr (!std::is_null_pointer_v<decltype(S)>) set = &PropSet<T, S>;
    return AddVar(name, &PropGet<T, G>, set, false,
                  SurfaceTypeOf<typename SigTraits<decltype(G)>::Ret>());
  }
  template <auto P>
  ClassBuilder& StaticField(std::string_view name = MemberName<P>) {
    lua_CFunction set = nullptr;
    if constexpr (!std::is_const_v<std::remove_reference_t<decltype(*P)>>) set = &StaticFieldSet<P>;
    return AddVar(name, &StaticFieldGet<P>, set, true, SurfaceTypeOf<decltype(*P)>());
  }
  template <auto P>
  ClassBuilder& StaticFieldReadOnly(std::string_view name = MemberName<P>) {
    return AddVar(name, &StaticFieldGet<P>, nullptr, true, SurfaceTypeOf<decltype(*P)>());
  }
  template <auto G, auto S = nullptr>
  ClassBuilder& StaticProperty(std::string_view name = MemberName<G>) {
    lua_CFunction set = nullptr;
    if constexpr (!std::is_null_pointer_v<decltype(S)>) set = &StaticPropSet<S>;
    return AddVar(name, &StaticPropGet<G>, set, true,
                  SurfaceTypeOf<typename SigTraits<decltype(G)>::Ret>());
  }
  ClassBuilder& Const(std::string_view name, double value) {
    m_vars.push_back({std::string(name), nullptr, nullptr, false, true, value, nullptr});
    return *this;
  }
  template <auto M>
  ClassBuilder& Event(std::string_view name = MemberName<M>) {
    using D = typename MemberTraits<decltype(M)>::Type::DelegateType;
    return AddVar(name, &EventGet<T, M>, &EventSet<T, M>, false, &TypeOf<D>());
  }
  template <class D>
  ClassBuilder& DelegateCtor(std::string_view name) {
    m_delegates.push_back({std::string(name), &DelegateCtorHandler<D>, &TypeOf<D>()});
    return *this;
  }

  // Declares the class and emits its entries in the fixed order.
  ClassRecord& End() {
    ClassRecord& rec = m_r.DeclareClass(TypeOf<T>(), m_name);
    EmitFunctions(rec);
    if (!m_ctors.empty() || detail::ValueClass<T>) {
      auto d = std::make_unique<CtorDesc>();
      Name(*d, "New");
      bool zero = false;
      for (const FormEntry& f : m_ctors) zero = zero || f.arity == 0;
      std::vector<FormEntry> shown = m_ctors;
      if constexpr (detail::ValueClass<T>) {
        if (!zero) {
          d->zero = &ZeroValue<T>;
          shown.insert(shown.begin(),
                       FormEntry{0, false, nullptr, nullptr, {}, &TypeOf<T>(), false});
        }
      }
      Note(SurfaceEntry::Kind::Ctor, "New", shown);
      d->forms = std::move(m_ctors);
      m_r.SetFunction(rec, "New", &CtorHandler, Keep(std::move(d)));
    }
    static constexpr const char* kOps[] = {"__add", "__sub", "__mul", "__eq"};
    for (size_t i = 0; i < m_ops.size(); ++i) {
      if (!m_ops[i]) continue;
      m_r.SetMeta(rec, kOps[i], m_ops[i], m_r.Desc(m_path, kOps[i]));
      Note(SurfaceEntry::Kind::Meta, kOps[i], {m_opForms[i]});
    }
    m_r.SetMeta(rec, "__tostring", m_toString ? m_toString : DefaultToStringFor(),
                m_r.Desc(m_path, "__tostring"));
    for (const VarEntry& v : m_vars) {
      SurfaceEntry e{v.isConst ? SurfaceEntry::Kind::Constant : SurfaceEntry::Kind::Variable,
                     m_path, v.name};
      e.type = v.type;
      e.readOnly = v.set == nullptr;
      e.isStatic = v.isStatic;
      e.value = v.value;
      m_r.Note(std::move(e));
      if (v.isConst) {
        m_r.SetConstant(rec, v.name, v.value);
      } else {
        m_r.SetVariable(rec, v.name, v.get, v.set, m_r.Desc(m_path, v.name), v.isStatic);
      }
    }
    for (auto& [name, fn, type] : m_delegates) {
      m_r.SetFunction(rec, name, fn, m_r.Desc(m_path, name));
      SurfaceEntry e{SurfaceEntry::Kind::Delegate, m_path, name};
      e.type = type;
      m_r.Note(std::move(e));
    }
    return rec;
  }

  // Adds the functions to a class an earlier registration declared, wherever it lives; nothing
  // else of the builder is used. Functions that extend a class from another package go here.
  ClassRecord& Extend() {
    ClassRecord* rec = StateData::Of(m_r.Lua()).Bound(TypeOf<T>());
    if (!rec) throw RegistrationError("class " + TypeOf<T>().Name() + " is not declared yet");
    m_path = rec->path;
    EmitFunctions(*rec);
    return *rec;
  }

 private:
  void EmitFunctions(ClassRecord& rec) {
    for (FnEntry& f : m_fns) {
      Note(SurfaceEntry::Kind::Function, f.name, f.forms);
      if (f.forms.size() == 1 && f.single) {
        m_r.SetFunction(rec, f.name, f.single, m_r.Desc(m_path, f.name));
        continue;
      }
      auto d = std::make_unique<OverloadDesc>();
      Name(*d, f.name);
      d->forms = std::move(f.forms);
      d->Build();
      m_r.SetFunction(rec, f.name, &OverloadHandler, Keep(std::move(d)));
    }
  }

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

  void AddForms(std::string_view name, std::vector<FormEntry> forms, lua_CFunction single) {
    for (FnEntry& f : m_fns) {
      if (f.name == name) {
        for (FormEntry& e : forms) f.forms.push_back(std::move(e));
        f.single = nullptr;
        return;
      }
    }
    m_fns.push_back({std::string(name), std::move(forms), single});
  }

  ClassBuilder& AddVar(std::string_view name, lua_CFunction get, lua_CFunction set, bool isStatic,
                       const TypeInfo* type) {
    m_vars.push_back({std::string(name), get, set, isStatic, false, 0, type});
    return *this;
  }

  void Note(SurfaceEntry::Kind kind, std::string_view name, const std::vector<FormEntry>& forms) {
    SurfaceEntry e{kind, m_path, std::string(name)};
    for (const FormEntry& f : forms) e.forms.push_back({f.keys, f.result, f.instance, f.variadic});
    m_r.Note(std::move(e));
  }

  template <class D>
  void Name(D& d, std::string_view name) {
    d.path = m_path;
    d.name = name;
    d.qualified = m_path + "." + std::string(name);
  }
  template <class D>
  const D* Keep(std::unique_ptr<D> d) {
    return StateData::Of(m_r.Lua()).Keep(std::move(d));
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

  Registrar& m_r;
  std::string m_name;
  std::string m_path;
  std::vector<FnEntry> m_fns;
  std::vector<FormEntry> m_ctors;
  std::array<lua_CFunction, 4> m_ops{};
  lua_CFunction m_toString = nullptr;
  std::vector<VarEntry> m_vars;
  struct CtorEntry {
    std::string name;
    lua_CFunction ctor;
    const TypeInfo* type;
  };
  std::vector<CtorEntry> m_delegates;
  std::array<FormEntry, 4> m_opForms{};
};

// An enumeration registered as a class: its values become fields holding enumeration objects.
template <class E>
class EnumBuilder {
 public:
  EnumBuilder(Registrar& r, std::string_view name) : m_r(r), m_name(name) {}
  EnumBuilder& Value(std::string_view name, E value) {
    m_values.emplace_back(std::string(name), static_cast<int64_t>(value));
    return *this;
  }
  ClassRecord& End() {
    ClassRecord& rec = m_r.DeclareClass(TypeOf<E>(), m_name);
    for (auto& [name, value] : m_values) {
      m_r.SetEnumValue(rec, name, value);
      SurfaceEntry e{SurfaceEntry::Kind::EnumValue, rec.path, name};
      e.value = static_cast<double>(value);
      m_r.Note(std::move(e));
    }
    return rec;
  }

 private:
  Registrar& m_r;
  std::string m_name;
  std::vector<std::pair<std::string, int64_t>> m_values;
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
