/*
 * Exercises object lifetime, activity, lookups, component handling and scenes against a live
 * engine on a manual clock. Script hooks append "tag.Hook" strings to one shared log, so a test
 * can compare the exact order in which they ran. The fixture empties that log and registers the
 * script types before a test body starts, and its engine supplies the scene that new objects join.
 * A hook reads the tag at the moment it runs, so a test that checks the log has to set the tag
 * before the hook fires.
 */
#include "host/object/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/object/Engine.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/system/LogCapture.h"

namespace {

using host::Engine;
using host::GameObject;
using host::Object;

// Kept outside the components so that entries written while they are destroyed can still be read
// afterwards.
std::vector<std::string> g_log;

class Hooks : public host::ScriptComponent {
  HOST_CLASS_MANUAL(Hooks, host::ScriptComponent, "Test.Hooks")
 public:
  std::string tag;

 protected:
  void Awake() override { g_log.push_back(tag + ".Awake"); }
  void OnEnable() override { g_log.push_back(tag + ".OnEnable"); }
  void OnDisable() override { g_log.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_log.push_back(tag + ".OnDestroy"); }
};

// Adds no behaviour. It gives lookups a derived type: a search for Hooks must return it too, while
// a search for Special must pass over plain Hooks.
class Special : public Hooks {
  HOST_CLASS_MANUAL(Special, Hooks, "Test.Special")
};

// The object is created as an active root and parented afterwards, so under an inactive parent its
// own flag stays true while its state in the hierarchy turns false.
std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& parent, const char* name) {
  auto go = GameObject::Create(name);
  go->GetTransform()->SetParent(parent->GetTransform(), false);
  return go;
}

// The engine is a member, so it is built before SetUp runs and each test gets its own. The
// registry is reached through a shared instance, so registering the same types again for the next
// test has to be harmless.
class GameObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    auto& reg = host::TypeRegistry::Instance();
    reg.RegisterComponent<Hooks, host::ScriptComponent>();
    reg.RegisterComponent<Special, Hooks>();
  }
  Engine engine{std::make_shared<host::ManualClock>()};
};

// Destroys only the root, then tests handles to objects below it. Those shared pointers are still
// non-null, so IsNull has to look at the object's state and not just at the pointer.
TEST_F(GameObjectTest, DestroyedObjectTestsNullThroughOldHandlesWithItsChildrenAndComponents) {
  auto root = GameObject::Create("root");
  auto child = Child(root, "child");
  // Declared outside the block because the handle is needed after the batch ends. Awake and
  // OnEnable run once the batch is closed, by which time the tag is "c".
  std::shared_ptr<Hooks> hooks;
  {
    host::LifecycleBatch batch;  // hooks wait until the tag is set
    hooks = child->AddComponent<Hooks>();
    hooks->tag = "c";
  }
  // Does not keep the object alive, so it can show when the last owner lets go.
  std::weak_ptr<GameObject> weakChild = child;
  auto transform = child->GetTransform();
  Object::DestroyImmediate(root);
  EXPECT_TRUE(Object::IsNull(root));
  EXPECT_TRUE(Object::IsNull(child));
  EXPECT_TRUE(Object::IsNull(hooks));
  EXPECT_TRUE(Object::IsNull(transform));
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnDestroy"}));
  // Handles keep tombstones alive; nothing dangles and nothing is found any more.
  EXPECT_EQ(hooks->GetGameObject(), nullptr);
  EXPECT_EQ(GameObject::Find("root"), nullptr);
  EXPECT_EQ(engine.GetActiveScene()->RootCount(), 0);
  // With these three handles gone, an expired weak pointer proves that no ownership cycle between
  // the object, its transform and its component remains.
  child.reset();
  transform.reset();
  hooks.reset();
  EXPECT_TRUE(weakChild.expired());
}

TEST_F(GameObjectTest, DestroyingOneComponentLeavesTheObject) {
  auto go = GameObject::Create("o");
  auto h = go->AddComponent<Hooks>();
  h->tag = "h";
  Object::DestroyImmediate(h);
  EXPECT_TRUE(Object::IsNull(h));
  EXPECT_FALSE(Object::IsNull(go));
  EXPECT_EQ(go->GetComponent<Hooks>(), nullptr);
  // Opened just before the transform is destroyed, so the error found below can only come from
  // that call.
  host::LogCapture log(true);
  // A transform cannot be removed on its own: the request is refused with an error and the object
  // keeps it.
  Object::DestroyImmediate(go->GetTransform());
  EXPECT_FALSE(Object::IsNull(go->GetTransform()));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "transform"));
}

