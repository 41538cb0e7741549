// The runtime's hook points for script-side patches of native members. This runtime compiles
// no hook points in and accepts no patches, so a game never runs code fetched from outside in
// place of a native member; the station answers the scripts that ask what is patched.
#pragma once

#include <cstddef>
#include <string_view>

namespace host::lua {

// How a patch would join the member it hooks.
enum class InjectionKind { None = 0, Before = 1, After = 2, Replace = 3 };

class InjectionStation {
 public:
  static bool IsInjected(std::string_view member) { return KindOf(member) != InjectionKind::None; }
  static InjectionKind KindOf(std::string_view member);
  static size_t InjectedCount() { return 0; }
};

}  // namespace host::lua
