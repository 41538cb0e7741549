// The registrations of the root object's layer and of every layer below it, in layer order as
// the client makes them before its first scene.
#pragma once

#include "app/AppTypes.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/render/Renderer.h"
#include "host/ui/UiTypes.h"
#include "maps/MapTypes.h"
#include "net/NetworkTypes.h"
#include "net/WebRequestComponent.h"
#include "ui/WidgetTypes.h"

namespace kvltest {

inline void RegisterAppLayers() {
  host::RegisterRenderTypes();
  host::RegisterUiTypes();
  HostQuarnFramework::Runtime::RegisterRuntimeTypes();
  KVL::Network::RegisterNetworkTypes();
  HostQuarnFramework::Runtime::RegisterWebRequestTypes();
  ui::RegisterWidgetTypes();
  KVL::RegisterMapTypes();
  KVL::RegisterAppTypes();
}

}  // namespace kvltest
