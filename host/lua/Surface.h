// What a registration put into a state, entry by entry in registration order: enough to write
// the script surface as an annotation file that Lua editors read for completion.
#pragma once

#include <lua.hpp>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace host::lua {

class TypeInfo;

// One callable form. params counts the object first for instance forms; a null type is a value
// the runtime takes as it comes.
struct SurfaceForm {
  std::vector<const TypeInfo*> params;
  const TypeInfo* result = nullptr;
  bool instance = false;
  bool variadic = false;
};

struct SurfaceEntry {
  enum class Kind {
    Open,       // a module (or reopened class table) opened; path is its full path
    Close,      // it closed again
    Class,      // a class table declared: path, type
    Function,   // path.name with its forms (a static function has no instance form)
    Ctor,       // path.New with its forms
    Meta,       // an operator or text conversion of the class at path
    Variable,   // path.name of type, readOnly and isStatic marked
    Constant,   // path.name = value
    EnumValue,  // path.name = value of the enumeration at path
    Delegate,   // a delegate constructor path.name
    Preload,    // a lazily opened class: path is its full name, type its type
    EmptySlot,  // a place of the fixed order with nothing registered yet: path.name
  };
  SurfaceEntry() = default;
  SurfaceEntry(Kind k, std::string p, std::string n = {})
      : kind(k), path(std::move(p)), name(std::move(n)) {}

  Kind kind = Kind::Open;
  std::string path;
  std::string name;
  const TypeInfo* type = nullptr;
  std::vector<SurfaceForm> forms;
  bool readOnly = false;
  bool isStatic = false;
  double value = 0;
};

// The entries recorded in a state made by the runtime, in order (preloads appended when they
// open); they live as long as the state.
std::vector<SurfaceEntry>& SurfaceOf(lua_State* L);

// Opens every preload not yet opened (so their classes are described too), then writes the
// state's recorded surface as Lua annotations.
void WriteSurface(lua_State* L, std::ostream& out);

}  // namespace host::lua
