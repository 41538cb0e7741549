// Engine-object identity and the static destroy entry points.
#include "host/object/Object.h"

#include <atomic>
#include <typeindex>
#include <unordered_map>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"

namespace host {

namespace {
std::atomic<int64_t> g_nextInstanceId{1};

// Filled by declarations during static initialisation, before main; read afterwards.
std::unordered_map<std::type_index, ClassDecl>& ClassDecls() {
  static auto* decls = new std::unordered_map<std::type_index, ClassDecl>;  // outlives teardown
  return *decls;
}
}  // namespace

void detail::AddClassDecl(const ClassDecl& decl) {
  ClassDecls().emplace(std::type_index(*decl.cpp), decl);
}

const ClassDecl* detail::FindClassDecl(const std::type_info& cpp) {
  auto& decls = ClassDecls();
  auto it = decls.find(std::type_index(cpp));
  return it == decls.end() ? nullptr : &it->second;
}

std::vector<const ClassDecl*> detail::AllClassDecls() {
  std::vector<const ClassDecl*> out;
  for (const auto& [cpp, decl] : ClassDecls()) out.push_back(&decl);
  return out;
}

Object::Object() : m_instanceId(g_nextInstanceId.fetch_add(1)) {}
Object::Object(std::string name)
    : m_name(std::move(name)), m_instanceId(g_nextInstanceId.fetch_add(1)) {}
Object::~Object() = default;

void Object::MarkDestroyed() {
  if (m_destroyed) return;
  m_destroyed = true;
  OnMarkDestroyed();
}

void Object::Destroy(const std::shared_ptr<Object>& o, float delaySeconds) {
  if (IsNull(o)) return;
  if (Engine* e = Engine::Current()) {
    e->Destroy(o, delaySeconds);
    return;
  }
  o->DestroyNow();
}

void Object::DestroyImmediate(const std::shared_ptr<Object>& o) {
  if (IsNull(o)) return;
  // Keep the object (and what it owns) allocated until the frame ends, so code of the object
  // that is running right now can finish.
  if (Engine* e = Engine::Current()) e->KeepUntilFrameEnd(o);
  o->DestroyNow();
}

void Object::DontDestroyOnLoad(const std::shared_ptr<Object>& o) {
  if (IsNull(o)) return;
  Engine* e = Engine::Current();
  if (!e) return;
  GameObject* go = dynamic_cast<GameObject*>(o.get());
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(o.get())) go = c->GameObjectPtr();
  }
  if (!go) {
    Log::Warning("DontDestroyOnLoad only works for scene objects and their components.");
    return;
  }
  if (go->TransformPtr()->ParentPtr() != nullptr) {
    Log::Warning("DontDestroyOnLoad only works for root objects or components on root objects.");
    return;
  }
  e->DontDestroyOnLoadScene()->MoveRoot(go->SharedAs<GameObject>());
}

}  // namespace host
