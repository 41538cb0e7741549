// Switch-gated battle log lines and the viewer's-side mirroring shared by the live and replay
// drivers.
#pragma once

#include <cstdint>
#include <string>

#include "battle/report/wirep.h"

namespace battlelog {

// Written only while the battle log switch is on.
void Info(const std::string& text);
void Warning(const std::string& text);

// Positions p become 5 - p for a viewer on the defending side; the set-up also swaps its sides.
void Mirror(battle::report::groundinfo& g);
void Mirror(battle::report::attack& a);
void Mirror(battle::report::over& o);

// 5 - p without overflow: a position out of range (a corrupt or hostile report) wraps around.
template <class T>
T MirrorSlot(T p) {
  return static_cast<T>(static_cast<int64_t>(5) - static_cast<int64_t>(p));
}

}  // namespace battlelog
