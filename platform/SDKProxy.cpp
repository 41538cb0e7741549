// Calls into the platform SDK by activity method name.
#include "platform/SDKProxy.h"

#include "host/device/CrashReporter.h"
#include "host/device/SdkActivity.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "platform/PlatformRoot.h"
#include "platform/PlatformStore.h"
#include "platform/ScriptFunction.h"

using KVL::Platform::Json;

// Forwards game requests to the SDK activity by method name and takes the SDK's answers back to
// scripts and the root object. Outgoing methods go through Call, which works with or without an
// activity. Game_SDK_Init and Game_SDK_Start fetch the activity, so one of them has to come first
// for calls to reach it. Login choices are also written to the settings store.
SDKProxy& SDKProxy::Instance() {
  static SDKProxy instance;
  return instance;
}

void SDKProxy::Reset() {
  *this = SDKProxy();
  activity.reset();
  payitemidtoid.clear();
  NoQuickLoginSign = false;
}

// Keeps an activity once it is found; while there is none, each call looks again.
void SDKProxy::FetchActivity() {
  if (!activity) activity = host::SdkActivity::Current();
}

// The method name is recorded first, then m_call runs, then the activity, so a call is recorded
// even when neither of them is set. No argument reaches m_call as an empty list, whereas empty
// text arrives as a list of one empty string.
void SDKProxy::Call(const std::string& method, const std::optional<std::string>& arg) {
  m_calls.push_back(method);
  if (m_call) m_call(method, arg ? std::vector<std::string>{*arg} : std::vector<std::string>{});
  if (activity) activity->Call(method, arg);
}

void SDKProxy::Game_SDK_Init() {
  FetchActivity();
  Call("InitSDK");
}

void SDKProxy::Game_SDK_Login(const std::string& uid) {
  // The uid goes only to the crash reporter; the SDK's login method gets no argument.
  host::CrashReporter::Current()->SetUserId(uid);
  Call("SdkLogin");
}

void SDKProxy::Game_SDK_Logout() {
  Call("SdkLogout");
}
void SDKProxy::Game_HideSplashScreen() {
  Call("Game_HideSplashScreen");
}
void SDKProxy::Game_SDK_PayWithAmount() {
  Call("PayWithAmount");
}

void SDKProxy::QXSDK_SelectLoginType(int type) {
  StoreLoginType(type);
  Call("QXSdkLoginType", std::to_string(type));
}

// Stores the choice as QXSDK_SelectLoginType does, but without calling the SDK.
void SDKProxy::QXSDK_SelectLoginTypeSetlogintype(int type) {
  StoreLoginType(type);
}

// The setting's key is the app's bundle id and its value the number as text, so type 2 is kept as
// "2". LastLoginType is set even when there is no store.
void SDKProxy::StoreLoginType(int type) {
  LastLoginType = std::to_string(type);
  KVL::Platform::SetSetting(host::Application::BundleId(), LastLoginType);
}

void SDKProxy::Monitor_UpLoad(const std::string& data) {
  Call("MonitorUpLoad", data);
}
void SDKProxy::QXSDK_Createorder(const std::string& order) {
  Call("QXSDKCreateorder", order);
}
void SDKProxy::QXSDK_VerifyOrderResult(const std::string& data) {
  Call("QXSDKVerifyOrderResult", data);
}
void SDKProxy::QXSDK_VerifyOrderPolling() {
  Call("QXSDKVerifyOrderPolling");
}
void SDKProxy::QXSDK_VerifyPayItemID(const std::string& text) {
  Call("QXSDKVerifyPayItemID", text);
}
void SDKProxy::QXSDK_AppleStoreTicket(const std::string& itemId) {
  Call("QXSDKAppleStoreTicket", itemId);
}
void SDKProxy::Game_OtherLogin() {
  Call("GameOtherLogin");
}
void SDKProxy::Game_UIPrivacyBySDKOver() {
  Call("GameUIPrivacyBySDKOver");
}
void SDKProxy::Game_UpdateFinish() {
  Call("GameUpdateFinish");
}
void SDKProxy::Game_PayItemConsume(const std::string& ticket) {
  Call("GamePayItemConsume", ticket);
}
void SDKProxy::Game_PayItemConsume2(const std::string& ticket) {
  Call("GamePayItemConsume2", ticket);
}
void SDKProxy::Game_ServerOrder(const std::string& order) {
  Call("GameServerOrder", order);
}
void SDKProxy::Game_SendData(const std::string& data) {
  Call("GameSendData", data);
}
void SDKProxy::Game_Subscribe(const std::string& data) {
  Call("GameSubscribe", data);
}
void SDKProxy::Game_UnSubscribe(const std::string& data) {
  Call("GameUnSubscribe", data);
}
void SDKProxy::Game_SystemCopyBuffer(const std::string& data) {
  Call("SystemCopyBuffer", data);
}

void SDKProxy::Game_SDK_Start() {
  FetchActivity();
  // The debug flag and app id are read at this moment, so the settings must be filled in before
  // this method runs.
  const auto& settings = KVL::Platform::PlatformSettings::Current();
  auto reporter = host::CrashReporter::Current();
  reporter->SetDebug(settings.crashReportDebug);
  reporter->Init(settings.crashReportAppId);
  reporter->InstallExceptionHandler();
  reporter->SetAutoReportLevel(3);
}

void SDKProxy::sendgamedata(const std::string& type, const std::string& data) {
  // The data stays a string: JSON text passed in is escaped inside the message, not nested as an
  // object.
  Json message = {{"type", type}, {"data", data}};
  Game_SendData(KVL::Platform::DumpUtf8(message));
}

void SDKProxy::LoginSwitchCallBack(const std::string& mode) {
  // A mode of "2" gives "2,1_2_3".
  LoginType = mode + ",1_2_3";
}

void SDKProxy::LoginSuccessCallBack(const std::string& data) {
  // The text is handed on as it came, unparsed, as the script function's only argument.
  KVL::Platform::CallScript("Login", "qxsdklogincallname", {data});
}

void SDKProxy::SDKInitCallBack(const std::string& data, int64_t time, const std::string& token,
                               const std::string& nick) {
  auto& root = KVL::Platform::PlatformRoot::Current();
  if (root.loginSuccessCallBack) root.loginSuccessCallBack(data, time, token, nick);
}

void SDKProxy::ReachablitCallBack(const std::string& data) {
  host::Log::Info("ReachablitCallBack:" + data);
}

void SDKProxy::textsetprice() {
  Json prices = Json::array(
      {{{"itemid", "tarv1"}, {"pricestr", "$0.99"}}, {{"itemid", "tarv2"}, {"pricestr", "$9.99"}}});
  // The price list is dumped to text first, so "param" is a string holding JSON and its reader has
  // to parse it a second time.
  Json notice = {{"callbacktype", "CurrentPrice"}, {"param", KVL::Platform::DumpUtf8(prices)}};
  SDKCallBack(KVL::Platform::DumpUtf8(notice));
}
