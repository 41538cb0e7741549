/*
 * Drives scene loading and unloading against real files in a temporary folder and an engine
 * stepped by hand. The fixture writes the scene list and two scenes, hands the list to the static
 * SceneManager and installs its pump on the engine, so asynchronous operations advance when a test
 * calls Frame. Two small script components record what they see in their hooks, which shows the
 * order of field setting, hooks and destruction. Since the manager's state is static, it is reset
 * before and after each test.
 */
#include "host/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/system/LogCapture.h"
#include "support/TempDir.h"

namespace scene_manager_test_local {
namespace {

using host::LoadSceneMode;
using host::SceneManager;

// Records what its creation hook saw, so tests can tell that fields were set before it ran.
class Probe : public host::ScriptComponent {
  // Scene texts here name this type by the short form "Probe", not by the full name given in this
  // line.
  HOST_CLASS_MANUAL(Probe, host::ScriptComponent, "Test.Scene.Probe")

 public:
  int32_t count = 0;
  std::string text;
  std::shared_ptr<host::GameObject> other;
  std::shared_ptr<host::Transform> place;
  std::vector<std::shared_ptr<host::GameObject>> many;
  // Starts at -1 so that a hook that never ran differs from one that saw the default count of 0.
  int32_t countAtAwake = -1;
  bool otherSetAtAwake = false;

  // These names are the keys a scene may use under "fields"; any other key is refused as an
  // unknown field. The two values recorded by the hook are left out, so a scene cannot set them.
  static void DeclareFields(host::FieldBuilder<Probe>& f) {
    f.Field("count", &Probe::count)
        .Field("text", &Probe::text)
        .Field("other", &Probe::other)
        .Field("place", &Probe::place)
        .Field("many", &Probe::many);
  }

 protected:
  void Awake() override {
    countAtAwake = count;
    otherSetAtAwake = other != nullptr;
  }
};

// "other" and "place" use the same path but have different field types: one must receive the child
// object, the other its transform. Both point to a child described further down, so the whole tree
// has to exist before references are filled in.
const char* kMain = R"({"objects": [
  {"name": "Root", "layer": 3, "tag": "Player",
   "transform": {"localPosition": [1, 2, 3]},
   "components": [{"type": "Probe", "fields": {
       "count": 7, "text": "hi", "other": {"ref": "Root/Child"},
       "place": {"ref": "Root/Child"}, "many": [{"ref": "Root"}, {"ref": null}]}}],
   "children": [{"name": "Child", "active": false}]}
]})";

class SceneManagerTest : public ::testing::Test {
 protected:
  // The order matters: the types must be registered before a scene names them, the list file must
  // exist before it is loaded, and the engine is made current before the pump is installed and any
  // objects are created.
  void SetUp() override {
    host::TypeRegistry::Instance().RegisterComponent<Probe, host::ScriptComponent>();
    SceneManager::Reset();
    data.Write("scenes.json",
               R"({"scenes": ["scenes/Main.scene.json", "scenes/Second.scene.json"]})");
    data.Write("scenes/Main.scene.json", kMain);
    data.Write("scenes/Second.scene.json", R"({"objects": [{"name": "Second"}]})");
    std::string error;
    auto list = host::SceneList::Load(data.Path(), error);
    ASSERT_TRUE(list) << error;
    SceneManager::SetSceneList(*list);
    engine.MakeCurrent();
    SceneManager::InstallOperationPump(engine);
  }
  // Runs before the fixture's members are destroyed, so the scenes are dropped while the engine
  // still exists.
  void TearDown() override { SceneManager::Reset(); }

