// Script surfaces of the platform SDK bridge and of the payment proxy.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/PlatformScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "bindings/std/Hashtable.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"

namespace {

using KVL::Proxy::RechargeManCompProxy;

// The SDK's static calls go to the shared bridge.
template <auto M, class... A>
void Shared(A... a) {
  (SDKProxy::Instance().*M)(a...);
}
// Kept apart from Shared because that template returns nothing and would drop the status.
int NetworkStatus() {
  return SDKProxy::Instance().Game_CallBack_NetworkStatus();
}
// The live table, not a copy; assigning one replaces the contents.
std::map<std::string, std::string>& PayItemIds() {
  return SDKProxy::payitemidtoid;
}
void SetPayItemIds(std::map<std::string, std::string> v) {
  // Only the contents move in; the map object stays the same, so references handed out by the
  // getter remain valid. Old entries are not merged: assigning {b=3} over {a=1, b=2} leaves just
  // b=3.
  SDKProxy::payitemidtoid = std::move(v);
}
// Returns a copy, so scripts change the login type only by assigning the property.
std::string LoginType(const SDKProxy& s) {
  return s.LoginType;
}
void SetLoginType(SDKProxy& s, std::string v) {
  s.LoginType = std::move(v);
}
// The flag belongs to the class, so a change made by one script is seen by every reader.
bool NoQuickLoginSign() {
  return SDKProxy::NoQuickLoginSign;
}
void SetNoQuickLoginSign(bool v) {
  SDKProxy::NoQuickLoginSign = v;
}

void ClearProxy(RechargeManCompProxy& p) {
  p.Clear();
}

// Scripts hand the order data over as hash tables; the proxy sends their text form.
RechargeManCompProxy::Json TableJson(const std::shared_ptr<HostStd::Collections::Hashtable>& t) {
  // The table is dereferenced on the next line, so nil is turned into a script error first. All
  // three order calls below rely on this check.
  if (!t) throw host::lua::ScriptError("a hash table expected, got nil");
  return t->ToJson();
}
void SendVerificationOrder(RechargeManCompProxy& p,
                           const std::shared_ptr<HostStd::Collections::Hashtable>& data) {
  // The table is converted while the argument is being built, so a nil table raises its error
  // before the proxy is called and nothing is sent.
  p.SendVerificationOrder(TableJson(data));
}
void SendCreatServerOrder(RechargeManCompProxy& p, const std::string& uid,
                          const std::string& serverid, const std::string& itemid,
                          const std::shared_ptr<HostStd::Collections::Hashtable>& entry) {
  // The three ids pass through untouched; only the entry is converted, with the same nil check as
  // above.
  p.SendCreatServerOrder(uid, serverid, itemid, TableJson(entry));
}
void SendCreatPCServerOrder(RechargeManCompProxy& p, const std::string& uid,
                            const std::string& serverid, const std::string& itemid,
                            const std::shared_ptr<HostStd::Collections::Hashtable>& entry) {
  // Differs from the call above only in the proxy method it reaches; a change to how the entry is
  // converted belongs in TableJson, so that both stay alike.
  p.SendCreatPCServerOrder(uid, serverid, itemid, TableJson(entry));
}

}  // namespace

void SDKProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using S = SDKProxy;
  // Entries built with Shared take no instance and act on the shared bridge, while those naming a
  // member directly act on the object the script holds. After the method, Shared lists the
  // parameter types, which have to match the native signature: Game_SDK_Login needs const
  // std::string&, QXSDK_SelectLoginType needs int, and calls without arguments list none. The
  // script name is given as text each time because the template's own name is the same for all of
  // them.
  r.Class<S>("SDKProxy")
      .Fn<&Shared<&S::Game_SDK_Start>>("Game_SDK_Start")
      .Fn<&Shared<&S::Game_SDK_Init>>("Game_SDK_Init")
      .Fn<&Shared<&S::Game_SDK_Login, const std::string&>>("Game_SDK_Login")
      .Fn<&Shared<&S::Game_SDK_Logout>>("Game_SDK_Logout")
      .Fn<&Shared<&S::Game_HideSplashScreen>>("Game_HideSplashScreen")
      .Fn<&Shared<&S::Game_SDK_PayWithAmount>>("Game_SDK_PayWithAmount")
      .Fn<&NetworkStatus>("Game_CallBack_NetworkStatus")
      .Fn<&Shared<&S::QXSDK_SelectLoginTypeSetlogintype, int>>("QXSDK_SelectLoginTypeSetlogintype")
      .Fn<&Shared<&S::QXSDK_SelectLoginType, int>>("QXSDK_SelectLoginType")
      .Fn<&Shared<&S::Monitor_UpLoad, const std::string&>>("Monitor_UpLoad")
      .Fn<&Shared<&S::QXSDK_Createorder, const std::string&>>("QXSDK_Createorder")
      .Fn<&Shared<&S::QXSDK_VerifyOrderResult, const std::string&>>("QXSDK_VerifyOrderResult")
      .Fn<&Shared<&S::QXSDK_VerifyOrderPolling>>("QXSDK_VerifyOrderPolling")
      .Fn<&Shared<&S::QXSDK_VerifyPayItemID, const std::string&>>("QXSDK_VerifyPayItemID")
      .Fn<&Shared<&S::QXSDK_AppleStoreTicket, const std::string&>>("QXSDK_AppleStoreTicket")
      .Fn<&Shared<&S::Game_OtherLogin>>("Game_OtherLogin")
      .Fn<&Shared<&S::Game_PayItemConsume, const std::string&>>("Game_PayItemConsume")
      .Fn<&Shared<&S::Game_ServerOrder, const std::string&>>("Game_ServerOrder")
      .Fn<&Shared<&S::Game_SendData, const std::string&>>("Game_SendData")
      .Fn<&S::AntiAddiction>()
      .Fn<&Shared<&S::SystemCopyBuffer, const std::string&>>("SystemCopyBuffer")
      .Fn<&S::SDKLoginSwitchCallBack>()
      .Fn<&S::SDKLoginToken>()
      .Fn<&S::SDKLoginTokenName>()
      .Fn<&S::SDKIDFAUpLoad>()
      .Fn<&S::SDKPushInit>()
      .Fn<&S::SetToken>()
      .Fn<&S::Setprojectid>()
      .Fn<&S::SDKPayType>()
      .Fn<&S::textsetprice>()
      .Fn<&S::SDKCallBack>()
      .Fn<&S::LoginSuccessCallBack>()
      .Fn<&S::LoginFailCallBack>()
      .Fn<&S::LogoutCallBack>()
      .Fn<&S::ReachablitCallBack>()
      .Fn<&S::LoginSwitchCallBack>()
      .Fn<&S::sendgamedata>()
      .Fn<&S::InitProxy>()
      .Fn<&S::Init>()
      .Fn<&S::Login>()
      .Fn<&S::Logout>()
      .Fn<&S::PayWithAmount>()
      .Fn<&S::HideSplashScreen>()
      .Ctor(New<>)
      .StaticProperty<&PayItemIds, &SetPayItemIds>("payitemidtoid")
      .StaticProperty<&NoQuickLoginSign, &SetNoQuickLoginSign>()
      .Field<&S::nickname>()
      .Property<&LoginType, &SetLoginType>()
      .FieldReadOnly<&S::GetAppid>()
      .Property<&S::PayType>()
      .FieldReadOnly<&S::sdkpaydata>()
      .FieldReadOnly<&S::PayQuantityList>()
      .Field<&S::LastLoginType>()
      .Field<&S::qxloginlist>()
      .StaticProperty<&S::Instance>()
      .End();
}

namespace {

// The proxy's script functions, fetched on the first read and kept until it is cleared.
template <auto F>
host::lua::Function Script(RechargeManCompProxy& p) {
  // F is a member function of the proxy, called on p; the object it returns then yields the script
  // function. One template thus serves all three properties.
  return (p.*F)().Script();
}

}  // namespace

void KVL_Proxy_RechargeManCompProxyWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using P = RechargeManCompProxy;
  // Calls carrying a hash table go through the adapters above, the rest bind directly. The three
  // script functions have no setter, so scripts can read but not replace them here. Clear is
  // registered through ClearProxy under its native name.
  r.Class<P>("RechargeManCompProxy")
      .Fn<&ClearProxy>("Clear")
      .Fn<&P::Closeurlwnd>()
      .Fn<&P::SendAppStoreTicket>()
      .Fn<&P::SendCreateOrder>()
      .Fn<&SendVerificationOrder>("SendVerificationOrder")
      .Fn<&P::SendCreatOrderType>()
      .Fn<&SendCreatServerOrder>("SendCreatServerOrder")
      .Fn<&SendCreatPCServerOrder>("SendCreatPCServerOrder")
      .Ctor(New<>)
      .StaticProperty<&P::Instance>()
      .Property<&Script<&P::Errorcodewnd>>("Errorcodewnd")
      .Property<&Script<&P::closepcbtn>>("closepcbtn")
      .Property<&Script<&P::Setcurrentprice>>("Setcurrentprice")
      .End();
}
