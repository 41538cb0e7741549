/*
 * Checks that cloning an object copies its subtree and the declared fields of its scripts.
 * References to something inside the cloned tree must lead to the matching copy, while references
 * to anything outside it stay as they were. The tests also cover where a clone is placed and what
 * is reported when the original is destroyed or carries an unregistered component. The fixture
 * registers the script type first, because an unregistered component is left out of the clone.
 */
#include "host/object/Instantiate.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/system/LogCapture.h"

namespace {

using host::GameObject;
using host::Object;
using host::Vector3;

// Carries plain values, a list and references to an object, a transform and a script, so one clone
// shows how each kind is treated.
class Linker : public host::ScriptComponent {
  HOST_CLASS_MANUAL(Linker, host::ScriptComponent, "Test.Linker")
 public:
  int power = 0;
  std::vector<std::string> names;
  std::shared_ptr<GameObject> inside;
  std::shared_ptr<host::Transform> outside;
  std::shared_ptr<Linker> peer;
  std::vector<std::shared_ptr<GameObject>> list;
  // Starts at -1 so that a missing Awake can be told from an Awake that saw a power of 0.
  int powerSeenInAwake = -1;
  int scratch = 0;  // not a declared field: not copied
  // Only the members named here reach a clone. powerSeenInAwake is not among them, so a 9 found in
  // a clone was written by the clone's own Awake.
  static void DeclareFields(host::FieldBuilder<Linker>& f) {
    f.Field("power", &Linker::power)
        .Field("names", &Linker::names)
        .Field("inside", &Linker::inside)
        .Field("outside", &Linker::outside)
        .Field("peer", &Linker::peer)
        .Field("list", &Linker::list);
  }

 protected:
  void Awake() override { powerSeenInAwake = power; }
};

// Not passed to RegisterComponent here, which makes cloning it an error. Adding it by type still
// works.
class Unregistered : public host::Component {
  HOST_CLASS_MANUAL(Unregistered, host::Component, "Test.Unregistered")
};

class InstantiateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::TypeRegistry::Instance().RegisterComponent<Linker, host::ScriptComponent>();
  }
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(InstantiateTest, CopiesTreeAndFieldsAndRemapsReferencesInsideTheTree) {
  auto world = GameObject::Create("world");
  auto tmpl = GameObject::Create("Unit");
  auto body = GameObject::Create("Body");
  body->GetTransform()->SetParent(tmpl->GetTransform(), false);
  body->GetTransform()->SetLocalPosition({0, 1, 0});
  body->SetLayer(5);
  body->SetTag("Player");
  auto hidden = GameObject::Create("Hidden");
  hidden->GetTransform()->SetParent(tmpl->GetTransform(), false);
  hidden->SetActive(false);
  auto a = tmpl->AddComponent<Linker>();
  auto b = body->AddComponent<Linker>();
  a->power = 9;
  a->names = {"x", "y"};
  a->inside = body;
  a->outside = world->GetTransform();
  // Together with b->peer this forms a loop. Whichever script is copied first refers to one whose
  // copy may not exist yet, so the copying has to cope with that.
  a->peer = b;
  // Mixes an object inside the tree with one outside, so remapping has to be decided for each
  // element and not for the list as a whole.
  a->list = {body, world};
  a->scratch = 3;
  b->peer = a;
  b->SetEnabled(false);
  // Moves the whole tree after Body was given local (0, 1, 0), which puts Body at world (4, 1, 0).
  // The clone has to reproduce both positions.
  tmpl->GetTransform()->SetPosition({4, 0, 0});

  auto copy = host::Instantiate(tmpl);
  EXPECT_EQ(copy->GetName(), "Unit(Clone)");
  ASSERT_EQ(copy->GetTransform()->ChildCount(), 2);
  auto copyBody = copy->FindChild("Body");
  auto copyA = copy->GetComponent<Linker>();
  auto copyB = copyBody->GetComponent<Linker>();
  EXPECT_EQ(copyBody->GetName(), "Body");  // only the root gets the suffix
  EXPECT_EQ(copyA->power, 9);
  EXPECT_EQ(copyA->powerSeenInAwake, 9);  // fields are in place before Awake
  EXPECT_EQ(copyA->names, (std::vector<std::string>{"x", "y"}));
  EXPECT_EQ(copyA->scratch, 0);
  EXPECT_EQ(copyA->inside, copyBody);  // remapped into the copy
  EXPECT_EQ(copyA->peer, copyB);
  EXPECT_EQ(copyB->peer, copyA);
  EXPECT_EQ(copyA->outside, world->GetTransform());  // outside the tree: kept
  EXPECT_EQ(copyA->list, (std::vector<std::shared_ptr<GameObject>>{copyBody, world}));
  EXPECT_FALSE(copyB->GetEnabled());
  EXPECT_EQ(copyBody->GetLayer(), 5);
  EXPECT_EQ(copyBody->GetTag(), "Player");
  EXPECT_FALSE(copy->FindChild("Hidden")->ActiveSelf());
  EXPECT_TRUE(copy->GetTransform()->GetPosition() == Vector3(4, 0, 0));
  EXPECT_TRUE(copyBody->GetTransform()->GetPosition() == Vector3(4, 1, 0));
  EXPECT_EQ(copy->GetScene(), engine.GetActiveScene().get());
  // The original is untouched.
  EXPECT_EQ(a->inside, body);
  // A third child here would mean that something had been attached to the original while it was
  // being copied.
  EXPECT_EQ(tmpl->GetTransform()->ChildCount(), 2);
}

