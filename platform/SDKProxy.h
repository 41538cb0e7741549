// The bridge to the platform SDK: one method per SDK call, made by activity method name, and
// the dispatcher of the SDK's notices.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/PlatformJson.h"

namespace host {
class SdkActivity;
}
namespace HostStd::Collections {
class Hashtable;
}

class SDKProxy {
 public:
  // The account server's login reply.
  struct logincallbackdata {
    int64_t status = 0;
    std::string msg;
    std::string unionid;
    int64_t time = 0;
    std::string token;
    std::string nickname;
  };

  using ActivityCall =
      std::function<void(const std::string& method, const std::vector<std::string>& args)>;

  static SDKProxy& Instance();

  static inline std::shared_ptr<host::SdkActivity> activity;
  static inline std::map<std::string, std::string> payitemidtoid;
  static inline bool NoQuickLoginSign = false;

  std::string LoginType = "1";
  // Null until the SDK has sent an array; scripts hold this value itself.
  std::shared_ptr<KVL::Platform::Json> GetAppid;
  int PayType() const { return m_payType; }
  // The pay-type table, null until the SDK has sent one; null entries stand for elements that were
  // not objects. Scripts hold the list itself, so entries they add are the purchase service's too.
  using PayTable = std::vector<std::shared_ptr<HostStd::Collections::Hashtable>>;
  std::shared_ptr<PayTable> sdkpaydata;
  std::vector<int> PayQuantityList;
  std::string LastLoginType;
  // Null until the first login-switch notice; scripts hold the list itself, not a copy.
  std::shared_ptr<std::vector<int>> qxloginlist;
  std::string channel;
  std::string nickname;
  std::string payprice;

  // Outgoing calls; each is fire-and-forget.
  void Game_SDK_Init();
  void Game_SDK_Login(const std::string& uid);
  void Game_SDK_Logout();
  void Game_HideSplashScreen();
  void Game_SDK_PayWithAmount();
  void QXSDK_SelectLoginType(int type);
  void Monitor_UpLoad(const std::string& data);
  void QXSDK_Createorder(const std::string& order);
  void QXSDK_VerifyOrderResult(const std::string& data);
  void QXSDK_VerifyOrderPolling();
  void QXSDK_VerifyPayItemID(const std::string& text);
  void QXSDK_AppleStoreTicket(const std::string& itemId);
  void Game_OtherLogin();
  void Game_UIPrivacyBySDKOver();
  void Game_UpdateFinish();
  void Game_PayItemConsume(const std::string& ticket);
  void Game_PayItemConsume2(const std::string& ticket);
  void Game_ServerOrder(const std::string& order);
  void Game_SendData(const std::string& data);
  void Game_Subscribe(const std::string& data);
  void Game_UnSubscribe(const std::string& data);
  void Game_SystemCopyBuffer(const std::string& data);
  void SystemCopyBuffer(const std::string& text) { Game_SystemCopyBuffer(text); }

  // Fetches the activity when needed and starts the crash-report client.
  void Game_SDK_Start();
  // {"type": type, "data": data} to the SDK through "GameSendData".
  void sendgamedata(const std::string& type, const std::string& data);
  void QXSDK_SelectLoginTypeSetlogintype(int type);

  // The dispatcher of every SDK notice; never fails.
  void SDKCallBack(const std::string& data);
  void LoginSwitchCallBack(const std::string& mode);
  // The handlers of single notice types, as the dispatcher runs them; they throw on bad input.
  void SDKLoginSwitchCallBack(const std::string& data) { OnLoginSwitch(data); }
  void SDKLoginTokenName(const std::string& data);
  void SDKPushInit(const std::string& data) { OnPushInit(data); }
  void SetToken(const std::string& data);
  void Setprojectid(const std::string& data);
  void SDKPayType(const std::string& data) { OnPayType(data); }
  void LoginSuccessCallBack(const std::string& data);
  void SDKInitCallBack(const std::string& data, int64_t time, const std::string& token,
                       const std::string& nickname);
  void ReachablitCallBack(const std::string& data);
  void textsetprice();
  int Game_CallBack_NetworkStatus() { return 0; }
  void AntiAddiction(const std::string&) {}
  void SDKIDFAUpLoad(const std::string&) {}
  void LoginFailCallBack(const std::string&) {}
  void LogoutCallBack(const std::string&) {}
  void InitProxy() {}
  void Init() {}
  void Login() {}
  void Logout() {}
  void PayWithAmount() {}
  void HideSplashScreen() {}

  // Account login with the SDK's login result; the reply reaches the login window script.
  void SDKLoginToken(const std::string& json);
  // Login parameters for the SDK; the reply goes back to it as "sdkparam". Throws when the
  // request cannot be made.
  void SDKLoginParams(const std::string& json);

  // Method names called so far, in order, whether or not an activity was there to take them.
  const std::vector<std::string>& Calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }
  // Also hands every call to this function (tests and tools).
  void SetActivityCall(ActivityCall call) { m_call = std::move(call); }

  // Back to the state of a new process (tests).
  void Reset();

 private:
  void Call(const std::string& method, const std::optional<std::string>& arg = std::nullopt);
  void FetchActivity();
  void Dispatch(const std::string& type, const std::string& param);
  void OnLoginSwitch(const std::string& param);
  void OnPayType(const std::string& param);
  void OnLocalizationtype(const std::string& param);
  void OnPushInit(const std::string& param);
  void StoreLoginType(int type);
  // "m=<channel>&a=<action>" after the version file's login address; empty when unknown.
  static std::string LoginAddress(const std::string& channel, const std::string& action);

  int m_payType = 2;
  ActivityCall m_call;
  std::vector<std::string> m_calls;
};