TEST_F(GameObjectTest, ActivityPropagatesAndAwakeWaitsForTheFirstActivation) {
  auto root = GameObject::Create("root");
  root->SetActive(false);
  auto child = Child(root, "child");
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  auto h = child->AddComponent<Hooks>();
  // No batch is needed here. The parent is inactive, so Awake has not run yet and will see this
  // tag.
  h->tag = "c";
  EXPECT_TRUE(g_log.empty());
  root->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  // Going off and on again adds OnDisable and OnEnable but no second Awake.
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}));
  // A disabled component still wakes, but is not enabled.
  g_log.clear();
  auto off = GameObject::Create("off");
  off->SetActive(false);
  auto d = off->AddComponent<Hooks>();
  d->tag = "d";
  // Disabled before the first activation, so turning the object on gives Awake alone.
  d->SetEnabled(false);
  off->SetActive(true);
  EXPECT_EQ(g_log, (std::vector<std::string>{"d.Awake"}));
  EXPECT_FALSE(d->IsActiveAndEnabled());
}

TEST_F(GameObjectTest, FindsByPathAndByNameActiveOnly) {
  // Builds UI > UI Form Instances > A > B. The spaces in the second name show that only the slash
  // separates the parts of a path.
  auto ui = GameObject::Create("UI");
  auto forms = Child(ui, "UI Form Instances");
  auto a = Child(forms, "A");
  auto b = Child(a, "B");
  EXPECT_EQ(ui->GetTransform()->Find("UI Form Instances/A/B"), b->GetTransform());
  EXPECT_EQ(ui->GetTransform()->Find(""), ui->GetTransform());
  EXPECT_EQ(ui->GetTransform()->Find("UI Form Instances/X"), nullptr);
  EXPECT_EQ(ui->GetTransform()->Find("A"), nullptr);  // relative to direct children only
  EXPECT_EQ(GameObject::Find("B"), b);
  EXPECT_EQ(GameObject::Find("UI/UI Form Instances/A"), a);
  EXPECT_EQ(GameObject::Find("/UI/UI Form Instances"), forms);
  EXPECT_EQ(GameObject::Find("/A"), nullptr);  // anchored paths start at a root
  // Without a leading slash a path may begin at any depth: A lies two levels below the root.
  EXPECT_EQ(GameObject::Find("A/B"), b);
  // B's own flag stays true, but it is now inactive through its parent, and the global search
  // skips it.
  a->SetActive(false);
  EXPECT_EQ(GameObject::Find("B"), nullptr);
  EXPECT_EQ(ui->FindChild("UI Form Instances/A/B"), b);  // relative finds see inactive ones
}

TEST_F(GameObjectTest, ComponentLookupsByTypeNameAndHierarchy) {
  auto root = GameObject::Create("root");
  auto c1 = Child(root, "c1");
  auto c2 = Child(c1, "c2");
  auto c3 = Child(root, "c3");
  // The tree is root (Hooks) > c1 (Special) > c2 (Hooks), with c3 (Special) also under root.
  // Switching c1 off makes c2 inactive as well.
  root->AddComponent<Hooks>();
  c1->AddComponent<Special>();
  c2->AddComponent<Hooks>();
  c3->AddComponent<Special>();
  c1->SetActive(false);
  EXPECT_EQ(root->GetComponentsInChildren<Hooks>().size(), 2u);  // root and c3
  auto all = root->GetComponentsInChildren<Hooks>(true);
  ASSERT_EQ(all.size(), 4u);  // depth-first: root, c1, c2, c3
  EXPECT_EQ(all[1]->GetGameObject(), c1);
  EXPECT_EQ(all[2]->GetGameObject(), c2);
  EXPECT_EQ(root->GetComponentsInChildren<Special>(true).size(), 2u);
  // Depth-first order reaches c1 first, but it is inactive and skipped by default, so the result
  // is the one on c3.
  EXPECT_EQ(root->GetComponentInChildren<Special>()->GetGameObject(), c3);
  EXPECT_EQ(root->GetComponentsInChildren("Special", true).size(), 2u);
  EXPECT_EQ(root->GetComponentsInChildren<host::Transform>(true).size(), 4u);
  EXPECT_NE(c1->GetComponent("Test.Hooks"), nullptr);  // derived matches
  EXPECT_NE(c1->GetComponent("Hooks"), nullptr);       // short name
  EXPECT_EQ(c1->GetComponent("NoSuchType"), nullptr);
  // Both c2 and c1 are inactive, so the search is told to include inactive objects.
  EXPECT_EQ(c2->GetComponentInParent<Special>(true)->GetGameObject(), c1);
  // The upward search starts at the object itself and accepts derived types: c2, c1 and root make
  // 3.
  EXPECT_EQ(c2->GetComponentsInParent<Hooks>(true).size(), 3u);
}

