// The root object's services: SDK entry points, login forms, crash-report log forwarding and
// the platform layer's view of the root object.
#include <stdexcept>

#include "app/GameMain.h"
#include "app/GameMainHooks.h"
#include "host/device/CrashReporter.h"
#include "host/device/SdkActivity.h"
#include "host/object/GameObject.h"
#include "host/system/Log.h"
#include "host/web/WebForm.h"
#include "net/HTTP.h"
#include "platform/PlatformJson.h"
#include "platform/PlatformRoot.h"
#include "platform/SDKProxy.h"
#include "platform/ScriptFunction.h"
#include "platform/UIPrivacyBySDK.h"
#include "platform/WebURLWnd.h"

namespace KVL {

namespace {

// Both HTTPPOST overloads share this limit because both send through PostForm.
constexpr int kPostTimeoutSeconds = 8;

const char* Flag(bool b) {
  return b ? "True" : "False";
}

// Returns before the reply arrives. The callback holds its own copy of func, since the caller's
// string may be gone by then, and captures no root object, so a restart cannot leave it with a
// dangling pointer.
void PostForm(const std::string& url, const std::string& func, const host::WebForm& form) {
  HTTP::POST(url, form, kPostTimeoutSeconds, [func](const host::WebRequestPtr& uwr) {
    // Either kind of failure sends the script code 1 with a text naming both flags and the URL;
    // the reply body is passed on only with code 0.
    if (uwr->IsHttpError() || uwr->IsNetworkError()) {
      std::string error =
          std::string("HTTPPOSTBack失败 uwr.isHttpError = ") + Flag(uwr->IsHttpError()) +
          "uwr.isNetworkError = " + Flag(uwr->IsNetworkError()) + "  URL = " + uwr->Url();
      Platform::CallScript("UILoginWnd", func, {1, error});
      host::Log::Warning(error);
      return;
    }
    // A script handler that throws a std::exception on a good reply is logged here, so the error
    // does not travel on into the HTTP code that runs this callback.
    try {
      Platform::CallScript("UILoginWnd", func, {0, uwr->Text()});
    } catch (const std::exception& e) {
      host::Log::Info(e.what());
    }
  });
}

}  // namespace

// Runs in the Awake of each root object and overwrites the same slots. The lambdas capture nothing
// and look up Instance when called, so they follow a replaced root and do not keep an old one
// alive.
void GameMain::InstallPlatformServices() {
  auto& root = Platform::PlatformRoot::Current();
  root.setReStartGame = [](bool value) { SetReStartGame(value); };
  root.loginSuccessCallBack = [](const std::string& data, int64_t time, const std::string& token,
                                 const std::string& nickname) {
    LoginSuccessCallBack(data, time, token, nickname);
  };
  // The raw pointer stays owned by the root object, so a caller should use it at once and not
  // store it. IsNull also turns a window already destroyed by the engine into nullptr.
  root.weburlwnd = []() -> WebURLWnd* {
    auto main = Instance.lock();
    return main && !host::Object::IsNull(main->weburlwnd) ? main->weburlwnd.get() : nullptr;
  };
  root.appUpdater1 = [] {
    if (auto main = Instance.lock()) main->AppUpdater1();
  };
  root.closeApp = [] { CloseApp(); };
  // While Instance is empty, a notice is dropped here without a log line.
  host::SdkActivity::SetReceiver([](const std::string& method, const std::string& arg) {
    if (auto main = Instance.lock()) main->OnSdkNotice(method, arg);
  });
  auto& hooks = GameMainHooks::Current();
  // Only an empty hook is filled, so one installed earlier by another layer is kept, and a later
  // root object's Awake does not replace it.
  if (!hooks.initPrivacyDialog)
    hooks.initPrivacyDialog = [](const std::shared_ptr<host::GameObject>& dialog) {
      // The leading :: is required: inside GameMain the plain name UIPrivacyBySDK finds the data
      // member, not the component class. A null dialog and a dialog without the component are both
      // skipped.
      if (auto c = dialog ? dialog->GetComponent<::UIPrivacyBySDK>() : nullptr) c->InitData();
    };
}

// The two handlers that do work are called, and the six names with empty bodies are accepted
// silently, so the warning marks names the root object does not have. A new SDK entry point needs
// a branch here, or its notices end in that warning.
void GameMain::OnSdkNotice(const std::string& method, const std::string& arg) {
  if (method == "GameSDKCallBack")
    GameSDKCallBack(arg);
  else if (method == "ReachablitCallBack")
    ReachablitCallBack(arg);
  else if (method != "QXSDKPayAppleStoreCallBack" && method != "QXSDKPayAppleStoreTicketPolling" &&
           method != "LogoutSuccessCallBack" && method != "ToggleTokenOnInit" &&
           method != "Subscribe" && method != "Unsubscribe")
    host::Log::Warning("SDK notice for an unknown method: " + method);
}

void GameMain::GameSDKCallBack(const std::string& data) {
  SDKProxy::Instance().SDKCallBack(data);
}

void GameMain::ReachablitCallBack(const std::string& data) {
  host::Log::Info("ReachablitCallBack:" + data);
}

// Being static, it needs no live root object. The same data string goes first to the login
// window's script and then to the anti-addiction call.
void GameMain::LoginSuccessCallBack(const std::string& data, int64_t time, const std::string& token,
                                    const std::string& nickname) {
  Platform::CallScript("UILoginWnd", "qxsdklogincallname", {data, time, token, nickname});
  SDKProxy::Instance().AntiAddiction(data);
}

void GameMain::QuickLogin(const std::string& channel, const std::string& token,
                          const std::string& id) {
  // The double braces make a JSON object with one member; a single pair would make an array of two
  // strings.
  Platform::Json login = {{"channel", channel}};
  // An empty token leaves the key out instead of sending an empty value: channel "a", no token and
  // id "7" give an object with only channel and account.
  if (!token.empty()) login["login_token"] = token;
  login["account"] = id;
  SDKProxy::Instance().SDKLoginToken(Platform::DumpUtf8(login));
}

void GameMain::HTTPPOST(const std::string& url, const std::string& func, const std::string& key1,
                        const std::string& value1, const std::string& key2,
                        const std::string& value2) {
  host::WebForm form;
  form.AddField(key1, value1);
  form.AddField(key2, value2);
  PostForm(url, func, form);
}

void GameMain::HTTPPOST(const std::string& url, const std::string& func, const std::string& key1,
                        const std::string& value1, const std::string& key2,
                        const std::string& value2, const std::string& key3,
                        const std::string& value3, const std::string& key4,
                        const std::string& value4) {
  host::WebForm form;
  form.AddField(key1, value1);
  form.AddField(key2, value2);
  form.AddField(key3, value3);
  form.AddField(key4, value4);
  PostForm(url, func, form);
}

// The type arrives as an int and is cast back to LogType; the stack trace is not forwarded. A type
// outside the three cases returns before the reporter is touched, so level is always set when it
// is used.
void GameMain::CrashReportLog(const std::string& log, const std::string&, int type) {
  int level;
  switch (static_cast<host::LogType>(type)) {
    case host::LogType::Error:
      level = 5;
      break;
    case host::LogType::Warning:
      level = 3;
      break;
    case host::LogType::Log:
      level = 0;
      break;
    default:
      return;  // assertions and exceptions reach the client through its own handler
  }
  host::CrashReporter::Current()->Log(level, log);
}

// The flag lasts as long as the process, so restarts and new root objects do not add a second
// receiver, which would report each log line twice.
void GameMain::AttachCrashReportLog() {
  static bool attached = false;
  if (attached) return;
  attached = true;
  host::Log::AddReceiver([](const std::string& text, const std::string& stack, host::LogType t) {
    CrashReportLog(text, stack, static_cast<int>(t));
  });
}

}  // namespace KVL
