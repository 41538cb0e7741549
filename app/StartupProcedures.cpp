// Entry, hand-over and script start of the procedure start path.
#include "app/StartupProcedures.h"

#include "app/GameMain.h"
#include "app/GameMainHooks.h"
#include "app/KVLConst.h"
#include "app/Splash.h"
#include "app/UpdateManager.h"
#include "content/RL.h"
#include "core/LocalizationManager.h"
#include "core/UtilityAssembly.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/UIComponent.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"

namespace KVL::Startup {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::Localization::Language;

namespace {

// Makes a built-in view below the UI's root. Each failure is logged and gives null, which callers
// must expect: the splash step then moves on without its view.
std::shared_ptr<host::GameObject> InstantiateView(const char* name) {
  auto& instantiate = GameMainHooks::Current().instantiateBuiltin;
  auto ui = GameEntry::GetComponent<UIComponent>();
  if (!instantiate || !ui) {
    host::Log::Error(std::string("start-up view ") + name + " cannot be made: no UI");
    return nullptr;
  }
  auto view = instantiate(name, ui->InstanceRoot());
  if (!view) {
    host::Log::Error(std::string("start-up view ") + name + " is missing");
    return nullptr;
  }
  // Position and scale are set relative to the new parent, so the view sits at the root's origin
  // in its normal size whatever the template had stored.
  view->GetTransform()->SetLocalPosition({0, 0, 0});
  view->GetTransform()->SetLocalScale({1, 1, 1});
  view->SetName(name);
  return view;
}

// GameMain is held weakly; once it is gone, or before it exists, the answer is false.
bool TestUpdate() {
  auto main = GameMain::Instance.lock();
  return main && main->testUpdate;
}

// Prefers the current script component and falls back to the one registered with GameEntry.
// Standard exceptions end here as a log line, because this may run inside the loader's start
// callback, away from the procedure that asked for it.
void StartScripts() {
  try {
    if (auto* lua = LuaComponent::Current())
      lua->InitStart();
    else if (auto lua = GameEntry::GetComponent<LuaComponent>())
      lua->InitStart();
    else
      host::Log::Error("the scripts cannot start: no script component");
  } catch (const std::exception& e) {
    host::Log::Error(std::string("the scripts failed to start: ") + e.what());
  }
}

}  // namespace

void RegisterStartupProcedures() {
  using QuarnFramework::Procedure::ProcedureBase;
  QuarnFramework::Utility::Assembly::Register<ProcedureSplash, ProcedureBase>();
  QuarnFramework::Utility::Assembly::Register<ProcedureUpdate, ProcedureBase>();
  QuarnFramework::Utility::Assembly::Register<ProcedureLua, ProcedureBase>();
}

void ProcedureSplash::OnResourceInitComplete() {
  resInit = true;
  auto base = GameEntry::GetComponent<BaseComponent>();
  // In editor resource mode the completion is still recorded in resInit, but the version fields
  // keep their values.
  if (base && base->EditorResourceMode()) return;
  UpdateManager::Instance().curAppVersion = host::Application::Version();
  if (auto resource = GameEntry::GetComponent<ResourceComponent>())
    UpdateManager::Instance().curResVersion = resource->InternalResourceVersion();
}

// Settles the language, loads its start-up texts and shows the splash, whose end leads to
// OnSplashFinished. Both flags are lowered first, so a completion left from an earlier visit does
// not count for this one.
void ProcedureSplash::OnEnter(ProcedureOwner& procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  resInit = false;
  splashShowEnd = false;
  auto settings = GameEntry::GetComponent<SettingComponent>();
  auto localization = GameEntry::GetComponent<LocalizationComponent>();
  Language language = Language::Unspecified;
  // The player's saved choice wins over the system language. With neither source available the
  // language stays Unspecified and the English fallback below applies.
  if (settings && settings->HasKey(KVLConst::SelectLanguage))
    language = static_cast<Language>(settings->GetInt(KVLConst::SelectLanguage));
  else if (localization)
    language = localization->SystemLanguage();
  // A language the framework cannot name would stop the start here; English stands in.
  std::string name = QuarnFramework::Localization::ToString(language);
  // The name is checked as well as the value, since a saved number is cast without a range check
  // and may match no known language.
  if (language == Language::Unspecified || name.empty() || name == "Unspecified") {
    host::Log::Warning("no usable start-up language; English is used");
    language = Language::English;
    name = QuarnFramework::Localization::ToString(language);
  }
  if (localization) localization->SetLanguage(language);
  // The texts must be in place before the update window appears, as that window translates its
  // labels in its own Start.
  UpdateManager::Instance().localization.LoadDictionary(name);
  auto view = InstantiateView("AppSplash");
  auto splash = view ? view->GetComponent<Splash>() : nullptr;
  // The callback runs after this method has returned, so it captures the owner's address; owner
  // and procedure must both outlive the splash.
  ProcedureOwner* owner = &procedureOwner;
  if (splash)
    splash->SetShowFinshCallback([this, owner] { OnSplashFinished(*owner); });
  else
    OnSplashFinished(procedureOwner);
}

// Reached from the splash callback, or directly from OnEnter when there is no splash to show. It
// makes the update window and then enters ProcedureUpdate, the procedure that window looks for
// when it hands over.
void ProcedureSplash::OnSplashFinished(ProcedureOwner& procedureOwner) {
  InstantiateView("AppUpdate");
  UpdateManager& manager = UpdateManager::Instance();
  manager.curAppVersion = host::Application::Version();
  // The built-in resource version is read only where this platform takes updates; elsewhere
  // curResVersion stays unchanged.
  if (UpdateManager::UpdatesThisPlatform(TestUpdate()))
    if (auto resource = GameEntry::GetComponent<ResourceComponent>())
      manager.curResVersion = resource->InternalResourceVersion();
  ChangeState<ProcedureUpdate>(procedureOwner);
}

void ProcedureSplash::OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  if (resInit && splashShowEnd) ChangeState<ProcedureLua>(procedureOwner);
}

// Lowered on leaving as well as on entering, so the condition in OnUpdate cannot hold over into a
// later visit.
void ProcedureSplash::OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) {
  resInit = false;
  splashShowEnd = false;
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureUpdate::OnEnter(ProcedureOwner& owner) {
  ProcedureBase::OnEnter(owner);
  // Kept because UpdateEnd is called by the update window, outside the procedure callbacks that
  // are handed the owner.
  procedureOwner = &owner;
}

void ProcedureUpdate::UpdateEnd() {
  // Before the first OnEnter there is no owner, and the call does nothing.
  if (procedureOwner) ChangeState<ProcedureLua>(*procedureOwner);
}

// With a loader, the scripts start from its completion callback, which may come after this method
// returns; without one they start at once.
void ProcedureLua::OnEnter(ProcedureOwner& procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  // The script bundle is found through the loader's catalogue, which must be read first.
  if (IRL* loader = RL::Instance())
    loader->start([] { StartScripts(); });
  else
    StartScripts();
}

}  // namespace KVL::Startup
