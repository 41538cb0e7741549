// Full type names from the compiler's type information.
#include "core/Type.h"

#include <cxxabi.h>

#include <cstdlib>

namespace QuarnFramework {

// Turns the compiler's type name into dotted text and splits that text into namespace and short
// name. FullTypeNameOf replaces each "::" with a dot, and the Type constructor relies on those
// dots to find the last segment.
std::string FullTypeNameOf(const std::type_info& info) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  // If demangling fails, the raw name is used instead.
  std::string name = status == 0 && demangled ? demangled : info.name();
  // __cxa_demangle allocates with malloc, so the caller must free the result; free accepts null.
  std::free(demangled);
  std::string dotted;
  dotted.reserve(name.size());
  for (size_t i = 0; i < name.size(); ++i) {
    if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
      dotted += '.';
      ++i;
    } else {
      dotted += name[i];
    }
  }
  return dotted;
}

Type::Type(std::type_index id, std::string fullName, bool isInterface, bool isAbstract,
           bool isClass, Factory factory, Caster caster)
    : m_id(id),
      m_fullName(std::move(fullName)),
      m_isInterface(isInterface),
      m_isAbstract(isAbstract),
      m_isClass(isClass),
      m_factory(std::move(factory)),
      m_caster(caster) {
  // Template arguments may hold dots of their own; the last segment ends before the first '<'.
  size_t end = m_fullName.find('<');
  // For "A.B<C.D>" the search runs backwards from '<' at 3 and finds the dot at 1, giving name
  // "B<C.D>" and namespace "A".
  size_t dot = m_fullName.rfind('.', end == std::string::npos ? std::string::npos : end);
  if (dot == std::string::npos) {
    m_name = m_fullName;
  } else {
    m_name = m_fullName.substr(dot + 1);
    m_namespace = m_fullName.substr(0, dot);
  }
}

}  // namespace QuarnFramework
