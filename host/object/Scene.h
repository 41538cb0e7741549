// A loaded scene: a name, a build index and the root objects that live in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace host {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, std::string path, int handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& GetName() const { return m_name; }
  const std::string& GetPath() const { return m_path; }
  // -1 for scenes that are not part of the build (made at run time, kept-across-loads).
  int GetBuildIndex() const { return m_buildIndex; }
  // Unique per scene for the engine's lifetime.
  int GetHandle() const { return m_handle; }
  bool IsLoaded() const { return m_loaded; }
  int RootCount() const { return static_cast<int>(m_roots.size()); }
  const std::vector<std::shared_ptr<GameObject>>& GetRootGameObjects() const { return m_roots; }

  // Makes a root object of another scene (or of none) a root of this one; children move with
  // their root. Refused for child objects and destroyed ones.
  bool MoveRoot(const std::shared_ptr<GameObject>& go);

 private:
  friend class Engine;
  friend class Transform;
  friend class GameObject;

  void AddRoot(std::shared_ptr<GameObject> go, int index = -1);
  std::shared_ptr<GameObject> RemoveRoot(GameObject* go);
  int RootIndex(const GameObject* go) const;

  std::string m_name;
  std::string m_path;
  int m_buildIndex;
  int m_handle;
  bool m_loaded = true;
  std::vector<std::shared_ptr<GameObject>> m_roots;
};

using ScenePtr = std::shared_ptr<Scene>;

}  // namespace host
