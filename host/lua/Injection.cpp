#include "host/lua/Injection.h"

namespace host::lua {

InjectionKind InjectionStation::KindOf(std::string_view member) {
  (void)member;  // no hook point exists, so nothing is patched
  return InjectionKind::None;
}

}  // namespace host::lua
