#include "host/object/Object.h"

#include <atomic>

namespace host {

namespace {
std::atomic<int64_t> g_nextInstanceId{1};
}

Object::Object() : m_instanceId(g_nextInstanceId.fetch_add(1)) {}
Object::Object(std::string name) : m_name(std::move(name)), m_instanceId(g_nextInstanceId.fetch_add(1)) {}
Object::~Object() = default;

void Object::MarkDestroyed() {
  if (m_destroyed) return;
  m_destroyed = true;
  OnMarkDestroyed();
}

}  // namespace host
