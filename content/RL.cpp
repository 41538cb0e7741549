// The active resource loader.
#include "content/RL.h"

#include "host/system/Log.h"

void RL::start(int m) {
  if (_instance) _instance->stop();
  _instance.reset();
  Mode mode = m == 1 ? Mode::RM : Mode::ABM;
  if (s_factory) _instance = s_factory(mode);
  if (!_instance)
    host::Log::Warning(std::string("RL.start: no loader is available for mode ") +
                       (mode == Mode::RM ? "RM" : "ABM"));
}
