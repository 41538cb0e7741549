// Reference pool: idle instances by class full name.
#include "core/ReferencePool.h"

#include <deque>
#include <map>
#include <mutex>
#include <typeindex>

#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework {

namespace {

// Stores idle objects in one queue per class name and hands them out again, oldest first. Acquire
// takes from the queue or creates a new object; Release resets an object and puts it at the back.
// One mutex guards all queues. Objects in use are not tracked, so the counts cover idle ones only.
std::mutex s_mutex;
std::map<std::string, std::deque<std::shared_ptr<IReference>>> s_ReferenceCollections;

// Runs before the lock is taken, as it reads only the type.
void Check(const Type* referenceType) {
  if (referenceType == nullptr) throw QuarnFrameworkException("Reference type is invalid.");
  if (!referenceType->IsClass() || referenceType->IsAbstract())
    throw QuarnFrameworkException("Reference type is not a non-abstract class type.");
  if (!referenceType->Is<IReference>() || !referenceType->CanCreate())
    throw QuarnFrameworkException(
        Utility::Text::Format("Reference type '{0}' is invalid.", referenceType->FullName()));
}

// Callers invoke this without holding the mutex, which is not recursive, so a constructor may
// itself use the pool.
std::shared_ptr<IReference> Create(const Type& referenceType) {
  auto reference = referenceType.CreateInstance<IReference>();
  if (!reference)
    throw QuarnFrameworkException(
        Utility::Text::Format("Reference type '{0}' is invalid.", referenceType.FullName()));
  return reference;
}

}  // namespace

std::shared_ptr<IReference> ReferencePool::Acquire(const Type* referenceType) {
  Check(referenceType);
  {
    std::lock_guard lock(s_mutex);
    auto it = s_ReferenceCollections.find(referenceType->FullName());
    // A queue can exist and be empty, after its last object was taken or after Clear, so both
    // conditions are needed.
    if (it != s_ReferenceCollections.end() && !it->second.empty()) {
      auto reference = std::move(it->second.front());
      it->second.pop_front();
      return reference;
    }
  }
  return Create(*referenceType);
}

void ReferencePool::Release(const Type* referenceType, std::shared_ptr<IReference> reference) {
  if (!reference) throw QuarnFrameworkException("Reference is invalid.");
  Check(referenceType);
  const IReference& object = *reference;
  // The exact class is required: an object of a derived class is refused, as it would otherwise be
  // handed out under the wrong name.
  if (std::type_index(typeid(object)) != referenceType->Id())
    throw QuarnFrameworkException(
        Utility::Text::Format("Reference type '{0}' not equals to reference's type '{1}'.",
                              referenceType->FullName(), FullTypeNameOf(typeid(object))));
  // Reset before queueing, so another thread cannot acquire the object half cleared, and outside
  // the lock, so Clear may use the pool. The caller must give up its own copies of the pointer.
  reference->Clear();
  std::lock_guard lock(s_mutex);
  s_ReferenceCollections[referenceType->FullName()].push_back(std::move(reference));
}

void ReferencePool::Add(const Type* referenceType, int count) {
  Check(referenceType);
  // Built aside first: if creating one object throws, the pool is unchanged. A count of zero or
  // less adds none.
  std::deque<std::shared_ptr<IReference>> created;
  for (int i = 0; i < count; ++i) created.push_back(Create(*referenceType));
  std::lock_guard lock(s_mutex);
  auto& queue = s_ReferenceCollections[referenceType->FullName()];
  for (auto& reference : created) queue.push_back(std::move(reference));
}

void ReferencePool::Remove(const Type* referenceType, int count) {
  Check(referenceType);
  std::lock_guard lock(s_mutex);
  auto it = s_ReferenceCollections.find(referenceType->FullName());
  if (it == s_ReferenceCollections.end()) return;
  // Stops early when the queue runs out: with 3 idle, a count of 5 removes 3.
  for (int i = 0; i < count && !it->second.empty(); ++i) it->second.pop_front();
}

void ReferencePool::Clear(const Type* referenceType) {
  Check(referenceType);
  std::lock_guard lock(s_mutex);
  auto it = s_ReferenceCollections.find(referenceType->FullName());
  // Empties the queue but keeps its map entry, whereas ClearAll drops the entries as well.
  if (it != s_ReferenceCollections.end()) it->second.clear();
}

void ReferencePool::ClearAll() {
  std::lock_guard lock(s_mutex);
  s_ReferenceCollections.clear();
}

int ReferencePool::Count() {
  std::lock_guard lock(s_mutex);
  size_t total = 0;
  for (const auto& [name, queue] : s_ReferenceCollections) total += queue.size();
  return static_cast<int>(total);
}

int ReferencePool::Count(const Type* referenceType) {
  Check(referenceType);
  std::lock_guard lock(s_mutex);
  auto it = s_ReferenceCollections.find(referenceType->FullName());
  // A class that was never pooled has no entry and counts as 0; find avoids creating one.
  return it == s_ReferenceCollections.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace QuarnFramework
