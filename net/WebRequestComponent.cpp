// Agent set-up of the web-request component and its module events turned into framework events.
#include "net/WebRequestComponent.h"

#include "core/Log.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/ReferencePool.h"
#include "core/runtime/GameEntry.h"
#include "host/object/TypeRegistry.h"
#include "net/HostWebRequestAgentHelper.h"

namespace HostQuarnFramework::Runtime {

namespace WR = QuarnFramework::WebRequest;

namespace {

// Joins the web-request module to the engine's components and events. Awake fetches the module and
// makes its start, success and failure notices fire pooled events; Start then finds the event
// component and creates the agent helpers. Add wraps the form and the caller's user data in one
// WWWFormInfo for the trip through the module, and this function unwraps it so that listeners see
// just what the caller passed.
std::any CallerData(const std::any& userData) {
  // The pointer form of any_cast returns null on another type instead of throwing, so user data
  // that was never wrapped passes through unchanged. A wrapped null pointer gives an empty value.
  const auto* info = std::any_cast<std::shared_ptr<WWWFormInfo>>(&userData);
  if (!info) return userData;
  return *info ? (*info)->UserData : std::any();
}

}  // namespace

WebRequestSuccessEventArgs& WebRequestSuccessEventArgs::Fill(const WR::WebRequestSuccessInfo& e) {
  SerialId = e.SerialId;
  WebRequestUri = e.WebRequestUri;
  // Goes through the setter so that the presence flag is raised even when the reply is empty.
  SetWebResponseBytes(e.WebResponseBytes);
  UserData = CallerData(e.UserData);
  return *this;
}

WebRequestFailureEventArgs& WebRequestFailureEventArgs::Fill(const WR::WebRequestFailureInfo& e) {
  SerialId = e.SerialId;
  WebRequestUri = e.WebRequestUri;
  ErrorMessage = e.ErrorMessage;
  UserData = CallerData(e.UserData);
  return *this;
}

void RegisterWebRequestTypes() {
  // The initializer of a local static runs once, even with concurrent callers, so repeated calls
  // register nothing more.
  static const bool done = [] {
    WR::RegisterWebRequestModule();
    return true;
  }();
  (void)done;
}

void WebRequestComponent::DeclareFields(host::FieldBuilder<WebRequestComponent>& f) {
  f.Field("m_WebRequestAgentHelperTypeName", &WebRequestComponent::m_WebRequestAgentHelperTypeName)
      .Field("m_CustomWebRequestAgentHelper", &WebRequestComponent::m_CustomWebRequestAgentHelper)
      .Field("m_WebRequestAgentHelperCount", &WebRequestComponent::m_WebRequestAgentHelperCount)
      .Field("m_Timeout", &WebRequestComponent::m_Timeout);
}

void WebRequestComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Web request manager is invalid.");
  if (!Module()) return;
  // The handlers are stored in the module, so a shared pointer here would keep the component alive
  // for as long as they stay installed.
  std::weak_ptr<WebRequestComponent> self = SharedAs<WebRequestComponent>();
  // Fired into the running event module, which every event component forwards to.
  auto fire = [self](std::shared_ptr<QuarnFramework::Event::QuarnEventArgs> e) {
    auto me = self.lock();
    // m_EventComponent is null until Start has found it; notices before that, or after the
    // component is gone, fire no event.
    if (!me || !me->m_EventComponent) return;
    if (auto events =
            QuarnFramework::QuarnFrameworkEntry::GetModule<QuarnFramework::Event::IEventManager>())
      events->Fire(me, std::move(e));
  };
  Module()->SetWebRequestStartHandler([fire](const WR::WebRequestStartInfo& i) {
    auto e = QuarnFramework::ReferencePool::Acquire<WebRequestStartEventArgs>();
    e->SerialId = i.SerialId;
    e->WebRequestUri = i.WebRequestUri;
    e->UserData = CallerData(i.UserData);
    fire(e);
  });
  Module()->SetWebRequestSuccessHandler([fire](const WR::WebRequestSuccessInfo& i) {
    auto e = QuarnFramework::ReferencePool::Acquire<WebRequestSuccessEventArgs>();
    e->Fill(i);
    fire(e);
  });
  Module()->SetWebRequestFailureHandler([fire](const WR::WebRequestFailureInfo& i) {
    // Logged before the event is made, so a failure shows in the log even when fire drops the
    // event.
    QuarnFramework::Log::Warning(
        "Web request failure, web request serial id '{0}', web request uri '{1}', error message "
        "'{2}'.",
        i.SerialId, i.WebRequestUri, i.ErrorMessage);
    auto e = QuarnFramework::ReferencePool::Acquire<WebRequestFailureEventArgs>();
    e->Fill(i);
    fire(e);
  });
  // The module copies its current time-out into each task as it is queued, so the setting has to
  // be in place before the first request. A later SetTimeout leaves queued tasks as they are.
  Module()->SetTimeout(m_Timeout);
}

void WebRequestComponent::Start() {
  m_EventComponent = GameEntry::GetComponent<EventComponent>();
  if (!m_EventComponent) {
    QuarnFramework::Log::Fatal("Event component is invalid.");
    // Returning here creates no helpers, and the module throws on a request while it has no agent.
    return;
  }
  m_InstanceRoot = host::GameObject::Create("Web Request Agent Instances");
  m_InstanceRoot->GetTransform()->SetParent(GetTransform());
  m_InstanceRoot->GetTransform()->SetLocalScale({1, 1, 1});
  for (int i = 0; i < m_WebRequestAgentHelperCount; ++i) AddWebRequestAgentHelper(i);
}

void WebRequestComponent::AddWebRequestAgentHelper(int index) {
  std::shared_ptr<WR::IWebRequestAgentHelper> helper;
  std::shared_ptr<host::GameObject> object;
  if (!m_WebRequestAgentHelperTypeName.empty()) {
    object = host::GameObject::Create("Web Request Agent Helper - " + std::to_string(index));
    helper = std::dynamic_pointer_cast<WR::IWebRequestAgentHelper>(
        object->AddComponent(m_WebRequestAgentHelperTypeName));
  } else if (index == 0 && m_CustomWebRequestAgentHelper) {
    helper = std::dynamic_pointer_cast<WR::IWebRequestAgentHelper>(m_CustomWebRequestAgentHelper);
    // Set only after the cast succeeded, so the clean-up below destroys just an object created
    // here and never the one from the scene.
    if (helper) object = m_CustomWebRequestAgentHelper->GetGameObject();
  }
  if (!helper || !object) {
    if (object) host::Object::Destroy(object);
    QuarnFramework::Log::Error("Can not create web request agent helper.");
    return;
  }
  object->SetName("Web Request Agent Helper - " + std::to_string(index));
  object->GetTransform()->SetParent(m_InstanceRoot->GetTransform());
  object->GetTransform()->SetLocalScale({1, 1, 1});
  Module()->AddWebRequestAgentHelper(helper);
}

int WebRequestComponent::Add(const std::string& uri, std::optional<std::vector<uint8_t>> postData,
                             std::optional<host::WebForm> form, std::any userData) {
  // Wrapped even when there is no form, so every request of this component travels in the same
  // shape.
  auto info = std::make_shared<WWWFormInfo>();
  info->WWWForm = std::move(form);
  info->UserData = std::move(userData);
  // CallerData looks for exactly a shared_ptr<WWWFormInfo>; passing another pointer type here
  // would hand listeners the wrapper itself. The 0 is the priority, the same for every request
  // made here.
  return Module()->AddWebRequest(uri, std::move(postData), 0, info);
}

}  // namespace HostQuarnFramework::Runtime
