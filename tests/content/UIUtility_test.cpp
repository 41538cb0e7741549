/*
 * Checks that removing the startup UI destroys the active splash and update views under the UI
 * component's instance root, and leaves an inactive view and an unrelated object alone. The
 * fixture adds the UI component, View parents each object to that root, and the test attaches
 * views by their registered names before it calls the removal.
 */
#include "content/UIUtility.h"

#include "core/runtime/FrameworkFixture.h"
#include "core/runtime/UIComponent.h"
#include "host/object/TypeRegistry.h"

namespace {

// Stand-ins of the start path's views, which live in a layer above this one. A binary that links
// that layer has the real views registered under these names, so views are added by name.
class SplashView : public host::ScriptComponent {
  HOST_CLASS_MANUAL(SplashView, host::ScriptComponent, "KVL.Startup.Splash")
};
class UpdateView : public host::ScriptComponent {
  HOST_CLASS_MANUAL(UpdateView, host::ScriptComponent, "KVL.Startup.Update")
};

class UIUtilityTest : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    auto& r = host::TypeRegistry::Instance();
    // The registry is a singleton that outlives one test, so a name that is already there must not
    // be registered again.
    if (!r.FindComponent("KVL.Startup.Splash")) {
      r.RegisterComponent<SplashView, host::ScriptComponent>();
      r.RegisterComponent<UpdateView, host::ScriptComponent>();
    }
    ui = Add<HostQuarnFramework::Runtime::UIComponent>();
  }
  std::shared_ptr<host::GameObject> View(const char* name) {
    auto object = host::GameObject::Create(name);
    object->GetTransform()->SetParent(ui->InstanceRoot()->GetTransform());
    return object;
  }
  std::shared_ptr<HostQuarnFramework::Runtime::UIComponent> ui;
};

TEST_F(UIUtilityTest, RemovesTheActiveStartupViewsOnce) {
  auto hidden = View("HiddenSplash");
  ASSERT_TRUE(hidden->AddComponent("KVL.Startup.Splash"));
  // Carries the same component as splash, so only its inactive state can explain why it survives.
  hidden->SetActive(false);
  auto splash = View("AppSplash");
  ASSERT_TRUE(splash->AddComponent("KVL.Startup.Splash"));
  auto update = View("AppUpdate");
  ASSERT_TRUE(update->AddComponent("KVL.Startup.Update"));
  auto other = View("Other");
  KVL::UI::Utility::RemoveGameStartupUI();
  Frames(1);
  EXPECT_TRUE(splash->IsDestroyed());
  EXPECT_TRUE(update->IsDestroyed());
  EXPECT_FALSE(hidden->IsDestroyed());
  // With no active view left, a second call must not fall back to the hidden one.
  KVL::UI::Utility::RemoveGameStartupUI();
  Frames(1);
  EXPECT_FALSE(hidden->IsDestroyed());
  EXPECT_FALSE(other->IsDestroyed());
}

}  // namespace
