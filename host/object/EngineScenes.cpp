// The engine's scene list and destroy requests.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "host/object/DestroyQueue.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/system/Log.h"

namespace host {

// Keeps the list of loaded scenes and the active one, and hands destroy requests on with the time
// they fall due. A scene enters the list in CreateScene and leaves it in UnloadScene, and lookups
// by name or build index walk it in creation order, so the oldest match wins when values repeat.
// New objects without a scene of their own go to the active scene, which is created when there is
// none.
ScenePtr Engine::CreateScene(std::string name, int buildIndex, std::string path) {
  auto scene =
      std::make_shared<Scene>(std::move(name), buildIndex, std::move(path), m_nextSceneHandle++);
  m_scenes.push_back(scene);
  if (!m_activeScene) m_activeScene = scene;
  return scene;
}

bool Engine::SetActiveScene(const ScenePtr& scene) {
  // The list is searched as well as the flag, so the kept-across-loads scene, which is not in it,
  // is refused whatever its flag says.
  if (!scene || !scene->IsLoaded() ||
      std::find(m_scenes.begin(), m_scenes.end(), scene) == m_scenes.end()) {
    Log::Error(fmt::format("SetActiveScene: scene '{}' is not loaded.",
                           scene ? scene->GetName() : "(null)"));
    return false;
  }
  m_activeScene = scene;
  return true;
}

ScenePtr Engine::GetSceneByName(std::string_view name) const {
  for (const auto& s : m_scenes)
    if (s->GetName() == name) return s;
  return nullptr;
}

ScenePtr Engine::GetSceneByBuildIndex(int buildIndex) const {
  for (const auto& s : m_scenes)
    if (s->GetBuildIndex() == buildIndex) return s;
  return nullptr;
}

ScenePtr Engine::GetSceneAt(int index) const {
  if (index < 0 || index >= static_cast<int>(m_scenes.size())) return nullptr;
  return m_scenes[static_cast<size_t>(index)];
}

void Engine::UnloadScene(const ScenePtr& scene) {
  auto it = std::find(m_scenes.begin(), m_scenes.end(), scene);
  if (!scene || it == m_scenes.end()) {
    Log::Warning(
        fmt::format("UnloadScene: scene '{}' is not loaded.", scene ? scene->GetName() : "(null)"));
    return;
  }
  // A copy, because GameObject::DestroyNow takes a root out of the scene's own list through
  // RemoveRoot.
  std::vector<std::shared_ptr<GameObject>> roots = scene->GetRootGameObjects();
  for (const auto& r : roots) {
    KeepUntilFrameEnd(r);
    DestroyQueue::DestroyObject(*r);
  }
  // Hooks of the destroyed objects may have created new roots in the scene; they go too.
  scene->m_roots.clear();
  scene->m_loaded = false;
  // Searched again: a hook run by the destroys may have created a scene, and growing the list can
  // invalidate the earlier iterator.
  m_scenes.erase(std::find(m_scenes.begin(), m_scenes.end(), scene));
  if (m_activeScene == scene) m_activeScene = m_scenes.empty() ? nullptr : m_scenes.front();
}

Scene* Engine::DefaultSceneForNewObjects() {
  if (!m_activeScene) CreateScene("Untitled");
  return m_activeScene.get();
}

void Engine::Destroy(const ObjectPtr& object, float delaySeconds) {
  if (Object::IsNull(object)) return;
  // Negative, NaN and infinite delays count as 0. At m_time 12.5 a delay of 2 falls due at 14.5,
  // and a delay of -1 at 12.5.
  const double delay = std::isfinite(delaySeconds) && delaySeconds > 0 ? delaySeconds : 0.0;
  m_destroys->Add(object, m_time + delay);
}

void Engine::KeepUntilFrameEnd(ObjectPtr object) {
  // Outside a frame nothing of the object can be running below us.
  if (m_inFrame && object) m_graveyard.push_back(std::move(object));
}

}  // namespace host
