// Deferred Awake/OnEnable for trees built in one go (scene loads, clones).
#include <memory>
#include <vector>

#include "host/object/GameObject.h"

namespace host {

namespace {
int g_depth = 0;
std::vector<std::shared_ptr<Component>> g_queue;
}  // namespace

LifecycleBatch::LifecycleBatch() {
  ++g_depth;
}

LifecycleBatch::~LifecycleBatch() {
  if (--g_depth > 0) return;
  // Hooks may build more objects; those queue again only inside a batch of their own.
  while (!g_queue.empty()) {
    std::vector<std::shared_ptr<Component>> batch;
    batch.swap(g_queue);
    for (const auto& c : batch) c->m_batched = false;
    for (const auto& c : batch) c->Activate();
  }
}

bool LifecycleBatch::IsOpen() {
  return g_depth > 0;
}

void LifecycleBatch::Enqueue(Component* c) {
  c->m_batched = true;
  g_queue.push_back(c->SharedAs<Component>());
}

}  // namespace host
