// Every type the first scene can name.
#include "app/AppTypes.h"

#include "app/GameMain.h"
#include "app/GameMainHooks.h"
#include "app/ServiceWiring.h"
#include "app/Splash.h"
#include "app/StartupProcedures.h"
#include "app/StartupUpdate.h"
#include "battle/scene/BattleSceneTypes.h"
#include "content/PackageResources.h"
#include "content/SpriteList.h"
#include "content/WriteFile.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/content/BuiltinResources.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Renderer.h"
#include "host/scene/SceneManager.h"
#include "host/system/Application.h"
#include "host/ui/UiTypes.h"
#include "maps/MapTypes.h"
#include "net/NetworkTypes.h"
#include "net/WebRequestComponent.h"
#include "script/LuaComponent.h"
#include "script/UIFormLuaLogic.h"
#include "ui/WidgetTypes.h"

namespace KVL {

void InstallHostServices() {
  HostQuarnFramework::Runtime::GameEntry::SceneReloader() = [](int buildIndex) {
    host::SceneManager::LoadScene(buildIndex, host::LoadSceneMode::Single);
  };
  GameMainHooks::Current().instantiateBuiltin =
      [](const std::string& name,
         const std::shared_ptr<host::GameObject>& parent) -> std::shared_ptr<host::GameObject> {
    host::BuiltinResources* builtin = host::BuiltinResources::Current();
    auto original = builtin ? builtin->LoadTemplate(name) : nullptr;
    if (!original) return nullptr;
    return host::Instantiate(original, parent ? parent->TransformPtr() : nullptr, false);
  };
  HostQuarnFramework::Runtime::ResourceComponent::PackageResourcesFactory() = [] {
    return std::make_shared<QuarnFramework::Resource::PackageResources>(
        host::Application::PackagedDataPath(), host::Application::PersistentDataPath());
  };
  InstallNetworkScriptCalls();
  InstallContentScriptCalls();
  InstallRootObjectServices();
  InstallWindowServices();
}

void RegisterAppTypes() {
  static const bool done = [] {
    HostQuarnFramework::Runtime::RegisterRuntimeTypes();
    Startup::RegisterStartupProcedures();
    host::RegisterRenderTypes();
    host::RegisterUiTypes();
    RegisterUIFormLuaLogic();
    RegisterMapTypes();
    Network::RegisterNetworkTypes();
    HostQuarnFramework::Runtime::RegisterWebRequestTypes();
    RegisterBattleSceneTypes();
    RegisterMapTypes();
    ui::RegisterWidgetTypes();
    InstallHostServices();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