TEST_F(GameObjectTest, AddComponentByNameAndUnknownNames) {
  auto go = GameObject::Create("o");
  EXPECT_NE(go->AddComponent("Test.Hooks"), nullptr);
  host::LogCapture log(true);
  EXPECT_EQ(go->AddComponent("No.Such.Type"), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "unknown component type 'No.Such.Type'"));
  // Adding this type by name yields the object's transform itself, so it takes that place and does
  // not sit beside it.
  auto rt = go->AddComponent("HostEngine.RectTransform");
  EXPECT_EQ(rt, go->GetTransform());
}

TEST_F(GameObjectTest, RectTransformReplacesTheTransformInPlace) {
  auto root = GameObject::Create("root");
  auto child = Child(root, "child");
  // Set before the swap, so the check below shows that the value was carried over to the new
  // transform.
  root->GetTransform()->SetLocalPosition({1, 2, 3});
  auto rt = root->AddComponent<host::RectTransform>();
  EXPECT_EQ(root->GetTransform(), rt);
  EXPECT_EQ(root->GetComponent<host::RectTransform>(), rt);
  EXPECT_EQ(rt->ChildCount(), 1);
  // The child's link has to lead to the new transform. One left on the old transform would point
  // at a replaced component.
  EXPECT_EQ(child->GetTransform()->GetParent(), rt);
  EXPECT_TRUE(rt->GetLocalPosition() == host::Vector3(1, 2, 3));  // the object stays put
  // Adding it a second time returns the one already there.
  EXPECT_EQ(root->AddComponent<host::RectTransform>(), rt);
}

TEST_F(GameObjectTest, ScenesHoldRootsKeptObjectsSurviveUnload) {
  // Uses the active scene if the engine already has one and creates one otherwise.
  auto first = engine.GetActiveScene() ? engine.GetActiveScene() : engine.CreateScene("Main", 0);
  auto kept = GameObject::Create("kept");
  auto gone = GameObject::Create("gone");
  auto h = gone->AddComponent<Hooks>();
  h->tag = "g";
  // Moves the object into a scene of its own, which is why unloading the first scene does not
  // reach it.
  Object::DontDestroyOnLoad(kept);
  EXPECT_TRUE(kept->IsKeptAcrossLoads());
  EXPECT_EQ(kept->GetScene(), engine.DontDestroyOnLoadScene().get());
  EXPECT_EQ(gone->GetScene(), first.get());
  auto second = engine.CreateScene("Second", 1);
  // Creating a scene does not make it active. That takes the explicit call that follows, and only
  // then do new objects land in it.
  EXPECT_EQ(engine.GetActiveScene(), first);
  EXPECT_TRUE(engine.SetActiveScene(second));
  EXPECT_EQ(GameObject::Create("in second")->GetScene(), second.get());
  engine.UnloadScene(first);
  EXPECT_TRUE(Object::IsNull(gone));
  EXPECT_FALSE(Object::IsNull(kept));
  EXPECT_FALSE(first->IsLoaded());
  // Only the second scene is counted. The one holding kept objects is not in this list, although
  // Find still searches it.
  EXPECT_EQ(engine.LoadedScenes().size(), 1u);
  EXPECT_EQ(g_log.back(), "g.OnDestroy");
  EXPECT_EQ(GameObject::Find("kept"), kept);
}

}  // namespace
