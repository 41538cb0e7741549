// Every type the first scene can name.
#include "app/AppTypes.h"

#include "app/GameMain.h"
#include "app/GameMainHooks.h"
#include "app/ServiceWiring.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/content/BuiltinResources.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Renderer.h"
#include "host/scene/SceneManager.h"
#include "host/ui/UiTypes.h"
#include "maps/MapTypes.h"
#include "net/NetworkTypes.h"
#include "net/WebRequestComponent.h"
#include "script/LuaComponent.h"
#include "script/UIFormLuaLogic.h"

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
  InstallNetworkScriptCalls();
  InstallContentScriptCalls();
  InstallRootObjectServices();
  InstallWindowServices();
}

void RegisterAppTypes() {
  static const bool done = [] {
    HostQuarnFramework::Runtime::RegisterRuntimeTypes();
    auto& r = host::TypeRegistry::Instance();
    r.RegisterComponent<HostQuarnFramework::Runtime::LuaComponent,
                        HostQuarnFramework::Runtime::QuarnFrameworkComponent>();
    r.RegisterComponent<GameMain, host::ScriptComponent>();
    host::RegisterRenderTypes();
    host::RegisterUiTypes();
    RegisterUIFormLuaLogic();
    RegisterMapTypes();
    Network::RegisterNetworkTypes();
    HostQuarnFramework::Runtime::RegisterWebRequestTypes();
    InstallHostServices();
    return true;
  }();
  (void)done;
}

}  // namespace KVL
