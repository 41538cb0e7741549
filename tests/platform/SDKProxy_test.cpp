/*
 * Checks SDKProxy in both directions. Outgoing methods must arrive at the platform activity under
 * fixed method names, and incoming JSON notices must be sent by their callbacktype to the handler
 * that updates the proxy, the account data, the root hooks or the scripts. Notices pass through
 * the single entry point SDKCallBack, which logs bad input instead of throwing. Much of the state
 * is static or shared, so tests install their hooks and settings before sending a notice and read
 * the shared members afterwards.
 */
#include "platform/SDKProxy.h"

#include "host/device/CrashReporter.h"
#include "host/lua/Hashtable.h"
#include "host/system/Application.h"
#include "platform/Account.h"
#include "platform/PlatformFixture.h"
#include "platform/PlatformStore.h"
#include "platform/WebURLWnd.h"

namespace {

using platformtest::PlatformFixture;

// Wraps param as a string, so JSON passed here is escaped by the dump and arrives as text inside
// text, the same nesting as in a hand-written notice.
std::string Notice(const std::string& type, const std::string& param) {
  return KVL::Platform::DumpUtf8({{"callbacktype", type}, {"param", param}});
}

class SDKProxyTest : public PlatformFixture {};

TEST_F(SDKProxyTest, OutgoingCallsUseTheActivityMethodNames) {
  auto& sdk = SDKProxy::Instance();
  // An empty arg means that the activity method is called without an argument, which is different
  // from an empty string.
  struct Row {
    std::function<void()> call;
    std::string method;
    std::optional<std::string> arg;
  };
  // The activity names do not follow one pattern: some keep the underscore of the C++ name and
  // others drop it, so each pair is spelled out. Numbers are sent as text, 3 as "3", and
  // sendgamedata shares GameSendData by wrapping its two values in a type and data object.
  std::vector<Row> rows = {
      {[&] { sdk.Game_SDK_Logout(); }, "SdkLogout", {}},
      {[&] { sdk.Game_HideSplashScreen(); }, "Game_HideSplashScreen", {}},
      {[&] { sdk.Game_SDK_PayWithAmount(); }, "PayWithAmount", {}},
      {[&] { sdk.QXSDK_SelectLoginType(3); }, "QXSdkLoginType", "3"},
      {[&] { sdk.Monitor_UpLoad("m"); }, "MonitorUpLoad", "m"},
      {[&] { sdk.QXSDK_Createorder("o"); }, "QXSDKCreateorder", "o"},
      {[&] { sdk.QXSDK_VerifyOrderResult("v"); }, "QXSDKVerifyOrderResult", "v"},
      {[&] { sdk.QXSDK_VerifyOrderPolling(); }, "QXSDKVerifyOrderPolling", {}},
      {[&] { sdk.QXSDK_VerifyPayItemID("p"); }, "QXSDKVerifyPayItemID", "p"},
      {[&] { sdk.QXSDK_AppleStoreTicket("t"); }, "QXSDKAppleStoreTicket", "t"},
      {[&] { sdk.Game_OtherLogin(); }, "GameOtherLogin", {}},
      {[&] { sdk.Game_UIPrivacyBySDKOver(); }, "GameUIPrivacyBySDKOver", {}},
      {[&] { sdk.Game_UpdateFinish(); }, "GameUpdateFinish", {}},
      {[&] { sdk.Game_PayItemConsume("c"); }, "GamePayItemConsume", "c"},
      {[&] { sdk.Game_PayItemConsume2("c2"); }, "GamePayItemConsume2", "c2"},
      {[&] { sdk.Game_ServerOrder("s"); }, "GameServerOrder", "s"},
      {[&] { sdk.Game_SendData("d"); }, "GameSendData", "d"},
      {[&] { sdk.Game_Subscribe("a"); }, "GameSubscribe", "a"},
      {[&] { sdk.Game_UnSubscribe("b"); }, "GameUnSubscribe", "b"},
      {[&] { sdk.SystemCopyBuffer("x"); }, "SystemCopyBuffer", "x"},
      {[&] { sdk.sendgamedata("versioninfoend", "1"); }, "GameSendData",
       R"({"type":"versioninfoend","data":"1"})"},
  };
  for (const auto& row : rows) {
    // Clearing before each row lets the size check prove that one method makes exactly one call.
    activity->ClearCalls();
    row.call();
    ASSERT_EQ(1u, activity->Calls().size()) << row.method;
    EXPECT_EQ(row.method, activity->Calls()[0].method);
    EXPECT_EQ(row.arg, activity->Calls()[0].arg) << row.method;
  }
}

TEST_F(SDKProxyTest, LoginSetsCrashReportUserAndStartConfiguresTheClient) {
  auto reporter = std::make_shared<host::RecordingCrashReporter>();
  host::CrashReporter::SetCurrent(reporter);
  // The app id has to be set before Game_SDK_Start, which passes it to the reporter. The user id
  // comes from the login call instead.
  KVL::Platform::PlatformSettings::Current().crashReportAppId = "app-42";
  SDKProxy::Instance().Game_SDK_Login("u7");
  SDKProxy::Instance().Game_SDK_Start();
  EXPECT_EQ("u7", reporter->UserId());
  EXPECT_EQ("app-42", reporter->AppId());
  EXPECT_TRUE(reporter->HandlerInstalled());
  EXPECT_EQ(3, reporter->AutoReportLevel());
  EXPECT_EQ("SdkLogin", activity->Methods().at(0));
  // The reporter and the platform settings are process-wide, so both are put back to keep later
  // tests from seeing app-42.
  host::CrashReporter::SetCurrent(nullptr);
  KVL::Platform::PlatformSettings::Current() = {};
}

// Unlike QXSDK_SelectLoginType, this method stores the choice as text under the bundle id and does
// not call the activity.
TEST_F(SDKProxyTest, SelectedLoginTypeIsStoredUnderTheBundleId) {
  SDKProxy::Instance().QXSDK_SelectLoginTypeSetlogintype(4);
  EXPECT_EQ("4", KVL::Platform::GetSetting(host::Application::BundleId()));
  EXPECT_TRUE(activity->Calls().empty());
}

TEST_F(SDKProxyTest, EveryCallbackTypeReachesItsHandler) {
  auto& sdk = SDKProxy::Instance();
  bool restarted = false;
  int language = -1;
  auto& root = KVL::Platform::PlatformRoot::Current();
  root.setReStartGame = [&](bool v) { restarted = v; };
  root.initCurLocalization = [&](int l) { language = l; };
  version.uploadidfaurl = "http://idfa";
  host::LogCapture log(true);

  sdk.SDKCallBack(Notice("Login", "x"));
  // The text before the comma is the login type. The rest is split at underscores and parts that
  // are not numbers are dropped, so "1_3_x" gives 1 and 3.
  sdk.SDKCallBack(Notice("LoinSwitch", "22,1_3_x"));
  EXPECT_TRUE(SDKProxy::NoQuickLoginSign);
  EXPECT_EQ("22", sdk.LoginType);
  ASSERT_TRUE(sdk.qxloginlist);
  EXPECT_EQ((std::vector<int>{1, 3}), *sdk.qxloginlist);
  sdk.SDKCallBack(Notice("SetAppID", "[1,\"a\"]"));
  ASSERT_TRUE(sdk.GetAppid);
  EXPECT_EQ(2u, sdk.GetAppid->size());
  sdk.SDKCallBack(Notice("LoginTokenName", R"({"nickname":"Nick"})"));
  EXPECT_EQ("Nick", sdk.nickname);
  // Each element should be JSON text of its own. The bare 5 is not, so it becomes a null slot, and
  // the table keeps two entries with their indexes intact.
  sdk.SDKCallBack(Notice("PayType", R"(["{\"type\":\"0\",\"channel\":\"c\"}", 5])"));
  ASSERT_TRUE(sdk.sdkpaydata);
  ASSERT_EQ(2u, sdk.sdkpaydata->size());
  ASSERT_TRUE((*sdk.sdkpaydata)[0]);
  EXPECT_EQ("c", (*sdk.sdkpaydata)[0]->ToJson()["channel"]);
  EXPECT_FALSE((*sdk.sdkpaydata)[1]);
  sdk.SDKCallBack(Notice("Localizationtype", "zh_CN"));
  EXPECT_EQ(40, language);
  sdk.SDKCallBack(Notice("LogoutCallBack", ""));
  EXPECT_TRUE(restarted);
  sdk.SDKCallBack(Notice("LogoutCallAttestationBack", ""));
  sdk.SDKCallBack(Notice("CurrentPrice", "$1"));
  EXPECT_EQ("$1", sdk.payprice);
  sdk.SDKCallBack(Notice("Uploadidfa", ""));
  // The upload address is the configured one with "?a=openapp" added, so the setting itself
  // carries no query.
  EXPECT_TRUE(log.Contains(host::LogType::Log, "http://idfa?a=openapp"));
  sdk.SDKCallBack(Notice("SDKIDFAUpLoad", ""));
  // Here isGooglePlay is "1" and the given push channel is kept. The value "0" is the one that
  // replaces it.
  sdk.SDKCallBack(Notice("PushInit", R"({"BRAND":"B","MODEL":"M","isGooglePlay":"1",)"
                                     R"("pushchannel":"hw"})"));
  EXPECT_EQ("B", KVL::Platform::Account::BRAND);
  EXPECT_EQ("hw", KVL::Platform::Account::pushchannel);
  sdk.SDKCallBack(Notice("SetToken", R"({"Token":"T"})"));
  EXPECT_EQ("T", KVL::Platform::Account::SelfToken);
  sdk.SDKCallBack(Notice("Setprojectid", R"({"projectid":"P"})"));
  EXPECT_EQ("P", KVL::Platform::Account::projectid);
  // Comparing the full list also proves that the other notices make no script call: "attest" comes
  // from LogoutCallAttestationBack and the price from CurrentPrice.
  EXPECT_EQ((std::vector<std::string>{"attest", "setcurrentprice|$1"}), ScriptCalls());
  // LoginToken, LoginParams, PayCallBack and PayVerification are covered with their
  // services; no notice here reached a failure path.
  EXPECT_FALSE(log.Contains(host::LogType::Log, "SDKCallBack failed"));
}

TEST_F(SDKProxyTest, LoginSwitchModes) {
  struct Row {
    std::string param;
    std::string loginType;
    std::vector<int> list;
  };
  // Types 22, 2 and 4 take the list after the comma, while type 5 ends with an empty one although
  // "1_2" was sent. The list object exists in every case, so an empty list is not the same as a
  // null one.
  for (const Row& row : std::vector<Row>{{"22,1_3_x", "22", {1, 3}},
                                         {"5,1_2", "5", {}},
                                         {"2,4", "2", {4}},
                                         {"4,1_2", "4", {1, 2}}}) {
    SDKProxy::Instance().SDKCallBack(Notice("LoinSwitch", row.param));
    EXPECT_EQ(row.loginType, SDKProxy::Instance().LoginType) << row.param;
    ASSERT_TRUE(SDKProxy::Instance().qxloginlist) << row.param;
    EXPECT_EQ(row.list, *SDKProxy::Instance().qxloginlist) << row.param;
  }
  EXPECT_EQ("0", SDKProxy::Instance().LastLoginType);
}

TEST_F(SDKProxyTest, LocaleToLanguage) {
  int language = -1;
  KVL::Platform::PlatformRoot::Current().initCurLocalization = [&](int l) { language = l; };
  // The device language is the fallback for a locale without a rule of its own, such as zh_SG in
  // the last row, so the expected number is read at run time.
  int device = static_cast<int>(host::Application::DeviceLanguage());
  // For Chinese a script tag outranks the country: zh_CN with Hant gives 41, the same as zh_HK,
  // while zh_CN with Hans gives 40. Malay gives 43 for both countries.
  for (auto [locale, expected] : std::vector<std::pair<std::string, int>>{{"zh_CN_#Hans", 40},
                                                                          {"zh_HK", 41},
                                                                          {"zh_CN_#Hant", 41},
                                                                          {"in_ID", 20},
                                                                          {"ms_MY", 43},
                                                                          {"ms_SG", 43},
                                                                          {"zh_SG", device}}) {
    SDKProxy::Instance().SDKCallBack(Notice("Localizationtype", locale));
    EXPECT_EQ(expected, language) << locale;
  }
}

TEST_F(SDKProxyTest, GooglePlayPushUsesFcm) {
  // The flag reads the opposite way to what one might expect: "0" sets isGooglePlay to true, and
  // the push channel then becomes fcm whatever the notice names.
  SDKProxy::Instance().SDKCallBack(
      Notice("PushInit", R"({"BRAND":"B","MODEL":"M","isGooglePlay":"0","pushchannel":"hw"})"));
  EXPECT_TRUE(KVL::Platform::Account::isGooglePlay);
  EXPECT_EQ("fcm", KVL::Platform::Account::pushchannel);
}

TEST_F(SDKProxyTest, MalformedNoticesAreLoggedNeverThrown) {
  host::LogCapture log(true);
  // The first two entries cannot be read as a notice object at all. Those after them can be read,
  // but lack a type, name an unknown one or carry a param that does not suit their handler.
  const std::vector<std::string> notices = {
      "not json",
      "[1,2]",
      R"({"param":"x"})",
      R"({"callbacktype":"NoSuchType","param":"x"})",
      Notice("PayCallBack", "[]"),
      Notice("LoginToken", "nope"),
      Notice("LoginTokenName", "{}"),
      Notice("PayType", "{}"),
      Notice("PayVerification", "7"),
      Notice("LoginParams", "x"),
      Notice("PushInit", R"({"BRAND":"B"})"),
      Notice("SetToken", "[]"),
      Notice("Setprojectid", "{}"),
      Notice("Uploadidfa", ""),
  };
  // Removing the version data leaves Uploadidfa without an address, which is what puts it among
  // the failing notices.
  UpdateEnv::Get().version = nullptr;
  for (const auto& n : notices) EXPECT_NO_THROW(SDKProxy::Instance().SDKCallBack(n)) << n;
  EXPECT_TRUE(log.Contains(host::LogType::Log, "unreadable notice"));
  // This is a lower bound because unreadable notices are logged with a different message, so not
  // every entry in the list has to add to this count.
  EXPECT_GE(log.Count(host::LogType::Log, "SDKCallBack failed"), 8u);
  EXPECT_TRUE(HTTP::list().empty());
  EXPECT_TRUE(activity->Calls().empty());
}

TEST_F(SDKProxyTest, SecretBearingNoticesAreLoggedByTypeOnly) {
  host::LogCapture log(true);
  const std::string secret = "S3CRET-TOKEN";
  // Gives the verification notice the uid and server it needs, so that it gets past that lookup
  // with the secret in hand.
  KVL::Platform::SetSetting("AppStoreOldUid", "1_2");
  for (const auto& type :
       {"LoginToken", "SetToken", "PayCallBack", "PayVerification", "LoginParams"}) {
    // One param serves all five types: it holds the members that the login, token and payment
    // handlers look for, with the secret in Token and tiket.
    SDKProxy::Instance().SDKCallBack(Notice(type, std::string(R"({"channel":"c","Token":")") +
                                                      secret + R"(","tiket":")" + secret +
                                                      R"(","itemid":"1"})"));
    EXPECT_TRUE(log.Contains(host::LogType::Log, std::string("SDKCallBack") + type));
  }
  // The string and the object are left open, so the type cannot be read. Even then the raw text
  // must not be copied into the log.
  SDKProxy::Instance().SDKCallBack("{\"token\":\"" + secret);  // unreadable
  for (const auto& e : log.Entries()) EXPECT_EQ(std::string::npos, e.text.find(secret)) << e.text;
}

TEST_F(SDKProxyTest, TestPriceListGoesToThePriceScript) {
  SDKProxy::Instance().textsetprice();
  auto calls = ScriptCalls();
  ASSERT_EQ(1u, calls.size());
  EXPECT_NE(std::string::npos, calls[0].find("tarv2"));
}

}  // namespace
