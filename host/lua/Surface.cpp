// The surface writer: the recorded entries as Lua annotations, one block per class.
#include "host/lua/Surface.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string_view>

#include "host/lua/StateData.h"
#include "host/lua/TypeInfo.h"

namespace host::lua {

namespace {

using Kind = SurfaceEntry::Kind;

// An empty path stands for the global level and adds no dot: "A.B" and "New" give "A.B.New", while
// "" and "New" give "New".
std::string Join(std::string_view path, std::string_view name) {
  std::string s(path);
  if (!s.empty()) s += '.';
  s += name;
  return s;
}

// The annotation type of a descriptor: the runtime's scalar kinds by their Lua names, every
// other type by its script path.
std::string TypeName(const TypeInfo* t) {
  // A null type is a value taken as it comes, hence "any".
  if (!t) return "any";
  const std::string& n = t->Name();
  static const std::set<std::string_view> kNumbers = {
      "char", "int8", "uint8", "int16", "uint16", "int32", "uint32", "float32", "float64"};
  if (kNumbers.count(n)) return "number";
  if (n == "long") return "int64";
  if (n == "ulong") return "uint64";
  if (n == "pointer") return "lightuserdata";
  return n;
}

std::string Number(double v) {
  char buf[32];
  // 17 significant digits bring a double back exactly when read again. Whole numbers stay short (3
  // gives "3"), while 0.1 is written as 0.10000000000000001. The longest output is well under 32
  // characters.
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// Decides where a class block ends. The path must match exactly, so an entry of a nested table
// such as "A.B.C" ends the block of "A.B", as does any kind that is not a member, even on the same
// path.
bool IsMember(const SurfaceEntry& e, const std::string& cls) {
  switch (e.kind) {
    case Kind::Function:
    case Kind::Ctor:
    case Kind::Meta:
    case Kind::Variable:
    case Kind::Constant:
    case Kind::EnumValue:
    case Kind::Delegate:
      return e.path == cls;
    default:
      return false;
  }
}

// Parameters after the object of an instance form, as "a1: T, ..." or for @param lines.
struct Params {
  std::vector<std::pair<std::string, std::string>> list;  // name, type
};

// The numbering of the names does not depend on dropSelf. An instance form with (object, int32)
// gives self and a1, or a1 alone when self is dropped; a static form with (int32) also gives a1,
// because its index is shifted by one.
Params ParamsOf(const SurfaceForm& f, bool dropSelf) {
  Params p;
  size_t first = dropSelf && f.instance ? 1 : 0;
  for (size_t i = first; i < f.params.size(); ++i) {
    std::string type = TypeName(f.params[i]);
    // Lua accepts varargs only under the name "...", so this parameter gets no number.
    if (type == "...") {
      p.list.emplace_back("...", "any");
    } else if (i == 0 && f.instance) {
      p.list.emplace_back("self", type);
    } else {
      p.list.emplace_back("a" + std::to_string(i + (f.instance ? 0 : 1)), type);
    }
  }
  return p;
}

// An overload has no colon syntax to imply the object, so self is kept as an ordinary parameter:
// "fun(self: A.B, a1: number): string".
std::string FunType(const SurfaceForm& f) {
  std::string s = "fun(";
  Params p = ParamsOf(f, false);
  for (size_t i = 0; i < p.list.size(); ++i) {
    if (i) s += ", ";
    s += p.list[i].first + ": " + p.list[i].second;
  }
  s += ")";
  if (f.result) s += ": " + TypeName(f.result);
  return s;
}

void WriteFunction(std::ostream& out, const std::string& owner, const std::string& name,
                   const std::vector<SurfaceForm>& forms) {
  // With no recorded forms nothing is known about the arguments, so the stub accepts anything.
  if (forms.empty()) {
    out << "function " << owner << "." << name << "(...) end\n";
    return;
  }
  // A Lua stub can have just one signature, so the first form supplies it and the others become
  // @overload lines. The colon comes from the first form too: with self dropped from the list,
  // "function A.B:Foo(a1) end" still declares it implicitly.
  const SurfaceForm& main = forms.front();
  Params p = ParamsOf(main, true);
  for (auto& [n, t] : p.list) out << "---@param " << n << " " << t << "\n";
  if (main.result) out << "---@return " << TypeName(main.result) << "\n";
  for (size_t i = 1; i < forms.size(); ++i) {
    out << "---@overload " << FunType(forms[i]) << "\n";
  }
  out << "function " << owner << (main.instance ? ":" : ".") << name << "(";
  for (size_t i = 0; i < p.list.size(); ++i) out << (i ? ", " : "") << p.list[i].first;
  out << ") end\n";
}

// Both arguments are marked optional. Without a recorded type, the constructor's own full name
// serves as the return type.
void WriteDelegateCtor(std::ostream& out, const SurfaceEntry& e) {
  std::string full = Join(e.path, e.name);
  out << "---@param fn function?\n---@param self table?\n---@return "
      << (e.type ? TypeName(e.type) : full) << "\nfunction " << full << "(fn, self) end\n";
}

// Turns the entry list into text in one forward pass. m_tables remembers the paths already
// assigned a table, so that no later line assigns one again. It keeps references to the state data
// and the stream, which must both outlive it.
class Writer {
 public:
  Writer(const StateData& sd, std::ostream& out) : m_sd(sd), m_out(out) {}

  void Run(const std::vector<SurfaceEntry>& all) {
    m_out << "---@meta\n"
             "-- The script surface of the client, in registration order: modules, classes with\n"
             "-- their members, enumerations, delegate constructors and preloads. Generated; to\n"
             "-- write it again: kvl-client --script-surface <file>\n";
    for (size_t i = 0; i < all.size(); ++i) {
      const SurfaceEntry& e = all[i];
      switch (e.kind) {
        case Kind::Open:
          Open(e.path);
          break;
        case Kind::Class:
          // Class returns the index of the last entry it used and the loop's ++i steps past it.
          // For a class at 4 with members 5 to 7 it returns 7, and the loop goes on at 8.
          i = Class(all, i);
          break;
        case Kind::Delegate:
          m_out << "\n";
          WriteDelegateCtor(m_out, e);
          break;
        case Kind::Preload:
          m_out << "\n-- preload " << e.path << ": opened by require(\"" << e.path
                << "\") or when a script first receives one\n";
          break;
        case Kind::EmptySlot:
          m_out << "-- slot " << Join(e.path, e.name) << " (empty)\n";
          break;
        case Kind::Function:
          m_out << "\n";
          WriteFunction(m_out, e.path, e.name, e.forms);
          break;
        // Close entries leave no text, and member kinds that make sense only inside a class block
        // are passed over here.
        default:
          break;
      }
    }
  }

 private:
  void Open(const std::string& path) {
    // A second "path = {}" would replace the table and lose the members written before it, so a
    // known path gets just a comment. Class paths are in m_tables as well, which covers a reopened
    // class. The empty path is the global level and needs no table.
    if (path.empty() || !m_tables.insert(path).second) {
      if (!path.empty()) m_out << "\n-- reopened " << path << "\n";
      return;
    }
    m_out << "\n" << path << " = {}\n";
  }

  // Names the nearest ancestor that has a class in this state. Unbound ancestors are skipped,
  // since scripts have no table for them; an empty result means no base is written.
  std::string BaseOf(const TypeInfo& t) const {
    for (const TypeInfo* b = t.Base(); b; b = b->Base())
      if (const ClassRecord* r = m_sd.Bound(*b)) return r->path;
    return {};
  }

  // Writes the class at index at together with the run of member entries directly after it. The
  // run is read twice: @field lines must follow @class before the table is assigned, while
  // functions can be written only once the table exists.
  size_t Class(const std::vector<SurfaceEntry>& all, size_t at) {
    const SurfaceEntry& c = all[at];
    size_t end = at + 1;
    while (end < all.size() && IsMember(all[end], c.path)) ++end;
    bool isEnum = c.type && c.type->Kind() == TypeKind::Enum;
    m_out << "\n";
    // Enumerations are written as one table literal, so the values go inside the braces and the
    // other member kinds are left out.
    if (isEnum) {
      m_out << "---@enum " << c.path << "\n" << c.path << " = {\n";
      for (size_t i = at + 1; i < end; ++i)
        if (all[i].kind == Kind::EnumValue)
          m_out << "  " << all[i].name << " = " << Number(all[i].value) << ",\n";
      m_out << "}\n";
      m_tables.insert(c.path);
      return end - 1;
    }
    m_out << "---@class " << c.path;
    std::string base = c.type ? BaseOf(*c.type) : "";
    if (!base.empty()) m_out << " : " << base;
    m_out << "\n";
    for (size_t i = at + 1; i < end; ++i) {
      const SurfaceEntry& v = all[i];
      if (v.kind == Kind::Variable) {
        m_out << "---@field " << v.name << " " << TypeName(v.type);
        std::string marks;
        if (v.readOnly) marks += " read-only";
        if (v.isStatic) marks += " static";
        // Each mark starts with a space and substr(1) drops the first one: a read-only static
        // field ends in "@read-only static".
        if (!marks.empty()) m_out << " @" << marks.substr(1);
        m_out << "\n";
      } else if (v.kind == Kind::Constant) {
        m_out << "---@field " << v.name << " number @constant " << Number(v.value) << "\n";
      }
    }
    m_out << c.path << " = {}\n";
    m_tables.insert(c.path);
    for (size_t i = at + 1; i < end; ++i) {
      const SurfaceEntry& m = all[i];
      if (m.kind == Kind::Function || m.kind == Kind::Ctor) {
        m_out << "\n";
        WriteFunction(m_out, c.path, m.name, m.forms);
      } else if (m.kind == Kind::Meta) {
        m_out << "-- operator " << m.name << "\n";
      } else if (m.kind == Kind::Delegate) {
        m_out << "\n";
        WriteDelegateCtor(m_out, m);
      }
    }
    return end - 1;
  }

  const StateData& m_sd;
  std::ostream& m_out;
  std::set<std::string> m_tables;
};

// Deriving from Descriptor lets StateData::Keep own the entries, so they are freed with the state
// data.
struct SurfaceRecord : Descriptor {
  std::vector<SurfaceEntry> entries;
};

// The registry key of a state's record: the address of this object.
const char kSurfaceKey = 0;

}  // namespace

std::vector<SurfaceEntry>& SurfaceOf(lua_State* L) {
  // An address is a key that no string or number in the registry can collide with. The const_cast
  // is there only because the Lua call takes a plain void pointer; the byte is never written.
  lua_pushlightuserdata(L, const_cast<char*>(&kSurfaceKey));
  lua_rawget(L, LUA_REGISTRYINDEX);
  auto* rec = static_cast<SurfaceRecord*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  // A missing key reads as nil, for which lua_touserdata gives null, so the first call creates the
  // record. The registry stores it as light userdata, which Lua does not collect; ownership stays
  // with Keep.
  if (!rec) {
    rec = StateData::Of(L).Keep(std::make_unique<SurfaceRecord>());
    lua_pushlightuserdata(L, const_cast<char*>(&kSurfaceKey));
    lua_pushlightuserdata(L, rec);
    lua_rawset(L, LUA_REGISTRYINDEX);
  }
  return rec->entries;
}

void WriteSurface(lua_State* L, std::ostream& out) {
  StateData& sd = StateData::Of(L);
  // The types are copied out before anything is opened, because opening a preload appends entries
  // to the same vector and could invalidate an iterator over it.
  std::vector<const TypeInfo*> preloads;
  for (const SurfaceEntry& e : SurfaceOf(L))
    if (e.kind == Kind::Preload && e.type) preloads.push_back(e.type);
  for (const TypeInfo* t : preloads) sd.OpenPreload(L, *t);
  // The entries are fetched only now, so the pass includes what the preloads added.
  Writer(sd, out).Run(SurfaceOf(L));
}

}  // namespace host::lua
