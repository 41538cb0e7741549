// Account login: the SDK's login result becomes a login token of the game's account server.
#include <stdexcept>

#include "host/system/Log.h"
#include "host/web/WebForm.h"
#include "net/HTTP.h"
#include "platform/PlatformRoot.h"
#include "platform/SDKProxy.h"
#include "platform/ScriptFunction.h"
#include "update/VersionInfo.h"

using KVL::Platform::Json;

namespace {

constexpr int kLoginTimeoutSeconds = 8;

const char* Flag(bool b) {
  return b ? "True" : "False";
}

std::string FailureFlags(const host::WebRequestPtr& uwr) {
  return std::string(" uwr.isHttpError = ") + Flag(uwr->IsHttpError()) +
         "uwr.isNetworkError = " + Flag(uwr->IsNetworkError()) + "  URL = " + uwr->Url();
}

// Every member whose name does not contain "channel", as text, in the order read.
host::WebForm LoginForm(const Json& input) {
  host::WebForm form;
  // The test is for "channel" anywhere in the name, so "channelId" is left out too. The channel
  // itself travels in the address, as LoginAddress builds it.
  for (const auto& [key, value] : input.items())
    if (key.find("channel") == std::string::npos)
      form.AddField(key, KVL::Platform::ValueText(value));
  return form;
}

// The reply record; throws with a message that never quotes the body, which holds the token.
SDKProxy::logincallbackdata ReadReply(const std::string& body) {
  auto obj = KVL::Platform::ParseObject(body);
  if (!obj) throw std::runtime_error("login reply is not a JSON object");
  SDKProxy::logincallbackdata data;
  // A required member that is absent or null throws; an optional one keeps its default of 0. A
  // number in quotes or with a fraction, such as "0" or 1.5, throws in either case.
  auto integer = [&](const char* key, int64_t& out, bool required) {
    auto it = obj->find(key);
    if (it == obj->end() || it->is_null()) {
      if (required) throw std::runtime_error(std::string("login reply lacks ") + key);
      return;
    }
    if (!it->is_number_integer())
      throw std::runtime_error(std::string("login reply member is not an integer: ") + key);
    out = it->get<int64_t>();
  };
  // An absent text member leaves the field empty and is no error.
  auto text = [&](const char* key, std::string& out) {
    auto it = obj->find(key);
    if (it != obj->end()) out = KVL::Platform::ValueText(*it);
  };
  integer("status", data.status, true);
  integer("time", data.time, false);
  text("msg", data.msg);
  text("unionid", data.unionid);
  text("token", data.token);
  text("nickname", data.nickname);
  return data;
}

}  // namespace

// Adds no separator of its own, so logintoken_url must already end where a parameter can start.
// Channel "x1" with action "auth" appends "m=x1&a=auth".
std::string SDKProxy::LoginAddress(const std::string& channelName, const std::string& action) {
  VersionInfo* version = KVL::Platform::CurrentVersion();
  // Empty text is the sign for no version file; SDKLoginToken logs it and returns, SDKLoginParams
  // throws.
  if (!version) return {};
  // The channel comes from outside: escaped so that it can never add query parameters.
  return version->logintoken_url + "m=" + host::WebForm::Escape(channelName) + "&a=" + action;
}

// Posts the login data, then reports the outcome from the reply callback: "loginfail" to the login
// window script, or the root's success hook. Input that is no object, or a missing address, ends
// in a log line before any request.
void SDKProxy::SDKLoginToken(const std::string& json) {
  auto input = KVL::Platform::ParseObject(json);
  if (!input) {
    host::Log::Info("SDKLoginToken: login data is not a JSON object");
    return;
  }
  auto it = input->find("channel");
  std::string loginChannel = it == input->end() ? std::string() : KVL::Platform::ValueText(*it);
  std::string url = LoginAddress(loginChannel, "auth");
  if (url.empty()) {
    host::Log::Info("SDKLoginToken: no version file, no login address");
    return;
  }
  // Set once the request can be made and before its reply, so it names the channel last tried,
  // even if that login fails.
  channel = loginChannel;
  // The callback captures nothing, so it does not depend on this call's locals when the reply
  // arrives.
  HTTP::POST(url, LoginForm(*input), kLoginTimeoutSeconds, [](const host::WebRequestPtr& uwr) {
    if (uwr->IsHttpError() || uwr->IsNetworkError()) {
      host::Log::Warning("logincallback登入失败" + FailureFlags(uwr));
      KVL::Platform::CallScript("UILoginWnd", "loginfail", {std::string("NetError")});
      return;
    }
    logincallbackdata data;
    // A malformed reply becomes a "loginfail" carrying the reason, so the exception does not
    // escape into the HTTP code.
    try {
      data = ReadReply(uwr->Text());
    } catch (const std::exception& e) {
      KVL::Platform::CallScript("UILoginWnd", "loginfail", {std::string(e.what())});
      host::Log::Warning(std::string("logincallback登入失败trycatch ") + e.what());
      return;
    }
    if (data.status != 0) {
      // Here the script receives a number, the server's status; the other two failures pass a
      // text.
      KVL::Platform::CallScript("UILoginWnd", "loginfail", {static_cast<double>(data.status)});
      host::Log::Warning("logincallback登入失败 data.status = " + std::to_string(data.status));
      return;
    }
    auto& root = KVL::Platform::PlatformRoot::Current();
    if (root.loginSuccessCallBack)
      root.loginSuccessCallBack(data.unionid, data.time, data.token, data.nickname);
    host::Log::Info("logincallback登入成功");
  });
}

// Unlike SDKLoginToken it throws on bad input; when run from a notice, SDKCallBack catches and
// logs that.
void SDKProxy::SDKLoginParams(const std::string& json) {
  auto input = KVL::Platform::ParseObject(json);
  if (!input) throw std::runtime_error("SDKLoginParams: login data is not a JSON object");
  auto it = input->find("channel");
  std::string loginChannel = it == input->end() ? std::string() : KVL::Platform::ValueText(*it);
  std::string url = LoginAddress(loginChannel, "build");
  if (url.empty()) throw std::runtime_error("SDKLoginParams: no version file, no login address");
  host::Log::Info("url:" + url);
  HTTP::POST(url, LoginForm(*input), kLoginTimeoutSeconds, [](const host::WebRequestPtr& uwr) {
    if (uwr->IsHttpError() || uwr->IsNetworkError()) {
      host::Log::Warning("loginParam失败" + FailureFlags(uwr));
      return;
    }
    // The body goes to the SDK as received, without being parsed or checked here.
    SDKProxy::Instance().sendgamedata("sdkparam", uwr->Text());
  });
}
