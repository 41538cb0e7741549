// Forwarding between scripts and the web-request component.
#include "net/WebRequestCompProxy.h"

#include "core/Log.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "net/WebRequestComponent.h"

namespace KVL::Network {

namespace R = HostQuarnFramework::Runtime;

namespace {

// Carries script requests to the web-request component and brings its results back through a
// single hook. The component is looked up anew for each request, so no pointer to it is held here;
// when it is missing an error is logged and the request returns -1. Results arrive only after Init
// has subscribed the two handlers, which end in the same hook and differ in the flag they pass.
std::shared_ptr<R::WebRequestComponent> Component() {
  auto c = R::GameEntry::GetComponent<R::WebRequestComponent>();
  if (!c) QuarnFramework::Log::Error("Web request component is invalid.");
  return c;
}

}  // namespace

// Returned by reference so that the installer can assign to it. There is one hook for the whole
// program, and assigning another replaces the first.
WebRequestCompProxy::RequestBackHook& WebRequestCompProxy::RequestBack() {
  static RequestBackHook hook;
  return hook;
}

// The instance is static, so the `this` that Init binds into the event handlers stays valid while
// the program runs.
WebRequestCompProxy& WebRequestCompProxy::Instance() {
  static WebRequestCompProxy proxy;
  return proxy;
}

void WebRequestCompProxy::Init() {
  using H = QuarnFramework::Event::QuarnEventHandler;
  R::EventComponent::SubscribeThroughModule(R::WebRequestSuccessEventArgs::EventId(),
                                            H::Bind(this, &WebRequestCompProxy::RequestSuccess));
  R::EventComponent::SubscribeThroughModule(R::WebRequestFailureEventArgs::EventId(),
                                            H::Bind(this, &WebRequestCompProxy::RequestFailure));
}

int WebRequestCompProxy::AddWebRequest(const std::string& uri) {
  auto c = Component();
  return c ? c->AddWebRequest(uri) : -1;
}

int WebRequestCompProxy::AddWebRequest(const std::string& uri, std::any userData) {
  auto c = Component();
  return c ? c->AddWebRequest(uri, std::move(userData)) : -1;
}

int WebRequestCompProxy::AddWebRequest(const std::string& uri,
                                       const std::vector<uint8_t>& postData) {
  auto c = Component();
  return c ? c->AddWebRequest(uri, postData) : -1;
}

int WebRequestCompProxy::AddWebRequest(const std::string& uri, const host::WebForm& form) {
  auto c = Component();
  return c ? c->AddWebRequest(uri, form) : -1;
}

int WebRequestCompProxy::AddWebRequest(const std::string& uri, const std::string& uid,
                                       const std::string& sid, const std::string& code) {
  host::WebForm form;
  form.AddField("uid", uid);
  form.AddField("sid", sid);
  form.AddField("code", code);
  // The form overload does the component lookup, so a missing component gives -1 here too.
  return AddWebRequest(uri, form);
}

void WebRequestCompProxy::RequestSuccess(const QuarnFramework::Sender&,
                                         const QuarnFramework::Event::QuarnEventArgs& e) {
  // The hook is tested at each event, so a result that comes while none is installed goes no
  // further.
  if (RequestBack()) RequestBack()(true, e);
}

void WebRequestCompProxy::RequestFailure(const QuarnFramework::Sender&,
                                         const QuarnFramework::Event::QuarnEventArgs& e) {
  if (RequestBack()) RequestBack()(false, e);
}

}  // namespace KVL::Network
