// Scenes and their root objects.
#include "host/object/Scene.h"

#include <algorithm>

#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace host {

// Keeps a scene's root objects in order, together with each root's m_scene back pointer. AddRoot
// and RemoveRoot change the list and the pointer together, and MoveRoot uses both to transfer a
// root between scenes.
Scene::Scene(std::string name, int buildIndex, std::string path, int handle)
    : m_name(std::move(name)),
      m_path(std::move(path)),
      m_buildIndex(buildIndex),
      m_handle(handle) {}

Scene::~Scene() {
  // Roots are shared and may outlive the scene, so their back pointers must not dangle.
  for (auto& r : m_roots)
    if (r->m_scene == this) r->m_scene = nullptr;
}

bool Scene::MoveRoot(const std::shared_ptr<GameObject>& go) {
  if (Object::IsNull(go) || go->TransformPtr()->ParentPtr() != nullptr) return false;
  if (go->m_scene == this) return true;
  // go may refer to an element of the old scene's own list, which RemoveRoot moves from; the copy
  // survives that.
  auto keep = go;
  if (go->m_scene) go->m_scene->RemoveRoot(go.get());
  AddRoot(std::move(keep));
  return true;
}

void Scene::AddRoot(std::shared_ptr<GameObject> go, int index) {
  go->m_scene = this;
  // With three roots, index 1 inserts before the second, while -1 or 3 appends.
  if (index < 0 || index >= static_cast<int>(m_roots.size()))
    m_roots.push_back(std::move(go));
  else
    m_roots.insert(m_roots.begin() + index, std::move(go));
}

std::shared_ptr<GameObject> Scene::RemoveRoot(GameObject* go) {
  auto it =
      std::find_if(m_roots.begin(), m_roots.end(), [go](const auto& p) { return p.get() == go; });
  if (it == m_roots.end()) return nullptr;
  auto keep = std::move(*it);
  m_roots.erase(it);
  go->m_scene = nullptr;
  return keep;
}

int Scene::RootIndex(const GameObject* go) const {
  for (size_t i = 0; i < m_roots.size(); ++i)
    if (m_roots[i].get() == go) return static_cast<int>(i);
  return -1;
}

}  // namespace host
