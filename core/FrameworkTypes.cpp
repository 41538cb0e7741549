// The core's modules, each findable through its interface's name.
#include "core/FrameworkTypes.h"

#include "core/DataTableManager.h"
#include "core/DownloadManager.h"
#include "core/EventManager.h"
#include "core/FsmManager.h"
#include "core/LocalizationManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ProcedureManager.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/ResourceManager.h"
#include "core/SettingManager.h"
#include "core/ShellModules.h"
#include "core/SoundManager.h"

namespace QuarnFramework {

// Registers the core's modules with QuarnFrameworkEntry, pairing a concrete manager class with the
// interface it is looked up by. Callers can then ask for the interface and need not name the
// implementation. A new core module needs its own line here, and its declaration must be reachable
// from the includes above.
void RegisterFrameworkTypes() {
  using E = QuarnFrameworkEntry;
  E::RegisterModule<Event::EventManager, Event::IEventManager>();
  E::RegisterModule<ObjectPool::ObjectPoolManager, ObjectPool::IObjectPoolManager>();
  E::RegisterModule<Download::DownloadManager, Download::IDownloadManager>();
  E::RegisterModule<Resource::ResourceManager, Resource::IResourceManager>();
  E::RegisterModule<Fsm::FsmManager, Fsm::IFsmManager>();
  // SceneManager has no include of its own name above; its declaration arrives through one of the
  // other headers, as with DataNode, Entity, UI and Debugger.
  E::RegisterModule<Scene::SceneManager, Scene::ISceneManager>();
  E::RegisterModule<DataNode::DataNodeManager, DataNode::IDataNodeManager>();
  E::RegisterModule<DataTable::DataTableManager, DataTable::IDataTableManager>();
  E::RegisterModule<Entity::EntityManager, Entity::IEntityManager>();
  E::RegisterModule<Localization::LocalizationManager, Localization::ILocalizationManager>();
  E::RegisterModule<Setting::SettingManager, Setting::ISettingManager>();
  E::RegisterModule<Sound::SoundManager, Sound::ISoundManager>();
  E::RegisterModule<UI::UIManager, UI::IUIManager>();
  E::RegisterModule<Debugger::DebuggerManager, Debugger::IDebuggerManager>();
  // The procedure module receives its IFsmManager later, through Initialize.
  E::RegisterModule<Procedure::ProcedureManager, Procedure::IProcedureManager>();
}

}  // namespace QuarnFramework