  kvltest::TempDir data;
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(SceneManagerTest, LoadsSceneZeroWithValuesAndReferencesSetBeforeHooks) {
  auto scene = SceneManager::LoadScene(0, LoadSceneMode::Single);
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->GetName(), "Main");
  EXPECT_EQ(scene->GetBuildIndex(), 0);
  EXPECT_EQ(SceneManager::GetActiveScene(), scene);
  ASSERT_EQ(scene->RootCount(), 1);
  auto root = scene->GetRootGameObjects()[0];
  EXPECT_EQ(root->GetLayer(), 3);
  EXPECT_EQ(root->GetTag(), "Player");
  EXPECT_EQ(root->GetTransform()->GetLocalPosition().y, 2.0f);
  auto child = root->FindChild("Child");
  ASSERT_TRUE(child);
  EXPECT_FALSE(child->ActiveSelf());
  auto probe = root->GetComponent<Probe>();
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->count, 7);
  EXPECT_EQ(probe->text, "hi");
  EXPECT_EQ(probe->other, child);
  EXPECT_EQ(probe->place, child->GetTransform());
  ASSERT_EQ(probe->many.size(), 2u);
  EXPECT_EQ(probe->many[0], root);
  // A null reference keeps its place in the list instead of being skipped, so later elements do
  // not shift.
  EXPECT_EQ(probe->many[1], nullptr);
  // These two values were copied inside the hook; had it run before the fields were filled, they
  // would be 0 and false.
  EXPECT_EQ(probe->countAtAwake, 7);
  EXPECT_TRUE(probe->otherSetAtAwake);
}

TEST_F(SceneManagerTest, SingleLoadReplacesScenesButKeptObjectsSurvive) {
  auto first = SceneManager::LoadScene("Main", LoadSceneMode::Single);
  ASSERT_TRUE(first);
  auto root = first->GetRootGameObjects()[0];
  // Created while Main is the active scene, then taken out of its fate by DontDestroyOnLoad;
  // without that call the single load would destroy it along with the root.
  auto kept = host::GameObject::Create("Kept");
  host::Object::DontDestroyOnLoad(kept);
  auto second = SceneManager::LoadScene("scenes/Second", LoadSceneMode::Single);
  ASSERT_TRUE(second);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene(), second);
  // The test still holds a pointer to the root, so IsNull here reports a destroyed object, not an
  // empty pointer.
  EXPECT_TRUE(host::Object::IsNull(root));
  EXPECT_FALSE(host::Object::IsNull(kept));
  EXPECT_FALSE(first->IsLoaded());
}

// The operation is passed by value so that the coroutine's own frame keeps it alive across the
// wait. The frame counter is a plain pointer and must outlive the routine.
host::Routine AwaitLoad(std::shared_ptr<host::SceneLoadOperation> op, int64_t* doneAtFrame) {
  auto loaded = host::WaitFor(std::move(op));
  co_await loaded;
  *doneAtFrame = host::Engine::Current()->GetFrameCount();
}

// An additive load takes two frames: progress goes from 0 to 0.5 after the first, and the scene is
// there after the second. Nothing is loaded by the call itself.
TEST_F(SceneManagerTest, AsyncAdditiveLoadReportsProgressAndUnloadFollows) {
  ASSERT_TRUE(SceneManager::LoadScene(0, LoadSceneMode::Single));
  auto op = SceneManager::LoadSceneAsync("Second", LoadSceneMode::Additive);
  int64_t doneAtFrame = -1;
  // A routine needs a component to run on; this one has no other part in the test.
  auto waiter = host::GameObject::Create("Waiter")->AddComponent<Probe>();
  waiter->StartRoutine(AwaitLoad(op, &doneAtFrame));
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(op->Progress(), 0.0f);
  engine.Frame(0.02);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(op->Progress(), 0.5f);
  engine.Frame(0.02);
  ASSERT_TRUE(op->IsDone());
  EXPECT_EQ(doneAtFrame, 2);  // a routine waiting on the operation resumes in the same frame
  ASSERT_TRUE(op->GetScene());
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  // An additive load leaves the active scene alone; switching is a separate call, made below.
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Main");
  EXPECT_TRUE(SceneManager::SetActiveScene(op->GetScene()));
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Second");

  // Taken before the unload, since the object can no longer be reached through the scene list
  // afterwards.
  auto second = op->GetScene()->GetRootGameObjects()[0];
  auto unload = SceneManager::UnloadSceneAsync("Second");
  ASSERT_TRUE(unload);
  // The unload is only requested so far; the scene still counts until the next frame.
  EXPECT_EQ(SceneManager::SceneCount(), 2);
  engine.Frame(0.02);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_EQ(SceneManager::SceneCount(), 1);
  EXPECT_TRUE(host::Object::IsNull(second));
  EXPECT_EQ(SceneManager::GetSceneAt(0)->GetName(), "Main");
}

// Loads another scene in place of its own from inside its frame step.
class Switcher : public host::ScriptComponent {
  HOST_CLASS_MANUAL(Switcher, host::ScriptComponent, "Test.Scene.Switcher")

