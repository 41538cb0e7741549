// Script surfaces of the web-request proxy and of the two result records scripts receive.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/WrapSupport.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using host::lua::Any;
using host::lua::Bytes;
using HostQuarnFramework::Runtime::WebRequestFailureEventArgs;
using HostQuarnFramework::Runtime::WebRequestSuccessEventArgs;
using KVL::Network::WebRequestCompProxy;

// These adapters turn script arguments into the proxy's AddWebRequest overloads and expose the two
// result records, and the three Register functions bind them as script classes. A request call
// goes through one Add form, which picks the overload and returns the proxy's int. Both records
// share one template for their common members, while response bytes and error message are bound
// separately, each for one record. User data is packed by Wraps::StoredValue and unpacked by
// Wraps::ScriptValueOf, so the two conversions must stay matched.
int AddUri(WebRequestCompProxy& p, const std::string& uri) {
  return p.AddWebRequest(uri);
}
int AddBytes(WebRequestCompProxy& p, const std::string& uri, const Bytes& postData) {
  // A missing array becomes a plain URI request, so the dereference below is reached only with a
  // value.
  if (!postData) return p.AddWebRequest(uri);
  return p.AddWebRequest(uri, *postData);
}
int AddForm(WebRequestCompProxy& p, const std::string& uri,
            const std::shared_ptr<host::WebForm>& form) {
  if (!form) return p.AddWebRequest(uri);
  return p.AddWebRequest(uri, *form);
}
int AddUserData(WebRequestCompProxy& p, const std::string& uri, Any userData) {
  // A nil value is stored as an empty std::any, yet the call still goes to the user-data overload,
  // not the URI-only one.
  return p.AddWebRequest(uri, Wraps::StoredValue(std::move(userData)));
}
int AddTexts(WebRequestCompProxy& p, const std::string& uri, const std::string& uid,
             const std::string& sid, const std::string& code) {
  return p.AddWebRequest(uri, uid, sid, code);
}

template <class E>
struct Record {
  static int EventId() { return E::EventId(); }
  static int Id(const E& e) { return e.Id(); }
  static int SerialId(const E& e) { return e.SerialId; }
  static std::string Uri(const E& e) { return e.WebRequestUri; }
  static Any UserData(const E& e) { return Wraps::ScriptValueOf(e.UserData); }
  static void Clear(E& e) { e.Clear(); }
  template <class Notice>
  static E& Fill(E& e, const std::shared_ptr<Notice>& n) {
    // The record itself is argument 1 of the script call, so the notice is argument 2; the check
    // must precede the dereference.
    if (!n) throw host::lua::ScriptError("argument #2 is nil");
    return e.Fill(*n);
  }
};

std::string ResponseBytes(const WebRequestSuccessEventArgs& e) {
  // The presence flag travels beside the bytes because an empty span cannot tell a missing
  // response, which raises a script error, from a zero-length one, which gives an empty string.
  return Wraps::ByteString(e.GetWebResponseBytes(), e.HasWebResponseBytes(), "the web response");
}
std::string ErrorMessage(const WebRequestFailureEventArgs& e) {
  return e.ErrorMessage;
}

}  // namespace

void KVL_Network_WebRequestCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  r.Class<WebRequestCompProxy>("WebRequestCompProxy")
      .Fn<&WebRequestCompProxy::Init>()
      .Fn("AddWebRequest", Form<&AddUri>, Form<&AddBytes>, Form<&AddForm>, Form<&AddUserData>,
          Form<&AddTexts>)
      .Ctor(New<>)
      .StaticProperty<&WebRequestCompProxy::Instance>()
      .End();
}

void HostQuarnFramework_Runtime_WebRequestSuccessEventArgsWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using R = Record<WebRequestSuccessEventArgs>;
  r.Class<WebRequestSuccessEventArgs>("WebRequestSuccessEventArgs")
      .Fn<&ResponseBytes>("GetWebResponseBytes")
      .Fn<&R::Clear>()
      .Fn<&R::Fill<QuarnFramework::WebRequest::WebRequestSuccessInfo>>("Fill")
      .Ctor(New<>)
      .StaticProperty<&R::EventId>()
      .Property<&R::Id>()
      .Property<&R::SerialId>()
      .Property<&R::Uri>("WebRequestUri")
      .Property<&R::UserData>()
      .End();
}

void HostQuarnFramework_Runtime_WebRequestFailureEventArgsWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using R = Record<WebRequestFailureEventArgs>;
  r.Class<WebRequestFailureEventArgs>("WebRequestFailureEventArgs")
      .Fn<&R::Clear>()
      .Fn<&R::Fill<QuarnFramework::WebRequest::WebRequestFailureInfo>>("Fill")
      .Ctor(New<>)
      .StaticProperty<&R::EventId>()
      .Property<&R::Id>()
      .Property<&R::SerialId>()
      .Property<&R::Uri>("WebRequestUri")
      .Property<&ErrorMessage>()
      .Property<&R::UserData>()
      .End();
}
