// Every engine-side framework type, registered once.
#include "core/runtime/RuntimeTypes.h"

#include "core/UtilityAssembly.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/DownloadAgentHelpers.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/JsonHelper.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/LogHelper.h"
#include "core/runtime/ModuleComponents.h"
#include "core/runtime/ProcedureComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/SoundComponent.h"
#include "core/runtime/ZipHelper.h"
#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

// Registers the log, zip, JSON and profiler helpers with the framework's type lookup, each paired
// with the interface it is looked up by. The work sits in the initialiser of a function-local
// static, which C++ runs once even if several threads make the first call.
void RegisterRuntimeTypes() {
  static const bool done = [] {
    using QuarnFramework::Utility::Assembly;
    Assembly::Register<LogHelper, QuarnFramework::Log::ILogHelper>();
    Assembly::Register<ZipHelper, QuarnFramework::Utility::Zip::IZipHelper>();
    Assembly::Register<JsonHelper, QuarnFramework::Utility::Json::IJsonHelper>();
    Assembly::Register<ProfilerHelper, QuarnFramework::Utility::Profiler::IProfilerHelper>();

    // The lambda has to return a value to initialise the static; the one-time initialisation is
    // the guard, not the value.
    return true;
  }();
  (void)done;
}

}  // namespace HostQuarnFramework::Runtime
