/*
 * Exercises the type registry, which finds component types by name, creates instances, and reads
 * or writes their fields through descriptors. SetUp registers the sample types and looks up the
 * descriptor for Settings, whose fields cover the supported kinds. Tests then go from a field name
 * to FindField, and from there to setValue and getValue for JSON or to Adapt and setRefs for
 * object references. A refused write returns false and explains itself through the error string.
 * The last tests cover reference cycles and helper objects created by name.
 */
#include "host/object/TypeRegistry.h"

#include <gtest/gtest.h>

#include <limits>

#include "host/object/Engine.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/system/LogCapture.h"

namespace {

using host::FieldKind;
using host::GameObject;
using host::TypeRegistry;
using nlohmann::json;

enum class Mode { Off = 0, On = 1, Auto = 2 };

// Has one field for each kind of value under test: plain numbers of different widths, text, math
// types, an enum, lists, and references to a game object, to a component and to objects of any
// type.
class Settings : public host::ScriptComponent {
  HOST_CLASS_MANUAL(Settings, host::ScriptComponent, "KVL.Test.Settings")
 public:
  bool flag = false;
  int count = 0;
  uint8_t small = 0;
  float speed = 1;
  std::string label;
  host::Vector3 offset;
  host::Color tint = host::Color::White();
  host::Quaternion turn;
  Mode mode = Mode::Off;
  std::vector<std::string> names;
  std::vector<host::Vector2Int> cells;
  std::shared_ptr<GameObject> target;
  std::shared_ptr<host::Transform> anchor;
  std::vector<std::shared_ptr<host::Object>> things;
  // The string is the name used by FindField and in the test tables; the member pointer supplies
  // the C++ type from which kind, elementKind and refType can be told.
  static void DeclareFields(host::FieldBuilder<Settings>& f) {
    f.Field("flag", &Settings::flag)
        .Field("count", &Settings::count)
        .Field("small", &Settings::small)
        .Field("speed", &Settings::speed)
        .Field("label", &Settings::label)
        .Field("offset", &Settings::offset)
        .Field("tint", &Settings::tint)
        .Field("turn", &Settings::turn)
        .Field("mode", &Settings::mode)
        .Field("names", &Settings::names)
        .Field("cells", &Settings::cells)
        .Field("target", &Settings::target)
        .Field("anchor", &Settings::anchor)
        .Field("things", &Settings::things);
  }
};

// Its last name part is also Settings, which makes that short name ambiguous in the lookup test.
class Other : public host::ScriptComponent {
  HOST_CLASS_MANUAL(Other, host::ScriptComponent, "Other.Test.Settings")
};

class Helper : public host::Object {
  HOST_CLASS_MANUAL(Helper, host::Object, "KVL.Test.DefaultJsonHelper")
};

class TypeRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is a single shared instance that outlives a test, so when several tests run in
    // one process these calls repeat earlier registrations. They depend on a repeat for the same
    // type being accepted.
    auto& reg = TypeRegistry::Instance();
    reg.RegisterComponent<Settings, host::ScriptComponent>();
    reg.RegisterComponent<Other, host::ScriptComponent>();
    reg.RegisterHelper<Helper>(Helper::kTypeName);
    // Looked up by full name because the short name is shared with Other. This has to follow the
    // registration above.
    type = reg.FindComponent("KVL.Test.Settings");
  }
  host::Engine engine{std::make_shared<host::ManualClock>()};
  const host::ComponentType* type = nullptr;
};

TEST_F(TypeRegistryTest, TypesAreFoundByFullOrUniqueShortName) {
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->shortName, "Settings");
  // The base is linked as a descriptor, not just as a name, so IsA below can climb from Settings
  // through ScriptComponent to Behaviour.
  EXPECT_EQ(type->base, TypeRegistry::Instance().FindComponent("HostEngine.ScriptComponent"));
  EXPECT_EQ(TypeRegistry::Instance().FindComponent("Settings"), nullptr);  // two types share it
  EXPECT_NE(TypeRegistry::Instance().FindComponent("RectTransform"), nullptr);
  EXPECT_TRUE(type->IsA(TypeRegistry::Instance().FindComponent("HostEngine.Behaviour")));
  // The component is made without a game object; only its concrete type matters here.
  auto made = TypeRegistry::Instance().CreateComponent("KVL.Test.Settings");
  EXPECT_NE(std::dynamic_pointer_cast<Settings>(made), nullptr);
  host::LogCapture log(true);
  // A known type may still refuse creation by name; the result is then null and an error is
  // logged.
  EXPECT_EQ(TypeRegistry::Instance().CreateComponent("HostEngine.Component"), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "cannot be created by name"));
  // Registering again is harmless; another type under the name is refused.
  TypeRegistry::Instance().RegisterComponent<Settings, host::ScriptComponent>();
  TypeRegistry::Instance().RegisterComponent<Other, host::ScriptComponent>("KVL.Test.Settings");
  EXPECT_TRUE(log.Contains(host::LogType::Error, "taken by another type"));
}

