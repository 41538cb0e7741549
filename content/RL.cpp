// The active resource loader and its replacement.
#include "content/RL.h"

#include "content/ABM.h"
#include "content/RM.h"

void RL::start(int m) {
  // The old loader stays reachable until its stop has run, so a stop that logs or unloads
  // still sees a consistent holder.
  if (_instance) _instance->stop();
  _instance.reset();
  Mode mode = m == 1 ? Mode::RM : Mode::ABM;
  if (s_factory)
    _instance = s_factory(mode);
  else if (mode == Mode::RM)
    _instance = std::make_shared<RM>();
  else
    _instance = std::make_shared<ABM>();
}
