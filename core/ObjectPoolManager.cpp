// The object-pool module.
#include "core/ObjectPoolManager.h"

#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework::ObjectPool {

// Keeps pools in the order they were added and passes updates, shutdown and release requests to
// each in that order. Names are unique because adding first looks the name up.
void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
  for (auto& pool : m_ObjectPools) pool->Update(elapseSeconds, realElapseSeconds);
}

void ObjectPoolManager::Shutdown() {
  // Every pool is shut down before the list drops any of them.
  for (auto& pool : m_ObjectPools) pool->Shutdown();
  m_ObjectPools.clear();
}

void ObjectPoolManager::AddObjectPool(std::shared_ptr<ObjectPoolBase> pool) {
  if (!pool) throw QuarnFrameworkException("Object pool is invalid.");
  if (GetObjectPool(pool->Name()))
    throw QuarnFrameworkException(
        Utility::Text::Format("Already exist object pool '{0}'.", pool->Name()));
  m_ObjectPools.push_back(std::move(pool));
}

std::shared_ptr<ObjectPoolBase> ObjectPoolManager::GetObjectPool(const std::string& name) const {
  for (const auto& pool : m_ObjectPools)
    if (pool->Name() == name) return pool;
  // Null means no such name; AddObjectPool relies on this to accept a new pool.
  return nullptr;
}

void ObjectPoolManager::ReleaseAllUnused() {
  for (auto& pool : m_ObjectPools) pool->ReleaseAllUnused();
}

}  // namespace QuarnFramework::ObjectPool
