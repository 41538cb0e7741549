// Trace switches that the root object and the scripts turn on and lower layers read.
#pragma once

namespace HostQuarnFramework::Runtime {

struct LogSwitches {
  // The battle simulator's own log callback (the root object's editor field "BattleLog").
  static inline bool BattleLog = false;
  // Dump the network trace once, on the next frame of the scene's sprite cache.
  static inline bool NETLog = false;
};

}  // namespace HostQuarnFramework::Runtime
