// The class-independent half of class and enumeration registration.
#include "host/lua/ClassBuilder.h"

namespace host::lua {

// Collects the members of a class or enumeration while the builder lines run, then hands them to
// the Registrar in one pass. EndClass declares the class and emits every kind of member, while
// ExtendClass only adds functions to a class that is already bound. Emitted members, apart from
// __tostring, are also noted as a SurfaceEntry. Ending moves form lists out of the builder, so a
// builder is ended once. Paths join module and name with a dot, so "Loader" in module "Game"
// becomes "Game.Loader", and plain "Loader" outside any module.
ClassBuilderBase::ClassBuilderBase(Registrar& r, std::string_view name)
    : m_r(r),
      m_name(name),
      m_path(r.ModulePath().empty() ? std::string(name)
                                    : r.ModulePath() + "." + std::string(name)) {}

ClassBuilderBase::ClassBuilderBase(ClassBuilderBase&&) noexcept = default;
ClassBuilderBase::~ClassBuilderBase() = default;

// A repeated name joins its first entry, so forms keep the order in which they were added.
// Clearing the direct handler sends the merged entry through OverloadHandler.
void ClassBuilderBase::AddForm(std::string_view name, const FormShape& form, lua_CFunction single) {
  for (FnEntry& f : m_fns) {
    if (f.name == name) {
      f.forms.push_back(MakeForm(form));
      f.single = nullptr;
      return;
    }
  }
  m_fns.push_back({std::string(name), {MakeForm(form)}, single});
}

void ClassBuilderBase::AddCtor(const FormShape& form) {
  m_ctors.push_back(MakeForm(form));
}

// Setting the same operator again replaces both its handler and its form.
void ClassBuilderBase::SetOp(size_t op, lua_CFunction fn, const FormShape& form) {
  m_ops[op] = fn;
  m_opForms[op] = MakeForm(form);
}

void ClassBuilderBase::AddVar(std::string_view name, lua_CFunction get, lua_CFunction set,
                              bool isStatic, const TypeInfo* type) {
  m_vars.push_back({std::string(name), get, set, isStatic, false, 0, type});
}

// Both accessors stay null; EndClass tells constants apart by the isConst flag.
void ClassBuilderBase::AddConst(std::string_view name, double value) {
  m_vars.push_back({std::string(name), nullptr, nullptr, false, true, value, nullptr});
}

void ClassBuilderBase::AddDelegateCtor(std::string_view name, lua_CFunction ctor,
                                       const TypeInfo& type) {
  m_delegates.push_back({std::string(name), ctor, &type});
}

ClassRecord& ClassBuilderBase::EndClass(const ClassTraits& traits) {
  ClassRecord& rec = m_r.DeclareClass(traits.type, m_name);
  EmitFunctions(rec);
  // Without constructor forms or a zero value, the class gets no New at all.
  if (!m_ctors.empty() || traits.zero) {
    auto d = std::make_unique<CtorDesc>();
    Name(*d, "New");
    bool zero = false;
    for (const FormEntry& f : m_ctors) zero = zero || f.arity == 0;
    std::vector<FormEntry> shown = m_ctors;
    // A declared form without arguments wins over the zero value. With only New<int, int> on a
    // value class, d->zero is set and the surface shows two forms, while d->forms holds one.
    if (traits.zero && !zero) {
      d->zero = traits.zero;
      shown.insert(shown.begin(), FormEntry{0, false, nullptr, nullptr, {}, &traits.type, false});
    }
    Note(SurfaceEntry::Kind::Ctor, "New", shown);
    d->forms = std::move(m_ctors);
    m_r.SetFunction(rec, "New", &CtorHandler, StateData::Of(m_r.Lua()).Keep(std::move(d)));
  }
  // The order must match the indices passed to SetOp: 0 Add, 1 Sub, 2 Mul, 3 Eq.
  static constexpr const char* kOps[] = {"__add", "__sub", "__mul", "__eq"};
  for (size_t i = 0; i < m_ops.size(); ++i) {
    if (!m_ops[i]) continue;
    m_r.SetMeta(rec, kOps[i], m_ops[i], m_r.Desc(m_path, kOps[i]));
    Note(SurfaceEntry::Kind::Meta, kOps[i], {m_opForms[i]});
  }
  m_r.SetMeta(rec, "__tostring", m_toString ? m_toString : traits.defaultToString,
              m_r.Desc(m_path, "__tostring"));
  for (const VarEntry& v : m_vars) {
    SurfaceEntry e{v.isConst ? SurfaceEntry::Kind::Constant : SurfaceEntry::Kind::Variable, m_path,
                   v.name};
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

ClassRecord& ClassBuilderBase::ExtendClass(const TypeInfo& type) {
  ClassRecord* rec = StateData::Of(m_r.Lua()).Bound(type);
  if (!rec) throw RegistrationError("class " + type.Name() + " is not declared yet");
  // The constructor built the path from the currently open module, which may not be where the
  // class lives, so the recorded path replaces it before anything is emitted.
  m_path = rec->path;
  EmitFunctions(*rec);
  return *rec;
}

void ClassBuilderBase::EmitFunctions(ClassRecord& rec) {
  for (FnEntry& f : m_fns) {
    // Must come before the forms are moved into the descriptor below.
    Note(SurfaceEntry::Kind::Function, f.name, f.forms);
    if (f.forms.size() == 1 && f.single) {
      m_r.SetFunction(rec, f.name, f.single, m_r.Desc(m_path, f.name));
      continue;
    }
    auto d = std::make_unique<OverloadDesc>();
    Name(*d, f.name);
    d->forms = std::move(f.forms);
    d->Build();
    m_r.SetFunction(rec, f.name, &OverloadHandler, StateData::Of(m_r.Lua()).Keep(std::move(d)));
  }
}

void ClassBuilderBase::Note(SurfaceEntry::Kind kind, std::string_view name,
                            const std::vector<FormEntry>& forms) {
  SurfaceEntry e{kind, m_path, std::string(name)};
  for (const FormEntry& f : forms) e.forms.push_back({f.keys, f.result, f.instance, f.variadic});
  m_r.Note(std::move(e));
}

void ClassBuilderBase::Name(MemberDesc& d, std::string_view name) const {
  d.path = m_path;
  d.name = name;
  d.qualified = m_path + "." + std::string(name);
}

EnumBuilderBase::EnumBuilderBase(Registrar& r, std::string_view name) : m_r(r), m_name(name) {}
EnumBuilderBase::EnumBuilderBase(EnumBuilderBase&&) noexcept = default;
EnumBuilderBase::~EnumBuilderBase() = default;

void EnumBuilderBase::AddValue(std::string_view name, int64_t value) {
  m_values.emplace_back(std::string(name), value);
}

ClassRecord& EnumBuilderBase::EndEnum(const TypeInfo& type) {
  ClassRecord& rec = m_r.DeclareClass(type, m_name);
  for (auto& [name, value] : m_values) {
    m_r.SetEnumValue(rec, name, value);
    SurfaceEntry e{SurfaceEntry::Kind::EnumValue, rec.path, name};
    // The surface entry holds a double, exact only up to 2^53 in magnitude; SetEnumValue receives
    // the full integer.
    e.value = static_cast<double>(value);
    m_r.Note(std::move(e));
  }
  return rec;
}

}  // namespace host::lua
