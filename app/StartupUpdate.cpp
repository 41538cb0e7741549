// Start, application-information exchange and state handlers of the start-up update window.
#include "app/StartupUpdate.h"

#include "app/GameMain.h"
#include "app/StartupProcedures.h"
#include "core/ResourceManager.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/ProcedureComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "net/WebRequestComponent.h"

namespace KVL::Startup {

using namespace HostQuarnFramework::Runtime;

namespace {

// Both numbers are compared with host::Application::Platform() to choose between opening an
// address, downloading a package and simply going on.
constexpr int kAndroid = 11;
constexpr int kIPhone = 8;

// The pointer form of any_cast gives null for another type instead of throwing, so foreign user
// data is just a mismatch. The sender must store a std::string: a plain character pointer would
// not be recognised.
bool IsUserData(const std::any& userData, const char* key) {
  const auto* text = std::any_cast<std::string>(&userData);
  return text && *text == key;
}

void Show(const std::shared_ptr<host::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}
template <class C>
void Show(const std::shared_ptr<C>& c, bool active) {
  // Hiding a component hides the whole object it sits on, children included.
  if (c) Show(c->GetGameObject(), active);
}
void SetText(const std::shared_ptr<host::Text>& t, const std::string& text) {
  if (t) t->text = text;
}

bool TestUpdate() {
  auto main = GameMain::Instance.lock();
  return main && main->testUpdate;
}

UpdateManager& Manager() {
  return UpdateManager::Instance();
}
// A key without an entry comes back as itself, so a missing text shows up on screen as its key.
std::string Text(const char* key) {
  return Manager().localization.GetString(key);
}

}  // namespace

void Update::DeclareFields(host::FieldBuilder<Update>& f) {
  f.Field("slider", &Update::slider)
      .Field("updateBtn", &Update::updateBtn)
      .Field("cancelBtn", &Update::cancelBtn)
      .Field("leftBtn", &Update::leftBtn)
      .Field("rightBtn", &Update::rightBtn)
      .Field("tipsRetryBtn", &Update::tipsRetryBtn)
      .Field("updateDescText", &Update::updateDescText)
      .Field("updateInfoText", &Update::updateInfoText)
      .Field("tipsText", &Update::tipsText)
      .Field("updateDescObj", &Update::updateDescObj)
      .Field("tipsObj", &Update::tipsObj)
      .Field("showImage", &Update::showImage);
}

// The order matters: labels are translated before any state writes its own text, and the handlers
// are in stateDic before RequestAppInfo, which runs the Init handler immediately.
void Update::Start() {
  LocalizeTexts();
  SubscribeDownloads(true);
  stateDic[State::Init] = [this] { ShowStatus("Update.TipsLabel6"); };
  stateDic[State::ResList] = [this] { ShowStatus("Update.TipsLabel7"); };
  stateDic[State::Check] = [this] { ShowStatus("Update.TipsLabel8"); };
  stateDic[State::UpdateRes] = [this] { OnUpdateRes(); };
  stateDic[State::UpdateApp] = [this] { OnUpdateApp(); };
  stateDic[State::Finish] = [this] { OnFinish(); };
  // The window's own button serves as "tap anywhere"; it does nothing until OnFinish has stored an
  // action.
  if (auto own = GetGameObject()->GetComponent<host::Button>())
    own->onClick.SetListener([this] { Tap(); });
  RequestAppInfo();
}

// Each handler is rebuilt from the same object and method that were subscribed, so the event
// module can match it; left subscribed, it would point at a destroyed window.
void Update::OnDestroy() {
  SubscribeDownloads(false);
  EventComponent::UnsubscribeThroughModule(WebRequestSuccessEventArgs::EventId(),
                                           Handler::Bind(this, &Update::OnWebRequestSuccess));
  EventComponent::UnsubscribeThroughModule(WebRequestFailureEventArgs::EventId(),
                                           Handler::Bind(this, &Update::OnWebRequestFailure));
  host::ScriptComponent::OnDestroy();
}

void Update::LocalizeTexts() {
  // A label's text doubles as its key. Labels that are not keys stay as they are, because an
  // unknown key answers as itself.
  for (const auto& text : GetGameObject()->GetComponentsInChildren<host::Text>(true))
    if (!text->text.empty()) text->text = Manager().localization.GetString(text->text);
}

// Called once from Start. Retries go to SendAppInfoRequest instead, so the two handlers are not
// subscribed again, and they are in place before the first request leaves.
void Update::RequestAppInfo() {
  Manager().updateState = State::Init;
  EventComponent::SubscribeThroughModule(WebRequestSuccessEventArgs::EventId(),
                                         Handler::Bind(this, &Update::OnWebRequestSuccess));
  EventComponent::SubscribeThroughModule(WebRequestFailureEventArgs::EventId(),
                                         Handler::Bind(this, &Update::OnWebRequestFailure));
  auto main = GameMain::Instance.lock();
  // Without a GameMain the address already held by the manager is kept.
  Manager().AppInfo_URL = main ? main->appInfoURL : Manager().AppInfo_URL;
  Manager().curAppVersion = host::Application::Version();
  if (host::Application::NetworkReachability() != 0)
    SendAppInfoRequest();
  else
    ShowTips(Text("Update.TipsLabel1"), [this] { SendAppInfoRequest(); });
  // Shows the Init status in both cases; when offline, the retry panel is open beside it.
  RunState();
}

void Update::SendAppInfoRequest() {
  auto web = GameEntry::GetComponent<WebRequestComponent>();
  if (!web) {
    host::Log::Error("application information cannot be asked for: no web-request component");
    return;
  }
  // The key travels with the request and comes back in the event, which is how the handlers
  // recognise their own answer.
  web->AddWebRequest(Manager().AppInfo_URL, Manager().GetAppInitPostData(),
                     std::any(std::string(APP_UPDATE_KEY)));
}

void Update::OnWebRequestFailure(const QuarnFramework::Sender&,
                                 const QuarnFramework::Event::QuarnEventArgs& e) {
  const auto& args = static_cast<const WebRequestFailureEventArgs&>(e);
  // The events report the results of other web requests too; those are left alone.
  if (!IsUserData(args.UserData, APP_UPDATE_KEY)) return;
  bool online = host::Application::NetworkReachability() != 0;
  ShowTips(Text(online ? "Update.TipsLabel2" : "Update.TipsLabel1"),
           [this] { SendAppInfoRequest(); });
}

void Update::OnWebRequestSuccess(const QuarnFramework::Sender&,
                                 const QuarnFramework::Event::QuarnEventArgs& e) {
  const auto& args = static_cast<const WebRequestSuccessEventArgs&>(e);
  if (!IsUserData(args.UserData, APP_UPDATE_KEY)) return;
  const auto& bytes = args.GetWebResponseBytes();
  // An unusable reply is a failed request: the player can retry instead of waiting for ever.
  if (!Manager().ParseGameInitInfo(std::string(bytes.begin(), bytes.end()))) {
    ShowTips(Text("Update.TipsLabel2"), [this] { SendAppInfoRequest(); });
    return;
  }
  OnAppInfo();
}

// Chooses the next step from the parsed reply. A platform without updates finishes at once. A
// newer application that carries its resources comes before any resource check, as the package
// would replace them. Otherwise updatable resources are checked, and the remaining case
// initialises the built-in ones.
void Update::OnAppInfo() {
  bool updates = UpdateManager::UpdatesThisPlatform(TestUpdate());
  auto resource = GameEntry::GetComponent<ResourceComponent>();
  // Set before the steps below, so that resource downloads started from them already have their
  // base address.
  if (updates && resource) resource->SetUpdatePrefixUri(Manager().ResURL);
  if (!updates) {
    SetState(State::Finish);
  } else if (Manager().IsAppNeedUpdate() &&
             Manager().appType == UpdateManager::AppType::INCLUDE_RES) {
    AppUpdateStep();
  } else if (resource &&
             resource->ResourceMode() == QuarnFramework::Resource::ResourceMode::Updatable) {
    // A positive answer leads to the version list step; zero or less means the resources can be
    // compared directly.
    if (Manager().CheckVersionList() > 0)
      VersionListStep();
    else
      ResourceCheckStep();
  } else {
    // Success, reported failure and exception all end in Finish. The lambda holds only the window
    // pointer and is copied into the callbacks, so it stays usable after this method returns.
    auto finish = [this] { SetState(State::Finish); };
    try {
      // Thrown inside the try block so that a missing component takes the same warn-and-finish way
      // as a failed initialisation.
      if (!resource) throw std::runtime_error("no resource component");
      resource->InitResources(finish, [finish](const std::string& message) {
        host::Log::Warning("framework resources not initialised: " + message);
        finish();
      });
    } catch (const std::exception& ex) {
      // The scripts load through their own loader; a framework resource list is no condition.
      host::Log::Warning(std::string("framework resources not initialised: ") + ex.what());
      finish();
    }
  }
}

void Update::AppUpdateStep() {
  // Asks again instead of relying on the caller: without a newer application the window goes to
  // Finish.
  SetState(Manager().IsAppNeedUpdate() ? State::UpdateApp : State::Finish);
}

void Update::VersionListStep() {
  if (host::Application::NetworkReachability() == 0)
    ShowTips(Text("Update.TipsLabel1"), [] { Manager().UpdateVersionList(); });
  SetState(State::ResList);
}

void Update::ResourceCheckStep() {
  // The state is set before the check starts; the other way round, a check that answered at once
  // would have its new state overwritten by Check.
  SetState(State::Check);
  Manager().CheckResources();
}

void Update::SetState(State state) {
  Manager().updateState = state;
  RunState();
}

// The state lives in the shared UpdateManager, so code there can change it too. A state with no
// handler, such as None, leaves the window as it is.
void Update::RunState() {
  auto it = stateDic.find(Manager().updateState);
  if (it != stateDic.end()) it->second();
}

// Shared by the Init, ResList and Check states, which have only a line of text to show and no
// progress.
void Update::ShowStatus(const char* key) {
  Show(updateDescObj, false);
  Show(slider, false);
  Show(updateInfoText, true);
  SetText(updateInfoText, Text(key));
}

void Update::OnUpdateRes() {
  Show(updateDescObj, true);
  Show(slider, true);
  Show(cancelBtn, false);
  Show(updateBtn, false);
  SetText(updateDescText, Manager().UpdateDesc);
  Show(updateInfoText, true);
  // Removes the status line of the previous state before the update details are shown.
  SetText(updateInfoText, "");
  ShowUpdateInfo();
}

void Update::OnUpdateApp() {
  UpdateManager& m = Manager();
  Show(updateDescObj, true);
  Show(updateInfoText, false);
  if (!needUpdateRes) ShowUpdateInfo();
  Show(slider, false);
  bool includeRes = m.appType == UpdateManager::AppType::INCLUDE_RES;
  int platform = host::Application::Platform();
  // With resources in the package, declining means leaving the game, so the button reads as exit
  // rather than cancel; the click handler below follows the same flag.
  if (cancelBtn)
    for (auto& label : cancelBtn->GetGameObject()->GetComponentsInChildren<host::Text>(true))
      label->text = Text(includeRes ? "Update.Exit" : "Update.Cancel");
  if (updateBtn)
    for (auto& label : updateBtn->GetGameObject()->GetComponentsInChildren<host::Text>(true))
      label->text = Text(platform == kIPhone || m.GotoTheURL ? "Update.Go" : "Update.Sure");
  // A forced update offers no way to decline. The remaining button is centred by setting only x to
  // 0: (120, -40, 0) becomes (0, -40, 0).
  if (m.ForceUpdateApp) {
    Show(cancelBtn, false);
    Show(updateBtn, true);
    if (updateBtn) {
      auto t = updateBtn->GetGameObject()->GetTransform();
      auto p = t->GetLocalPosition();
      t->SetLocalPosition({0, p.y, p.z});
    }
  } else {
    Show(cancelBtn, true);
    Show(updateBtn, true);
    OnClick(cancelBtn, [this, includeRes] {
      // Cleared before Finish, since OnFinish would otherwise announce finished resources and wait
      // for a tap.
      needUpdateRes = false;
      if (includeRes)
        host::Application::Quit();
      else
        SetState(State::Finish);
    });
  }
  // The manager's address and flags are read at the click, not when the window was drawn; only the
  // platform is captured.
  OnClick(updateBtn, [this, platform] {
    UpdateManager& m = Manager();
    if (platform == kIPhone || (platform == kAndroid && m.GotoTheURL)) {
      host::Application::OpenURL(m.AppURL);
    } else if (platform == kAndroid) {
      Show(updateInfoText, true);
      SetText(updateInfoText, Text("Update.TipsLabel10"));
      // Hidden before the download begins, so a second press cannot start another one.
      Show(updateBtn, false);
      DownloadPackage();
    } else {
      // Other platforms neither open an address nor download here; confirming simply goes on to
      // the scripts.
      needUpdateRes = false;
      SetState(State::Finish);
    }
  });
}

// After a resource update the player is asked to tap before the scripts start; otherwise the
// hand-over happens within this call.
void Update::OnFinish() {
  Show(slider, false);
  Show(cancelBtn, false);
  Show(updateBtn, false);
  Show(updateInfoText, true);
  if (needUpdateRes) {
    SetText(updateInfoText, Text("Update.TipsLabel11"));
    m_tapAction = [this] {
      // With the state at None, a later RunState finds no handler and does not run the finish step
      // again.
      Manager().updateState = State::None;
      HandOver();
    };
  } else {
    SetText(updateInfoText, "");
    HandOver();
  }
}

void Update::Tap() {
  // The action is taken out before it runs, so a second tap cannot repeat it and an action may
  // store a new one. The explicit null is needed because a moved-from std::function has no
  // guaranteed content.
  auto action = std::move(m_tapAction);
  m_tapAction = nullptr;
  if (action) action();
}

// Ends this window's part. Download events are dropped first, so none of them reaches the window
// through that subscription once the scripts take over.
void Update::HandOver() {
  SubscribeDownloads(false);
  auto procedures = GameEntry::GetComponent<ProcedureComponent>();
  // A missing component, no current procedure and a different procedure all give null and end in
  // the same error; only ProcedureUpdate can be told that the update is over.
  auto* update =
      procedures ? dynamic_cast<ProcedureUpdate*>(procedures->CurrentProcedure()) : nullptr;
  if (update)
    update->UpdateEnd();
  else
    host::Log::Error("the update window ended outside the update procedure");
}

void Update::ShowTips(const std::string& text, std::function<void()> retry) {
  Show(tipsObj, true);
  SetText(tipsText, text);
  OnClick(tipsRetryBtn, [this, retry = std::move(retry)] {
    // The panel closes before the retry runs. A retry that fails at once calls ShowTips again, and
    // closing afterwards would hide that new message.
    Show(tipsObj, false);
    if (retry) retry();
  });
}

void Update::SetSlider(float value) {
  // Limits the value to 0..1, so 1.4 is kept as 1 and -0.2 as 0. sliderValue is updated even when
  // there is no bar to show it.
  sliderValue = value > 0 ? (value < 1 ? value : 1) : 0;  // NaN lands on 0
  if (auto bar = slider ? slider->GetComponent<host::Slider>() : nullptr)
    bar->SetValue(sliderValue);
}

}  // namespace KVL::Startup
