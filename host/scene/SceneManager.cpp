// Scene loading over the engine's scene container.
#include "host/scene/SceneManager.h"

#include <fstream>
#include <map>
#include <sstream>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/scene/SceneBuilder.h"
#include "host/scene/SceneDescription.h"
#include "host/system/Log.h"

namespace host {

namespace {

// Finds a scene's text in the packaged list or among the open bundles, builds its objects and puts
// them into the running engine. Immediate loads and SceneLoadOperation share one path: Locate
// picks the scene and hands back a reader, the reader gives the text, and Integrate parses it and
// builds the scene. The list and the bundle scenes sit in one process-wide State without a lock,
// while loaded scenes belong to the engine. Queued operations advance when the main queue is
// pumped, which InstallOperationPump ties to a frame phase of the engine.
struct BundleScene {
  int64_t owner;
  std::string name, path;
  SceneManager::TextSource source;
};

struct State {
  SceneList list;
  std::vector<BundleScene> bundleScenes;
};

State& S() {
  static State s;
  return s;
}

// Checks the size before reading, so an oversized file is refused without being loaded into
// memory. The error_code form of file_size turns a missing file into a reported error instead of
// an exception.
bool ReadFile(const std::filesystem::path& p, std::string& out, std::string& error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(p, ec);
  if (ec) {
    error = p.string() + ": cannot read the scene";
    return false;
  }
  // The limit is inclusive: a file of exactly 64 << 20 = 67108864 bytes still passes.
  if (size > SceneDescription::kMaxBytes) {
    error = p.string() + ": scene larger than " + std::to_string(SceneDescription::kMaxBytes) +
            " bytes";
    return false;
  }
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

// The query "scenes/Main" matches the path "scenes/Main.scene.json". A path without that extension
// matches only when it equals the query.
bool PathMatches(const std::string& path, const std::string& query) {
  const std::string ext = ".scene.json";
  if (path == query) return true;
  return path.size() > ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0 &&
         path.substr(0, path.size() - ext.size()) == query;
}

// The line goes to one place: a caller that passes `error` gets no log entry and has to report the
// problem itself.
void Report(const std::string& line, std::string* error) {
  if (error)
    *error = line;
  else
    Log::Error(line);
}

Engine* RequireEngine(std::string& error) {
  Engine* e = Engine::Current();
  if (!e) error = "no engine is running";
  return e;
}

}  // namespace

// Replaces the list as a whole, so Entry pointers taken from the former list must not be kept
// across this call.
void SceneManager::SetSceneList(SceneList list) {
  S().list = std::move(list);
}
const SceneList& SceneManager::GetSceneList() {
  return S().list;
}
int SceneManager::SceneCountInBuildSettings() {
  return static_cast<int>(S().list.Entries().size());
}

// Duplicates are accepted; Locate settles them by taking the one added last.
void SceneManager::AddBundleScene(int64_t owner, const std::string& name, const std::string& path,
                                  TextSource source) {
  S().bundleScenes.push_back({owner, name, path, std::move(source)});
}

void SceneManager::RemoveBundleScenes(int64_t owner) {
  auto& v = S().bundleScenes;
  std::erase_if(v, [owner](const BundleScene& b) { return b.owner == owner; });
}

void SceneManager::Reset() {
  S() = State();
}

// A buildIndex of zero or more selects by position and ignores nameOrPath; a negative one means a
// search by name or path. The packaged list is asked first, so a bundle scene with the same name
// as a listed one is not reached.
bool SceneManager::Locate(const std::string& nameOrPath, int buildIndex, std::string& name,
                          std::string& path, int& index, TextSource& source, std::string& error) {
  const auto& entries = S().list.Entries();
  const SceneList::Entry* entry = nullptr;
  if (buildIndex >= 0) {
    if (static_cast<size_t>(buildIndex) >= entries.size()) {
      error = "scene index " + std::to_string(buildIndex) + " is not in the scene list (" +
              std::to_string(entries.size()) + " scenes)";
      return false;
    }
    entry = &entries[static_cast<size_t>(buildIndex)];
  } else if (int i = S().list.IndexOf(nameOrPath); i >= 0) {
    entry = &entries[static_cast<size_t>(i)];
  }
  if (entry) {
    name = entry->name;
    path = entry->path;
    index = S().list.IndexOf(entry->path);
    // The reader owns a copy of the path, because the entry goes away when the list is replaced.
    auto file = entry->file;
    source = [file](std::string& text, std::string& err) { return ReadFile(file, text, err); };
    return true;
  }
  // Later bundles win, as their catalogue entries do.
  const auto& bs = S().bundleScenes;
  for (auto it = bs.rbegin(); it != bs.rend(); ++it)
    if (it->name == nameOrPath || PathMatches(it->path, nameOrPath)) {
      name = it->name;
      path = it->path;
      // Bundle scenes have no place in the scene list, so they carry -1.
      index = -1;
      source = it->source;
      return true;
    }
  error = "scene '" + nameOrPath + "' is neither in the scene list nor in an open bundle";
  return false;
}

ScenePtr SceneManager::Integrate(const std::string& text, const std::string& label,
                                 const std::string& name, const std::string& path, int buildIndex,
                                 LoadSceneMode mode, std::string& error) {
  Engine* engine = RequireEngine(error);
  if (!engine) return nullptr;
  auto desc = SceneDescription::ParseScene(text, label, error);
  if (!desc) return nullptr;
  // Declared outside the block so that the batch closes, and the hooks run, before the scene is
  // returned.
  ScenePtr scene;
  {
    // Hooks of the new objects run when the batch closes: after the old scenes are gone and
    // every field of the new one is set.
    LifecycleBatch batch;
    // Building comes before any unloading, so a failure here leaves the loaded scenes in place. No
    // roots from a description that has some means failure; a description without objects is valid
    // and gives an empty scene.
    auto roots = SceneBuilder::BuildRoots(*desc, label, error);
    if (roots.empty() && !desc->roots.empty()) return nullptr;
    if (mode == LoadSceneMode::Single) {
      // Holds its own copy of the list, since UnloadScene changes the engine's while the loop
      // runs.
      auto loaded = engine->LoadedScenes();
      for (const auto& s : loaded) engine->UnloadScene(s);
    }
    scene = engine->CreateScene(name, buildIndex, path);
    // The roots were built before their scene existed, so they are moved into it now, in the order
    // of the description.
    for (const auto& r : roots) scene->MoveRoot(r);
    if (mode == LoadSceneMode::Single) engine->SetActiveScene(scene);
  }
  return scene;
}

ScenePtr SceneManager::LoadScene(const std::string& nameOrPath, LoadSceneMode mode,
                                 std::string* error) {
  std::string name, path, problem, text;
  int index = -1;
  TextSource source;
  if (!Locate(nameOrPath, -1, name, path, index, source, problem) || !source(text, problem)) {
    Report(problem, error);
    return nullptr;
  }
  ScenePtr s = Integrate(text, path, name, path, index, mode, problem);
  if (!s) Report(problem, error);
  return s;
}

// Negative indices are turned away here because Locate would read them as a search by name.
ScenePtr SceneManager::LoadScene(int buildIndex, LoadSceneMode mode, std::string* error) {
  std::string name, path, problem, text;
  int index = -1;
  TextSource source;
  if (buildIndex < 0) {
    Report("scene index " + std::to_string(buildIndex) + " is negative", error);
    return nullptr;
  }
  if (!Locate("", buildIndex, name, path, index, source, problem) || !source(text, problem)) {
    Report(problem, error);
    return nullptr;
  }
  ScenePtr s = Integrate(text, path, name, path, index, mode, problem);
  if (!s) Report(problem, error);
  return s;
}

// Nothing is looked up yet: an unknown name still gives an operation, which finishes with its
// error set once it is stepped.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath,
                                                                 LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->m_target = nameOrPath;
  op->m_mode = mode;
  OperationQueue::Main().Enqueue(op);
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex,
                                                                 LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>();
  // -1 already means "find by name", so a negative request is stored as -2. Asking for -1 stores
  // -2 and the target text "-1", and Step reports "scene index -1 is negative".
  op->m_buildIndex = buildIndex < 0 ? -2 : buildIndex;
  op->m_target = std::to_string(buildIndex);
  op->m_mode = mode;
  OperationQueue::Main().Enqueue(op);
  return op;
}

// Returns true when the operation is finished, whether it worked or not. The first call locates
// and reads, the second builds; a failed first call ends it at once with no scene.
bool SceneLoadOperation::Step() {
  if (m_stage == 0) {
    m_stage = 1;
    int index = -1;
    SceneManager::TextSource source;
    bool ok = false;
    if (m_buildIndex == -2)
      m_error = "scene index " + m_target + " is negative";
    else
      ok = SceneManager::Locate(m_target, m_buildIndex, m_name, m_path, index, source, m_error) &&
           source(m_text, m_error);
    // From here the field holds the index Locate found, which is -1 for a bundle scene, instead of
    // the one requested.
    m_buildIndex = index;
    if (!ok) {
      Log::Error(m_error);
      return true;
    }
    SetProgress(0.5f);
    return false;
  }
  m_scene = SceneManager::Integrate(m_text, m_path, m_name, m_path, m_buildIndex, m_mode, m_error);
  if (!m_scene) Log::Error(m_error);
  m_text.clear();
  return true;
}

std::shared_ptr<SceneUnloadOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  return UnloadSceneAsync(GetSceneByName(name));
}

