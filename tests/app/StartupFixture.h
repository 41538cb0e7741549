// A scene on the procedure start path: framework components, built-in templates and data.
#pragma once

#include "app/GameMainHooks.h"
#include "app/KVLConst.h"
#include "app/Splash.h"
#include "app/StartupProcedures.h"
#include "app/UpdateManager.h"
#include "core/runtime/DownloadComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/FrameworkFixture.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/ProcedureComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/UIComponent.h"
#include "host/content/BuiltinResources.h"
#include "host/object/Instantiate.h"
#include "host/store/SettingsStore.h"
#include "net/WebRequestComponent.h"
#include "support/TempDir.h"
#include "tests/app/AppLayers.h"

namespace kvltest {

using namespace HostQuarnFramework::Runtime;

// The picture starts with an alpha of 0, so it is invisible until the fade raises it. The refs
// name objects by their path from the template's root.
constexpr const char* kSplashTemplate = R"({
  "name": "AppSplash",
  "components": [{"type": "KVL.Startup.Splash", "fields": {
      "splashBG": {"ref": "AppSplash/BG", "component": "RawImage"},
      "splash": {"ref": "AppSplash/Image", "component": "RawImage"}}}],
  "children": [
    {"name": "BG", "components": [{"type": "HostEngine.UI.RawImage"}]},
    {"name": "Image", "components": [{"type": "HostEngine.UI.RawImage",
                                      "fields": {"color": [1, 1, 1, 0]}}]}
  ]
})";

// Tests write or replace files in dir first, then call StartPath, then run frames. SetUp alone
// adds none of the components on the start path.
class StartupFixture : public FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    kvltest::RegisterAppLayers();
    // The manager is one object for the whole process, so a fresh one is assigned over whatever an
    // earlier test left in it.
    KVL::Startup::UpdateManager::Instance() = KVL::Startup::UpdateManager();
    dir.Write("builtin/AppSplash.template.json", kSplashTemplate);
    dir.Write("builtin/AppUpdate.template.json", R"({"name": "AppUpdate"})");
    dir.Write("builtin/Localization/English/Lan.txt",
              R"(<Dictionary><String Key="Update.Exit" Value="Quit"/></Dictionary>)");
    dir.Write("builtin/Localization/French/Lan.txt",
              R"(<Dictionary><String Key="Update.Exit" Value="Quitter"/></Dictionary>)");
    host::BuiltinResources::SetCurrent(std::make_shared<host::BuiltinResources>(dir / "builtin"));
    host::Application::Set("packagedDataPath", (dir / "data").string());
    // French differs from the English texts also written here, so a test can tell which language
    // was chosen.
    host::Application::Set("deviceLanguage", "French");
    host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(dir / "settings.json"));
    // Other tests of this binary replace the hook; this path needs the built-in templates.
    KVL::GameMainHooks::Current().instantiateBuiltin =
        [](const std::string& name, const std::shared_ptr<host::GameObject>& parent) {
          // An unknown template name gives null instead of an object, and a null parent is passed
          // on as a null transform.
          auto original = host::BuiltinResources::Current()->LoadTemplate(name);
          return original
                     ? host::Instantiate(original, parent ? parent->TransformPtr() : nullptr, false)
                     : nullptr;
        };
  }
  // The scene goes first, while the settings and templates it may use are still in place. The
  // process-wide entries are cleared afterwards.
  void TearDown() override {
    FrameworkFixture::TearDown();
    host::SettingsStore::SetDefault(nullptr);
    host::BuiltinResources::SetCurrent(nullptr);
    KVL::GameMainHooks::Current().instantiateBuiltin = nullptr;
  }
  // Adds the components and names the procedures, but runs no frame. A test can therefore still
  // change settings before the first procedure acts.
  void StartPath() {
    Add<BaseComponent>();
    Add<EventComponent>();
    Add<WebRequestComponent>();
    Add<DownloadComponent>();
    settings = Add<SettingComponent>();
    Add<LocalizationComponent>();
    Add<ResourceComponent>();
    ui = Add<UIComponent>();
    procedures = Add<ProcedureComponent>();
    procedures->m_AvailableProcedureTypeNames = {
        "KVL.Startup.ProcedureSplash", "KVL.Startup.ProcedureUpdate", "KVL.Startup.ProcedureLua"};
    procedures->m_EntranceProcedureTypeName = "KVL.Startup.ProcedureSplash";
  }
  // Gives null while no view of that name is open. It needs ui, so StartPath must have run.
  std::shared_ptr<host::GameObject> View(const char* name) {
    return ui->InstanceRoot()->FindChild(name);
  }
  template <class P>
  bool In() const {
    // The cast of a null pointer is null, so this is false as well when no procedure is running.
    return dynamic_cast<P*>(procedures->CurrentProcedure()) != nullptr;
  }

  // Holds everything the start path reads: templates and texts in builtin, the splash files in
  // data, and the settings file.
  TempDir dir;
  std::shared_ptr<SettingComponent> settings;
  std::shared_ptr<UIComponent> ui;
  std::shared_ptr<ProcedureComponent> procedures;
};

}  // namespace kvltest
