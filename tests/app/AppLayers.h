// The component types of the root object's layer and of every layer below it, registered in
// layer order as the client does before its first scene.
#pragma once

#include "app/AppTypes.h"
#include "content/ContentTypes.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/render/Renderer.h"
#include "host/ui/UiTypes.h"
#include "maps/MapTypes.h"
#include "net/NetworkTypes.h"
#include "net/WebRequestComponent.h"
#include "script/ScriptTypes.h"
#include "ui/WidgetTypes.h"
#include "update/UpdateTypes.h"

namespace kvltest {

inline void RegisterAppLayers() {
  host::RegisterRenderTypes();
  host::RegisterUiTypes();
  HostQuarnFramework::Runtime::RegisterRuntimeTypes();
  HostQuarnFramework::Runtime::RegisterScriptTypes();
  KVL::Network::RegisterNetworkTypes();
  HostQuarnFramework::Runtime::RegisterWebRequestTypes();
  KVL::RegisterContentTypes();
  ui::RegisterWidgetTypes();
  KVL::RegisterUpdateTypes();
  KVL::RegisterMapTypes();
  KVL::RegisterAppTypes();
}

}  // namespace kvltest
