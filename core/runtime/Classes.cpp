// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "core/runtime/BaseComponent.h"
#include "core/runtime/DataTableComponent.h"
#include "core/runtime/DownloadAgentHelpers.h"
#include "core/runtime/DownloadComponent.h"
#include "core/runtime/EntityComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/ModuleComponents.h"
#include "core/runtime/ProcedureComponent.h"
#include "core/runtime/QuarnFrameworkComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/SoundComponent.h"
#include "core/runtime/UIComponent.h"
#include "core/runtime/UIForm.h"
#include "host/object/TypeRegistry.h"

// Expands HOST_CLASS_DEFINE once for each listed class, completing the HOST_CLASS declaration in
// that class's header. The expansions sit in this one source file because headers are included in
// many places, while a definition with external linkage may exist only once in the program. The
// lines stand outside any namespace, so each class is given by its full name, and its header has
// to be included above. A new class declared with HOST_CLASS in this layer needs both its header
// and a line here. DefaultDataTableHelper shows why registration matters: DataTableComponent names
// it only by a string when it adds the component.
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::BaseComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::DataNodeComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::EntityComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::Entity)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::SceneComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::DataTableComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::DebuggerComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::DefaultDataTableHelper)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::DefaultDownloadAgentHelper)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::DefaultLocalizationHelper)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::DownloadAgentHelperBase)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::DownloadComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::EventComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::FsmComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::HostWebRequestDownloadAgentHelper)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::LocalizationComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::XmlLocalizationHelper)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::ObjectPoolComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::ProcedureComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::QuarnFrameworkComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::ResourceComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::SettingComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::SoundComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::UIComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::UIForm)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::UIFormLogic)
