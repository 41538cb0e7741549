// The resource loader interface and the static holder of the one active loader.
#pragma once

#include <functional>
#include <memory>

class IRL {
 public:
  using init_cb_t = std::function<void()>;

  virtual ~IRL() = default;
  // Builds what the loader needs; cb runs once when it is ready.
  virtual void start(init_cb_t cb) = 0;
  // Releases what the loader holds.
  virtual void stop() = 0;
  // Per-frame step: delivers what is due.
  virtual void update() = 0;
};

class RL {
 public:
  enum class Mode { RM = 1, ABM = 2 };
  // Makes the loader of one mode; the content layer installs the bundle and scene loaders.
  using Factory = std::function<std::shared_ptr<IRL>(Mode)>;

  // The active loader; null before the first start.
  static IRL* Instance() { return _instance.get(); }
  // Stops the active loader, then installs a new one: RM for 1, ABM for any other value.
  // The new loader's own start is not called here.
  static void start(int m);
  static void SetFactory(Factory factory) { s_factory = std::move(factory); }

 private:
  static inline std::shared_ptr<IRL> _instance;
  static inline Factory s_factory;
};
