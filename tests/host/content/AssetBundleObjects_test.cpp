/*
 * Builds objects from JSON templates, taken either from a directory of built-in resources or from
 * a bundle, and checks their life cycle. A loaded template is dormant: it runs no Awake and cannot
 * be found by name until Instantiate makes a live copy. The fixture prepares the type registry,
 * the scene manager and the engine that these steps share. Bundle content adds a lifetime rule,
 * since templates and scenes go away when the bundle is unloaded.
 */
#include <gtest/gtest.h>

#include "host/content/AssetBundle.h"
#include "host/content/Assets.h"
#include "host/content/BuiltinResources.h"
#include "host/content/BundleWriter.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/scene/SceneManager.h"
#include "host/system/LogCapture.h"
#include "support/TempDir.h"

namespace {

// The static counter sums the Awake calls of all instances, which shows whether a template or only
// its clone woke up. DeclareFields ties the JSON field names to the members.
class Counter : public host::ScriptComponent {
  HOST_CLASS_MANUAL(Counter, host::ScriptComponent, "Test.Content.Counter")

 public:
  int32_t step = 1;
  std::shared_ptr<host::GameObject> bar;
  static int awakes;
  static void DeclareFields(host::FieldBuilder<Counter>& f) {
    f.Field("step", &Counter::step).Field("bar", &Counter::bar);
  }

 protected:
  void Awake() override { ++awakes; }
};
int Counter::awakes = 0;

// The reference is a path from the root's own name, so "Panel/Bar" reaches the child declared
// further on in the same text.
const char* kPanel = R"({"name": "Panel", "components": [{"type": "Counter",
    "fields": {"step": 5, "bar": {"ref": "Panel/Bar"}}}], "children": [{"name": "Bar"}]})";

class ContentObjects : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates look up component types by name, so Counter must be registered before one is
    // parsed.
    host::TypeRegistry::Instance().RegisterComponent<Counter, host::ScriptComponent>();
    host::SceneManager::Reset();
    engine.MakeCurrent();
    Counter::awakes = 0;
  }
  void TearDown() override { host::SceneManager::Reset(); }
  kvltest::TempDir dir;
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(ContentObjects, TemplatesStayDormantAndClonesCopyFields) {
  dir.Write("builtin/AppUpdater1.template.json", kPanel);
  dir.Write("builtin/Localization/English/Lan.txt", "hello");
  host::BuiltinResources res(dir / "builtin");
  // Names are paths relative to the root without their suffix, and the whole ".template.json" is
  // cut, not just the last extension.
  EXPECT_EQ(res.Names(), (std::vector<std::string>{"AppUpdater1", "Localization/English/Lan"}));
  auto text = res.LoadText("Localization/English/Lan");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetText(), "hello");
  auto tmpl = res.LoadTemplate("AppUpdater1");
  ASSERT_TRUE(tmpl);
  // A second load returns the cached template.
  EXPECT_EQ(res.LoadTemplate("AppUpdater1"), tmpl);
  EXPECT_EQ(Counter::awakes, 0);
  EXPECT_FALSE(host::GameObject::Find("Panel"));

  auto clone = host::Instantiate(tmpl);
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->GetName(), "Panel(Clone)");
  EXPECT_EQ(Counter::awakes, 1);
  auto counter = clone->GetComponent<Counter>();
  ASSERT_TRUE(counter);
  EXPECT_EQ(counter->step, 5);
  // The reference must have been redirected to the clone's own child; a plain copy of the field
  // would still point at the template's Bar.
  EXPECT_EQ(counter->bar, clone->FindChild("Bar"));

  host::LogCapture log(true);
  // The name exists but holds text, which gives a different warning from a name that does not
  // exist.
  EXPECT_FALSE(res.LoadTemplate("Localization/English/Lan"));
  EXPECT_FALSE(res.Load("Missing"));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "is a TextAsset, not a GameObject"));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "'Missing' does not exist"));
}

TEST_F(ContentObjects, BadTemplateGivesOneErrorNamingTheFile) {
  dir.Write("builtin/Broken.template.json", R"({"name": "B", "components": [{"type": "Nope"}]})");
  host::BuiltinResources res(dir / "builtin");
  host::LogCapture log(true);
  EXPECT_FALSE(res.LoadTemplate("Broken"));
  // The exact count ensures that the failure is not reported a second time by an outer layer.
  ASSERT_EQ(log.Count(host::LogType::Error), 1u);
  EXPECT_TRUE(
      log.Contains(host::LogType::Error, "Broken.template.json: unknown component type 'Nope'"));
}

TEST_F(ContentObjects, BundleTemplatesAndScenesLiveWhileTheBundleIsOpen) {
  host::BundleWriter w;
  std::string error;
  ASSERT_TRUE(w.AddAsset("ui/Panel.template.json", "GameObject", kPanel, error));
  ASSERT_TRUE(w.AddScene("War", "maps/War.scene.json", R"({"objects": [{"name": "Map"}]})", error));
  ASSERT_TRUE(w.Write(dir / "android/ui", error)) << error;
  auto bundle = host::AssetBundle::LoadFromFile(dir / "android/ui");
  ASSERT_TRUE(bundle);

  auto tmpl = std::dynamic_pointer_cast<host::GameObject>(bundle->LoadAsset("Panel", "GameObject"));
  ASSERT_TRUE(tmpl);
  EXPECT_EQ(tmpl->GetName(), "Panel");
  // The scene is found by its path without ".scene.json", and it can be loaded only while its
  // bundle is open.
  auto scene = host::SceneManager::LoadScene("maps/War", host::LoadSceneMode::Single);
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->GetName(), "War");
  EXPECT_EQ(scene->GetBuildIndex(), -1);

  bundle->Unload(true);
  // Unload(true) destroys the loaded template, though the shared pointer still holds its memory;
  // IsNull tells the two apart.
  EXPECT_TRUE(host::Object::IsNull(tmpl));
  EXPECT_FALSE(host::SceneManager::LoadScene("War", host::LoadSceneMode::Additive, &error));
  EXPECT_NE(error.find("'War' is neither"), std::string::npos) << error;
}

}  // namespace
