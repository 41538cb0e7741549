// Every type the first scene can name, registered layer by layer from the bottom up, so that a
// layer's types may derive from the ones below it.
#include "client/Registration.h"

#include "app/AppTypes.h"
#include "battle/scene/BattleSceneTypes.h"
#include "client/DemoHeartbeat.h"
#include "client/DemoUpdateWatch.h"
#include "content/ContentTypes.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Renderer.h"
#include "host/ui/UiTypes.h"
#include "maps/MapTypes.h"
#include "net/NetworkTypes.h"
#include "net/WebRequestComponent.h"
#include "script/ScriptTypes.h"
#include "ui/WidgetTypes.h"
#include "update/UpdateTypes.h"

namespace kvlclient {

void RegisterClientTypes() {
  static const bool done = [] {
    host::RegisterRenderTypes();
    host::RegisterUiTypes();
    HostQuarnFramework::Runtime::RegisterRuntimeTypes();
    HostQuarnFramework::Runtime::RegisterScriptTypes();
    KVL::Network::RegisterNetworkTypes();
    HostQuarnFramework::Runtime::RegisterWebRequestTypes();
    KVL::RegisterContentTypes();
    ui::RegisterWidgetTypes();
    RegisterBattleSceneTypes();
    KVL::RegisterUpdateTypes();
    KVL::RegisterMapTypes();
    KVL::RegisterAppTypes();
    auto& r = host::TypeRegistry::Instance();
    r.RegisterComponent<DemoHeartbeat, host::ScriptComponent>();
    r.RegisterComponent<DemoUpdateWatch, host::ScriptComponent>();
    return true;
  }();
  (void)done;
}

}  // namespace kvlclient
