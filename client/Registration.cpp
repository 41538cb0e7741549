// The start-up registration, layer by layer from the bottom up. Component classes register
// themselves from their one declaration (HOST_CLASS) when the executable starts; what each
// layer's entry point adds are the types no declaration carries (framework helpers, the network
// manager, the start-up procedures, the host's hand-registered engine types).
#include "client/Registration.h"

#include "app/AppTypes.h"
#include "battle/scene/BattleSceneTypes.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/render/Renderer.h"
#include "host/ui/UiTypes.h"
#include "maps/MapTypes.h"
#include "net/NetworkTypes.h"
#include "net/WebRequestComponent.h"
#include "ui/WidgetTypes.h"

namespace kvlclient {

void RegisterClientTypes() {
  static const bool done = [] {
    host::RegisterRenderTypes();
    host::RegisterUiTypes();
    HostQuarnFramework::Runtime::RegisterRuntimeTypes();
    KVL::Network::RegisterNetworkTypes();
    HostQuarnFramework::Runtime::RegisterWebRequestTypes();
    ui::RegisterWidgetTypes();
    RegisterBattleSceneTypes();
    KVL::RegisterMapTypes();
    KVL::RegisterAppTypes();
    return true;
  }();
  (void)done;
}

}  // namespace kvlclient
