// Scene loading: the packaged scene list and bundle scenes, loaded single or additive, sync or
// async, into the running engine's loaded-scene list.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/object/Scene.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/SceneList.h"

namespace host {

class Engine;

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneLoadOperation : public AsyncOperation {
 public:
  // Null until done, and when the load failed (see GetError).
  const ScenePtr& GetScene() const { return m_scene; }
  const std::string& GetError() const { return m_error; }

 protected:
  bool Step() override;

 private:
  friend class SceneManager;
  std::string m_target;
  int m_buildIndex = -1;
  LoadSceneMode m_mode = LoadSceneMode::Single;
  int m_stage = 0;
  std::string m_text, m_label, m_name, m_path;
  ScenePtr m_scene;
  std::string m_error;
};

class SceneUnloadOperation : public AsyncOperation {
 protected:
  bool Step() override;

 private:
  friend class SceneManager;
  std::weak_ptr<Scene> m_scene;
};

class SceneManager {
 public:
  // Reads a scene's description text; false with a one-line reason.
  using TextSource = std::function<bool(std::string& text, std::string& error)>;

  // The scene list of the packaged data folder (scene 0 first).
  static void SetSceneList(SceneList list);
  static const SceneList& GetSceneList();
  static int SceneCountInBuildSettings();

  // Scenes of an opened bundle, loadable by name or by path with or without its extension
  // while the bundle is open; `owner` groups them for removal.
  static void AddBundleScene(int64_t owner, const std::string& name, const std::string& path,
                             TextSource source);
  static void RemoveBundleScenes(int64_t owner);

  // Loads now. Single unloads every loaded scene first (objects kept across loads survive)
  // and makes the new scene active; Additive adds it. A scene that cannot be read or built
  // leaves everything as it was and gives null, with one error line logged or put in `error`.
  static ScenePtr LoadScene(const std::string& nameOrPath, LoadSceneMode mode,
                            std::string* error = nullptr);
  static ScenePtr LoadScene(int buildIndex, LoadSceneMode mode, std::string* error = nullptr);
  // Reads on the next frame and builds on the one after; progress 0, 0.5, then 1 when done.
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& nameOrPath,
                                                            LoadSceneMode mode);
  static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode);
  // Unloads on the next frame; null (with a warning) for a scene that is not loaded.
  static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(const std::string& name);
  static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(const ScenePtr& scene);

  static int SceneCount();
  static ScenePtr GetSceneAt(int index);
  static ScenePtr GetSceneByName(const std::string& name);
  static ScenePtr GetActiveScene();
  static bool SetActiveScene(const ScenePtr& scene);

  // Steps the main operation queue once per frame of `engine`.
  static void InstallOperationPump(Engine& engine);
  // Forgets the scene list and bundle scenes (tests).
  static void Reset();

 private:
  friend class SceneLoadOperation;
  // Finds the description: name, path and a reader. False with a reason.
  static bool Locate(const std::string& nameOrPath, int buildIndex, std::string& name,
                     std::string& path, int& index, TextSource& source, std::string& error);
  static ScenePtr Integrate(const std::string& text, const std::string& label,
                            const std::string& name, const std::string& path, int buildIndex,
                            LoadSceneMode mode, std::string& error);
};

}  // namespace host