 public:
  std::string target;
  std::string seen;
  static void DeclareFields(host::FieldBuilder<Switcher>& f) {
    f.Field("target", &Switcher::target);
  }

 protected:
  void Update() override {
    // The target is cleared after one load, so further steps do nothing and the scene is not
    // loaded again.
    if (target.empty()) return;
    auto scene = SceneManager::LoadScene(target, LoadSceneMode::Single);
    seen = scene ? scene->GetName() : "none";  // still safe to touch: kept to the frame's end
    target.clear();
  }
};

TEST_F(SceneManagerTest, ASceneCanReplaceItselfFromItsOwnFrameStep) {
  host::TypeRegistry::Instance().RegisterComponent<Switcher, host::ScriptComponent>();
  // Replaces the file written by the fixture. This works after the list was loaded because the
  // list holds only paths; the scene's content is read when it is loaded.
  data.Write("scenes/Main.scene.json", R"({"objects": [{"name": "S", "components": [
      {"type": "Switcher", "fields": {"target": "Second"}}]}]})");
  auto first = SceneManager::LoadScene("Main", LoadSceneMode::Single);
  ASSERT_TRUE(first);
  auto switcher = first->GetRootGameObjects()[0]->GetComponent<Switcher>();
  engine.Frame(0.02);
  // The shared pointer keeps the memory readable after the object has been destroyed, so the
  // recorded name can still be checked.
  EXPECT_EQ(switcher->seen, "Second");
  EXPECT_TRUE(host::Object::IsNull(switcher));
  EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Second");
  // One more frame shows that the engine keeps running after the switch and that no second scene
  // appears.
  engine.Frame(0.02);
  EXPECT_EQ(SceneManager::SceneCount(), 1);
}

struct BadScene {
  const char* text;
  const char* problem;
};

// Each broken text is loaded both ways. The last case has a valid object A ahead of the broken B,
// so a loader that created objects as it went would leave A behind.
TEST_F(SceneManagerTest, BadScenesLeaveEverythingAsItWas) {
  const BadScene cases[] = {
      {R"({"objects": [{"name": "A",)", "malformed JSON"},
      {R"({"objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})",
       "unknown component type 'NoSuchType' at A"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe",
           "fields": {"other": {"ref": "A/Nope"}}}]}]})",
       "missing object 'A/Nope'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"nope": 1}}]}]})",
       "unknown field 'nope'"},
      {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "fields": {"count": "x"}}]}]})",
       "Probe.count"},
      {R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Nope"}]}]})",
       "unknown component type"},
  };
  // Gives the failed loads something to damage: Second must remain the only scene and the active
  // one.
  ASSERT_TRUE(SceneManager::LoadScene(1, LoadSceneMode::Single));
  for (const auto& c : cases) {
    data.Write("scenes/Main.scene.json", c.text);
    std::string error;
    // A single load normally removes the current scenes, so the new one has to prove good before
    // anything is unloaded.
    EXPECT_FALSE(SceneManager::LoadScene("Main", LoadSceneMode::Single, &error));
    EXPECT_NE(error.find("scenes/Main.scene.json"), std::string::npos) << error;
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "Second");
    EXPECT_FALSE(host::GameObject::Find("A"));

    // The asynchronous call has no error argument, so the problem goes to the log, exactly once.
    // The operation still finishes, with no scene, so a routine waiting on it is not left hanging.
    host::LogCapture log(true);
    auto op = SceneManager::LoadSceneAsync("Main", LoadSceneMode::Additive);
    engine.Frame(0.02);
    engine.Frame(0.02);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->GetScene());
    EXPECT_EQ(log.Count(host::LogType::Error, c.problem), 1u);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
  }
  // The list has two entries, so index 5 is outside it. A name gets a different message because it
  // may also come from an open bundle.
  std::string error;
  EXPECT_FALSE(SceneManager::LoadScene(5, LoadSceneMode::Single, &error));
  EXPECT_NE(error.find("scene index 5 is not in the scene list"), std::string::npos);
  EXPECT_FALSE(SceneManager::LoadScene("Elsewhere", LoadSceneMode::Single, &error));
  EXPECT_NE(error.find("neither in the scene list nor in an open bundle"), std::string::npos);
}

}  // namespace
}  // namespace scene_manager_test_local
