// Deferred and delayed destroys.
#include "host/object/DestroyQueue.h"

namespace host {

void DestroyQueue::Add(const ObjectPtr& object, double due) {
  m_entries.push_back({object, due});
}

void DestroyQueue::Run(double now) {
  // Destroy hooks may queue more destroys; those that are due go in the same pass.
  for (int pass = 0; pass < 100; ++pass) {
    std::vector<ObjectPtr> due;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
      if (it->due <= now) {
        if (auto o = it->object.lock()) due.push_back(std::move(o));
        it = m_entries.erase(it);
      } else if (it->object.expired()) {
        it = m_entries.erase(it);
      } else {
        ++it;
      }
    }
    if (due.empty()) return;
    for (const auto& o : due)
      if (!o->IsDestroyed()) o->DestroyNow();
  }
}

}  // namespace host