TEST_F(InstantiateTest, ParentAndPoseOptions) {
  auto parent = GameObject::Create("parent");
  parent->GetTransform()->SetPosition({10, 0, 0});
  auto tmpl = GameObject::Create("t");
  tmpl->GetTransform()->SetPosition({1, 2, 3});
  // By default the original's pose is taken as local to the new parent: local (1, 2, 3) under a
  // parent at (10, 0, 0) lies at world (11, 2, 3).
  auto local = host::Instantiate(tmpl, parent->GetTransform().get());
  EXPECT_EQ(local->GetTransform()->GetParent(), parent->GetTransform());
  EXPECT_TRUE(local->GetTransform()->GetLocalPosition() == Vector3(1, 2, 3));
  // With the extra true the world position is kept instead, so the local position becomes (-9, 2,
  // 3).
  auto world = host::Instantiate(tmpl, parent->GetTransform().get(), true);
  EXPECT_TRUE(world->GetTransform()->GetPosition() == Vector3(1, 2, 3));
  // A pose given explicitly is in world space even with a parent: the clone lands at (0, 5, 0),
  // not at (10, 5, 0).
  auto placed = host::Instantiate(tmpl, Vector3(0, 5, 0), host::Quaternion::Euler(0, 90, 0),
                                  parent->GetTransform().get());
  EXPECT_TRUE(placed->GetTransform()->GetPosition() == Vector3(0, 5, 0));
  EXPECT_TRUE(placed->GetTransform()->GetRotation() == host::Quaternion::Euler(0, 90, 0));
  // Cloning a component clones its object and hands back the copy's component.
  auto rt = GameObject::Create("ui")->AddComponent<host::RectTransform>();
  rt->SetSizeDelta({30, 40});
  auto rtCopy = host::Instantiate(rt);
  ASSERT_NE(rtCopy, nullptr);
  EXPECT_NE(rtCopy, rt);
  EXPECT_TRUE(rtCopy->GetSizeDelta() == host::Vector2(30, 40));
}

TEST_F(InstantiateTest, NullOriginalsAndUnregisteredComponentsAreReported) {
  host::LogCapture log(true);
  auto gone = GameObject::Create("gone");
  // The pointer stays non-null after this, so Instantiate must recognise a destroyed object and
  // not merely an empty pointer.
  Object::DestroyImmediate(gone);
  EXPECT_EQ(host::Instantiate(gone), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "instantiate is null"));
  auto odd = GameObject::Create("odd");
  odd->AddComponent<Unregistered>();
  auto copy = host::Instantiate(odd);
  // A component that cannot be cloned does not fail the whole call: the object is still copied,
  // only without that component.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetComponent<Unregistered>(), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "'Test.Unregistered' on 'odd' is not registered"));
}

}  // namespace
