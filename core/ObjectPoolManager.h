// The object-pool module: named pools of reusable objects, released on demand.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/QuarnFrameworkModule.h"

namespace QuarnFramework::ObjectPool {

class ObjectPoolBase {
 public:
  virtual ~ObjectPoolBase() = default;
  virtual const std::string& Name() const = 0;
  virtual int Count() const = 0;
  // Releases the pooled objects that nothing uses.
  virtual void ReleaseAllUnused() = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
};

class IObjectPoolManager {
 public:
  using InterfaceType = IObjectPoolManager;
  virtual ~IObjectPoolManager() = default;
  virtual int Count() const = 0;
  virtual void AddObjectPool(std::shared_ptr<ObjectPoolBase> pool) = 0;
  virtual std::shared_ptr<ObjectPoolBase> GetObjectPool(const std::string& name) const = 0;
  virtual void ReleaseAllUnused() = 0;
};

class ObjectPoolManager final : public QuarnFrameworkModule, public IObjectPoolManager {
 public:
  int Priority() const override { return 90; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int Count() const override { return static_cast<int>(m_ObjectPools.size()); }
  // A second pool of one name raises "Already exist object pool '{0}'.".
  void AddObjectPool(std::shared_ptr<ObjectPoolBase> pool) override;
  std::shared_ptr<ObjectPoolBase> GetObjectPool(const std::string& name) const override;
  void ReleaseAllUnused() override;

 private:
  std::vector<std::shared_ptr<ObjectPoolBase>> m_ObjectPools;
};

}  // namespace QuarnFramework::ObjectPool
