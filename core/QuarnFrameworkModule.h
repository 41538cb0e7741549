// Base of every framework module: a priority and a per-frame update.
#pragma once

namespace QuarnFramework {

class QuarnFrameworkModule {
 public:
  virtual ~QuarnFrameworkModule() = default;
  // Higher priorities update first.
  virtual int Priority() const { return 0; }
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
};

}  // namespace QuarnFramework
