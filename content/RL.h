// The static holder of the one active resource loader.
#pragma once

#include <functional>
#include <memory>

#include "content/IRL.h"

class RL {
 public:
  enum class Mode { RM = 1, ABM = 2 };
  // Replaces the loaders RL.start makes (tests of callers use their own loader).
  using Factory = std::function<std::shared_ptr<IRL>(Mode)>;

  // The active loader; null before the first start.
  static IRL* Instance() { return _instance.get(); }
  static std::shared_ptr<IRL> SharedInstance() { return _instance; }
  // Stops the active loader, then installs a new one: RM for 1, ABM for any other value.
  // The new loader's own start is not called here.
  static void start(int m);
  static void start(Mode m) { start(static_cast<int>(m)); }
  static void SetFactory(Factory factory) { s_factory = std::move(factory); }

 private:
  static inline std::shared_ptr<IRL> _instance;
  static inline Factory s_factory;
};