std::shared_ptr<SceneUnloadOperation> SceneManager::UnloadSceneAsync(const ScenePtr& scene) {
  if (!scene || !scene->IsLoaded()) {
    Log::Warning("unload of a scene that is not loaded");
    return nullptr;
  }
  auto op = std::make_shared<SceneUnloadOperation>();
  // Held weakly, so a waiting operation does not keep the scene alive.
  op->m_scene = scene;
  OperationQueue::Main().Enqueue(op);
  return op;
}

// The scene may have been unloaded or destroyed, or the engine may be gone, since the request was
// queued. Everything is checked again, and the operation then simply finishes.
bool SceneUnloadOperation::Step() {
  auto scene = m_scene.lock();
  Engine* engine = Engine::Current();
  if (scene && scene->IsLoaded() && engine) engine->UnloadScene(scene);
  return true;
}

int SceneManager::SceneCount() {
  Engine* e = Engine::Current();
  return e ? static_cast<int>(e->LoadedScenes().size()) : 0;
}

ScenePtr SceneManager::GetSceneAt(int index) {
  Engine* e = Engine::Current();
  return e ? e->GetSceneAt(index) : nullptr;
}

ScenePtr SceneManager::GetSceneByName(const std::string& name) {
  Engine* e = Engine::Current();
  return e ? e->GetSceneByName(name) : nullptr;
}

ScenePtr SceneManager::GetActiveScene() {
  Engine* e = Engine::Current();
  return e ? e->GetActiveScene() : nullptr;
}

bool SceneManager::SetActiveScene(const ScenePtr& scene) {
  Engine* e = Engine::Current();
  return e && e->SetActiveScene(scene);
}

void SceneManager::InstallOperationPump(Engine& engine) {
  engine.AddHook(FramePhase::EarlyUpdate, "operations", [] { OperationQueue::Main().Pump(); });
}

}  // namespace host
