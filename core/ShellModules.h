// Modules whose insides the game does not use yet: each keeps its priority and grows with the
// code that needs it.
#pragma once

#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework {

namespace DataNode {
// Gives several framework modules a concrete class and an interface before they have any work to
// do. Each pair follows one pattern: an abstract interface with a virtual destructor, and a final
// manager that also derives from the module base and has empty Update and Shutdown bodies. The
// debugger and scene managers set their own priority, and the debugger alone holds state.
class IDataNodeManager {
 public:
  using InterfaceType = IDataNodeManager;
  virtual ~IDataNodeManager() = default;
};
class DataNodeManager final : public QuarnFrameworkModule, public IDataNodeManager {
 public:
  void Update(float, float) override {}
  void Shutdown() override {}
};
}  // namespace DataNode

namespace Entity {
class IEntityManager {
 public:
  using InterfaceType = IEntityManager;
  virtual ~IEntityManager() = default;
};
class EntityManager final : public QuarnFrameworkModule, public IEntityManager {
 public:
  void Update(float, float) override {}
  void Shutdown() override {}
};
}  // namespace Entity

namespace Debugger {
class IDebuggerManager {
 public:
  using InterfaceType = IDebuggerManager;
  virtual ~IDebuggerManager() = default;
  // Reports the value last given to SetActiveWindow, or false before the first call.
  virtual bool ActiveWindow() const = 0;
  virtual void SetActiveWindow(bool active) = 0;
};
class DebuggerManager final : public QuarnFrameworkModule, public IDebuggerManager {
 public:
  // Overrides the base priority, as the scene manager does; the other managers here leave it to
  // the base class.
  int Priority() const override { return -1; }
  void Update(float, float) override {}
  // Leaves the window flag as it was, so the flag outlives a shutdown of the same object.
  void Shutdown() override {}
  bool ActiveWindow() const override { return m_ActiveWindow; }
  void SetActiveWindow(bool active) override { m_ActiveWindow = active; }

 private:
  bool m_ActiveWindow = false;
};
}  // namespace Debugger

namespace Scene {
class ISceneManager {
 public:
  using InterfaceType = ISceneManager;
  virtual ~ISceneManager() = default;
};
class SceneManager final : public QuarnFrameworkModule, public ISceneManager {
 public:
  int Priority() const override { return 60; }
  void Update(float, float) override {}
  void Shutdown() override {}
};
}  // namespace Scene

namespace UI {
class IUIManager {
 public:
  using InterfaceType = IUIManager;
  virtual ~IUIManager() = default;
};
class UIManager final : public QuarnFrameworkModule, public IUIManager {
 public:
  void Update(float, float) override {}
  void Shutdown() override {}
};
}  // namespace UI

}  // namespace QuarnFramework