TEST_F(TypeRegistryTest, FieldsAreDeclaredOnceWithKindsAndInheritedFields) {
  std::vector<std::string> names;
  for (const auto* f : type->AllFields()) names.push_back(f->name);
  // Inherited fields are listed ahead of the type's own, so code that walks AllFields meets the
  // base's values first.
  ASSERT_EQ(names.front(), "enabled");  // from the behaviour base
  EXPECT_EQ(type->FindField("offset")->kind, FieldKind::Vector3);
  // An enum is handled as its integer value, which is why the JSON table below sets mode with 2
  // and reads 2 back, meaning Mode::Auto.
  EXPECT_EQ(type->FindField("mode")->kind, FieldKind::Int);
  EXPECT_EQ(type->FindField("cells")->elementKind, FieldKind::Vector2Int);
  EXPECT_EQ(type->FindField("anchor")->kind, FieldKind::ObjectRef);
  // For a reference, kind only says that it is one; refType names the type that an assigned object
  // must have.
  EXPECT_EQ(type->FindField("anchor")->refType, "HostEngine.Transform");
  EXPECT_TRUE(type->FindField("things")->IsReference());
}

TEST_F(TypeRegistryTest, ValuesSetFromJsonAndReadBack) {
  auto go = GameObject::Create("s");
  auto s = go->AddComponent<Settings>();
  // The value read back can differ in form from the value written: a vector may be given as an
  // array or as an object with x, y and z, but it reads back as an array of floating-point
  // numbers. The rows share one component and run in order, so the second offset row overwrites
  // the first.
  struct Row {
    const char* field;
    json value;
    json readBack;
  } rows[] = {
      {"flag", true, true},
      {"count", -5, -5},
      {"speed", 2.5, 2.5},
      {"label", "héllo", "héllo"},
      {"offset", json::array({1, 2, 3}), json::array({1.0, 2.0, 3.0})},
      {"offset", json{{"x", 4}, {"y", 5}, {"z", 6}}, json::array({4.0, 5.0, 6.0})},
      {"tint", json::array({1, 0, 0}),
       json::array({1.0, 0.0, 0.0, 1.0})},  // alpha defaults to opaque
      {"mode", 2, 2},
      {"names", json::array({"a", "b"}), json::array({"a", "b"})},
      {"cells", json::array({json::array({1, 2})}), json::array({json::array({1, 2})})},
      {"enabled", false, false},
  };
  for (const auto& r : rows) {
    std::string error;
    const auto* f = type->FindField(r.field);
    ASSERT_TRUE(f->setValue(*s, r.value, error)) << r.field << ": " << error;
    EXPECT_EQ(f->getValue(*s), r.readBack) << r.field;
  }
  EXPECT_EQ(s->mode, Mode::Auto);
  // The enabled row reached the component's real state through the inherited field, not a separate
  // copy.
  EXPECT_FALSE(s->GetEnabled());
}

