// The native battle simulator's entry points, bound by name on their first call.
#pragma once

#include <cstdint>
#include <string>

#include "host/battlelib/BattleAbi.h"
#include "host/lua/Values.h"

namespace battle {

class bdll {
 public:
  static inline const std::string DLLNAME = "battle";
  using revent = ::revent;
  using log_cb_t = ::log_cb_t;

  // Starts a battle from its input blob; the log callback is passed only while the running root
  // object's battle log switch is on. 0 when the simulator cannot start it.
  static intptr_t start(const host::lua::Bytes& input);
  // Starts the replay of a stored report.
  static intptr_t rewind(const host::lua::Bytes& report);

  // Each throws host::battlelib::NotSupported naming the method when the module lacks the entry.
  static intptr_t csstart(const uint8_t* input, int32_t size, log_cb_t cb);
  static intptr_t csrewind(const uint8_t* report, int32_t size);
  static void stop(intptr_t g);
  static int32_t step(intptr_t g, revent* ev);
  static int32_t report(intptr_t g, revent* ev);
  static int32_t operation(intptr_t g, revent* ev);
  static int32_t setskill(intptr_t g, int32_t skill);
  static int32_t setmanual(intptr_t g, int32_t team0, int32_t team1);
  static int32_t groundinfo(intptr_t g, revent* ev);

  // The simulator's log lines, written at info level.
  static void log(const char* text, int32_t size);
};

}  // namespace battle