TEST_F(TypeRegistryTest, BadValuesAreRefusedAndLeaveTheFieldAlone) {
  auto s = GameObject::Create("s")->AddComponent<Settings>();
  s->count = 7;
  // The messages separate a wrong kind from a wrong size. An integer that does not fit gives
  // "integer out of range", as 300 does for the 8-bit field, while text, fractions and the
  // floating-point 1e12 give "expected an integer". Lists put the index of the failing item in
  // front: in ["a", 1] the second item fails, hence "item 1".
  struct Row {
    const char* field;
    json value;
    const char* error;
  } rows[] = {
      {"count", "7", "expected an integer"},
      {"count", 1.5, "expected an integer"},
      {"count", 1e12, "expected an integer"},
      {"count", 4294967296LL, "integer out of range"},
      {"small", 300, "integer out of range"},
      {"small", -1, "integer out of range"},
      {"flag", 1, "expected true or false"},
      {"offset", json::array({1, 2}), "expected 3 numbers"},
      {"offset", json::array({1, "2", 3}), "expected 3 numbers"},
      {"tint", json::array({1}), "expected 3 to 4 numbers"},
      {"names", json::array({"a", 1}), "item 1: expected a string"},
      {"cells", json::array({json::array({1.5, 2})}), "item 0: expected integers"},
      // Past every int64: refused, never cast.
      {"cells", json::array({json::array({99999999999999944444.0, 4})}),
       "item 0: expected integers"},
      {"cells", json::array({json::array({-4e26, 4})}), "item 0: expected integers"},
      {"cells", json::array({json::array({std::numeric_limits<double>::infinity(), 4})}),
       "item 0: expected integers"},
  };
  for (const auto& r : rows) {
    // A fresh string for each row, so a message left by an earlier row cannot satisfy the
    // comparison.
    std::string error;
    EXPECT_FALSE(type->FindField(r.field)->setValue(*s, r.value, error)) << r.field;
    EXPECT_EQ(error, r.error) << r.field;
  }
  // Still the value set before the loop, although several rows tried to write to count.
  EXPECT_EQ(s->count, 7);
}

TEST_F(TypeRegistryTest, ReferencesAdaptToTheFieldsType) {
  auto s = GameObject::Create("s")->AddComponent<Settings>();
  auto other = GameObject::Create("other");
  const auto* anchor = type->FindField("anchor");
  const auto* target = type->FindField("target");
  // An object given where a component is wanted means that object's component, and back.
  auto t = anchor->Adapt(other);
  EXPECT_EQ(t, other->GetTransform());
  EXPECT_EQ(target->Adapt(other->GetTransform()), other);
  // A field that holds no reference has nothing to adapt to, so the result is null.
  EXPECT_EQ(type->FindField("enabled")->Adapt(other), nullptr);
  std::string error;
  ASSERT_TRUE(anchor->setRefs(*s, {t}, error));
  EXPECT_EQ(s->anchor, other->GetTransform());
  // setRefs does not adapt by itself: the game object that Adapt turned into a transform above is
  // refused when passed directly. Callers need to call Adapt first.
  EXPECT_FALSE(anchor->setRefs(*s, {other}, error));
  EXPECT_EQ(error, "reference is not a HostEngine.Transform");
  // A list of general objects takes mixed types, a null entry and even the component that owns the
  // list, and the null keeps its place in the count.
  ASSERT_TRUE(type->FindField("things")->setRefs(*s, {other, nullptr, s}, error));
  EXPECT_EQ(s->things.size(), 3u);
}

TEST_F(TypeRegistryTest, DestroyedComponentsLetGoOfTheirReferencesSoCyclesAreFreed) {
  std::weak_ptr<Settings> weakA, weakB;
  {
    auto a = GameObject::Create("a")->AddComponent<Settings>();
    auto b = GameObject::Create("b")->AddComponent<Settings>();
    // Builds two cycles: a refers to itself, and a refers to b, which refers back to a's game
    // object. Reference counts alone would never free these, so destruction has to clear the
    // fields.
    a->things = {b, a};
    b->target = a->GetGameObject();
    weakA = a;
    weakB = b;
    host::Object::DestroyImmediate(a->GetGameObject());
    host::Object::DestroyImmediate(b->GetGameObject());
    EXPECT_TRUE(a->things.empty());
    EXPECT_EQ(b->target, nullptr);
  }
  // Checked after the block ends, because the local pointers a and b would otherwise keep both
  // components alive.
  EXPECT_TRUE(weakA.expired());
  EXPECT_TRUE(weakB.expired());
}

TEST_F(TypeRegistryTest, HelpersAreCreatedByName) {
  // Found by the last part of its registered name, as no other helper registered here shares it.
  auto h = TypeRegistry::Instance().CreateHelper("DefaultJsonHelper");
  EXPECT_NE(std::dynamic_pointer_cast<Helper>(h), nullptr);
  host::LogCapture log(true);
  EXPECT_EQ(TypeRegistry::Instance().CreateHelper("Nope"), nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Unknown helper type 'Nope'"));
}

}  // namespace
