// The dispatcher of the SDK's notices {"callbacktype", "param"}.
#include <exception>
#include <set>

#include "host/lua/Hashtable.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "platform/Account.h"
#include "platform/PlatformRoot.h"
#include "platform/PlatformStore.h"
#include "platform/RechargeManCompProxy.h"
#include "platform/SDKProxy.h"
#include "platform/ScriptFunction.h"
#include "platform/WebURLWnd.h"
#include "update/VersionInfo.h"

using KVL::Platform::Json;

namespace {

// Notices whose text carries tokens, store tickets, receipts or login data: only their type
// is logged, since log lines also reach the crash-report client.
const std::set<std::string>& SecretTypes() {
  // Listing a type here changes only what SDKCallBack writes to the log; the notice is still
  // dispatched as usual. A new notice whose text must stay out of the log has to be added here as
  // well as to KnownTypes.
  static const std::set<std::string> types = {"LoginToken", "SetToken", "PayCallBack",
                                              "PayVerification", "LoginParams"};
  return types;
}

const std::set<std::string>& KnownTypes() {
  // Gate in front of Dispatch: a type absent from this set is dropped, so a new notice needs an
  // entry here and a branch there. The match is exact, so each spelling, "LoinSwitch" included,
  // must equal what the SDK sends.
  static const std::set<std::string> types = {"Login",           "LoinSwitch",
                                              "SetAppID",        "PayCallBack",
                                              "LoginToken",      "LoginTokenName",
                                              "PayType",         "Localizationtype",
                                              "LogoutCallBack",  "LogoutCallAttestationBack",
                                              "PayVerification", "LoginParams",
                                              "CurrentPrice",    "Uploadidfa",
                                              "SDKIDFAUpLoad",   "PushInit",
                                              "SetToken",        "Setprojectid"};
  return types;
}

// The object a notice's parameter holds; throws with the type's name when it holds none.
Json ParamObject(const std::string& type, const std::string& param) {
  auto obj = KVL::Platform::ParseObject(param);
  // The message names the type but not the parameter, because SDKCallBack writes it to the log.
  if (!obj) throw std::runtime_error(type + ": param is not a JSON object");
  return *obj;
}

// A missing key throws and so ends the handler that asked for it. Values are returned as text, so
// callers compare and store strings whatever JSON type was sent.
std::string Member(const Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end()) throw std::runtime_error(std::string("missing member ") + key);
  return KVL::Platform::ValueText(*it);
}

// "uid_serverid" of the purchase under way; nothing when no purchase has stored it.
std::optional<std::pair<std::string, std::string>> StoredPurchaser() {
  if (!KVL::Platform::HasSetting("AppStoreOldUid")) return std::nullopt;
  std::string stored = KVL::Platform::GetSetting("AppStoreOldUid");
  size_t cut = stored.find('_');
  // The cut is at the first underscore: "1001_7" gives "1001" and "7", "1001_7_2" gives "1001" and
  // "7_2", and "1001" alone gives an empty server id.
  if (cut == std::string::npos) return std::make_pair(stored, std::string());
  return std::make_pair(stored.substr(0, cut), stored.substr(cut + 1));
}

}  // namespace

// Handlers report bad input by throwing, and the catch below turns that into a log line so that it
// does not reach the SDK's caller. Nothing is rolled back: what a handler assigned before it threw
// stays assigned.
void SDKProxy::SDKCallBack(const std::string& data) {
  try {
    auto notice = KVL::Platform::ParseObject(data);
    if (!notice) {
      // The text is not logged: it may be a secret-bearing notice that failed to parse.
      host::Log::Info("SDKCallBack: unreadable notice (" + std::to_string(data.size()) + " bytes)");
      return;
    }
    auto typeIt = notice->find("callbacktype");
    // A callbacktype that is absent or not a string reads as empty text, which KnownTypes does not
    // hold, so such a notice ends at the check below.
    std::string type =
        typeIt != notice->end() && typeIt->is_string() ? typeIt->get<std::string>() : std::string();
    if (SecretTypes().count(type))
      host::Log::Info("SDKCallBack" + type);
    else
      host::Log::Info("SDKCallBack" + data);
    // The check follows the logging, so a type this build does not handle still leaves a trace.
    if (typeIt == notice->end() || !KnownTypes().count(type)) return;
    // Handlers take their parameter as text; an absent one becomes an empty string here, and each
    // handler decides whether that is an error.
    auto paramIt = notice->find("param");
    std::string param =
        paramIt == notice->end() ? std::string() : KVL::Platform::ValueText(*paramIt);
    Dispatch(type, param);
  } catch (const std::exception& e) {
    host::Log::Info(std::string("SDKCallBack failed: ") + e.what());
  }
}

// Runs at most one branch per notice, on the text SDKCallBack extracted. Exceptions pass through
// to SDKCallBack, so branches may throw freely.
void SDKProxy::Dispatch(const std::string& type, const std::string& param) {
  auto& root = KVL::Platform::PlatformRoot::Current();
  // Accepted types that need no action.
  if (type == "Login" || type == "SDKIDFAUpLoad") return;
  if (type == "LoinSwitch") return OnLoginSwitch(param);
  if (type == "SetAppID") {
    auto parsed = KVL::Platform::ParseJson(param);
    // Anything but an array sets GetAppid back to null. A new object is made each time, so a
    // script holding the former value does not see it change.
    GetAppid = parsed && parsed->is_array() ? std::make_shared<Json>(std::move(*parsed)) : nullptr;
    return;
  }
  if (type == "PayCallBack") {
    // Parsed before the purchaser is looked up, so a malformed parameter is reported even when no
    // purchase is stored.
    Json obj = ParamObject(type, param);
    auto purchaser = StoredPurchaser();
    if (!purchaser) return;
    // Both members are read before the call is made; if "itemid" or "tiket" is missing, Member
    // throws and no order is sent.
    KVL::Proxy::RechargeManCompProxy::Instance().SendCreateOrder(
        purchaser->first, purchaser->second, Member(obj, "itemid"), Member(obj, "tiket"));
    return;
  }
  if (type == "LoginToken") return SDKLoginToken(param);
  if (type == "LoginTokenName") return SDKLoginTokenName(param);
  if (type == "PayType") return OnPayType(param);
  if (type == "Localizationtype") return OnLocalizationtype(param);
  if (type == "LogoutCallBack") {
    // The root's hooks may be unset, so they are tested before use.
    if (root.setReStartGame) root.setReStartGame(true);
    return;
  }
  if (type == "LogoutCallAttestationBack") {
    KVL::Platform::CallScript("UILoginWnd", "LogoutCallAttestationBack");
    return;
  }
  if (type == "PayVerification") {
    Json obj = ParamObject(type, param);
    auto purchaser = StoredPurchaser();
    if (!purchaser) return;
    // The stored purchaser replaces any uid or serverid in the notice; the other members go on as
    // they came.
    obj["uid"] = purchaser->first;
    obj["serverid"] = purchaser->second;
    KVL::Proxy::RechargeManCompProxy::Instance().SendVerificationOrder(obj);
    return;
  }
  if (type == "LoginParams") return SDKLoginParams(param);
  if (type == "CurrentPrice") {
    // Stored before the script call, so a script that reads payprice during the call finds the new
    // price.
    payprice = param;
    KVL::Proxy::RechargeManCompProxy::Instance().Setcurrentprice().Call({param});
    return;
  }
  if (type == "Uploadidfa") {
    VersionInfo* version = KVL::Platform::CurrentVersion();
    if (!version) throw std::runtime_error("Uploadidfa: no version file");
    host::Log::Info(version->uploadidfaurl + "?a=openapp");
    return;
  }
  if (type == "PushInit") return OnPushInit(param);
  if (type == "SetToken") return SetToken(param);
  if (type == "Setprojectid") return Setprojectid(param);
}

// Member throws before the assignment takes place, so a bad notice keeps the former nickname.
// SetToken and Setprojectid work the same way.
void SDKProxy::SDKLoginTokenName(const std::string& data) {
  nickname = Member(ParamObject("LoginTokenName", data), "nickname");
}

void SDKProxy::SetToken(const std::string& data) {
  KVL::Platform::Account::SelfToken = Member(ParamObject("SetToken", data), "Token");
}

void SDKProxy::Setprojectid(const std::string& data) {
  KVL::Platform::Account::projectid = Member(ParamObject("Setprojectid", data), "projectid");
}

// Takes "<mode>,<kind>_<kind>...". For example "2,1_3" sets LoginType to "2" and fills qxloginlist
// with 1 and 3, while "1" sets LoginType and leaves the list empty.
void SDKProxy::OnLoginSwitch(const std::string& param) {
  size_t comma = param.find(',');
  // Without a comma the position is npos, and substr then takes the whole text as the mode.
  std::string first = param.substr(0, comma);
  std::string kinds = comma == std::string::npos ? std::string() : param.substr(comma + 1);
  LoginType = first;
  std::string mode = first;
  // "22" is handled as mode "2" with the quick-login flag set; LoginType keeps the "22" that was
  // sent.
  if (first == "22") {
    NoQuickLoginSign = true;
    mode = "2";
  }
  // A new list instead of a cleared one, so scripts holding the former list keep its contents. It
  // is made before the return below, so after a notice in another mode the list is empty, not
  // null.
  qxloginlist = std::make_shared<std::vector<int>>();
  if (mode != "2" && first != "4") return;
  std::string bundle = host::Application::BundleId();
  // The last login type is stored under the bundle id; "0" stands for none stored.
  LastLoginType = KVL::Platform::HasSetting(bundle) ? KVL::Platform::GetSetting(bundle) : "0";
  size_t start = 0;
  // The <= lets an empty text or one ending in "_" make a last pass with an empty part, which stoi
  // rejects and the catch skips.
  while (start <= kinds.size()) {
    size_t cut = kinds.find('_', start);
    std::string part =
        kinds.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
    try {
      size_t used = 0;
      int value = std::stoi(part, &used);
      // stoi stops at the first character that is no digit, so "12x" yields 12 with used = 2
      // against a size of 3 and is dropped.
      if (used == part.size()) qxloginlist->push_back(value);
    } catch (const std::exception&) {
      // Parts that are not integers are skipped.
    }
    if (cut == std::string::npos) break;
    start = cut + 1;
  }
  // Comes last, so LoginType, LastLoginType and the list are already set when the window's Init
  // runs.
  if (first == "4") {
    auto& root = KVL::Platform::PlatformRoot::Current();
    if (WebURLWnd* wnd = root.weburlwnd ? root.weburlwnd() : nullptr) wnd->Init();
  }
}

void SDKProxy::OnPayType(const std::string& param) {
  auto list = KVL::Platform::ParseJson(param);
  if (!list || !list->is_array()) throw std::runtime_error("PayType: param is not a JSON array");
  auto table = std::make_shared<PayTable>();
  for (const auto& element : *list) {
    std::optional<Json> entry;
    // Each element must be a string that itself holds an object's text. Anything else becomes a
    // null entry, so positions in the table match the array: ["{\"id\":1}", 5] gives two entries,
    // the second null.
    if (element.is_string()) entry = KVL::Platform::ParseObject(element.get<std::string>());
    table->push_back(entry ? HostStd::Collections::Hashtable::FromJson(*entry) : nullptr);
  }
  // Swapped in only when complete; a throw above leaves the former table in place.
  sdkpaydata = std::move(table);
  host::Log::Info("PayType count:" + std::to_string(sdkpaydata->size()));
}

void SDKProxy::OnLocalizationtype(const std::string& locale) {
  // rfind with position 0 can match only at the start, which makes it a prefix test.
  auto starts = [&](const char* prefix) { return locale.rfind(prefix, 0) == 0; };
  int language;
  // Only these exact zh_ names are mapped; another one, such as "zh_SG", falls through to the
  // device language, as does a locale that matches no branch.
  if (locale == "zh_CN" || locale == "zh_CN_#Hans")
    language = 40;
  else if (locale == "zh_TW" || locale == "zh_HK" || locale == "zh_MO" || locale == "zh_CN_#Hant")
    language = 41;
  else if (starts("in_"))
    language = 20;
  else if (locale == "ms_MY" || starts("ms_"))
    language = 43;
  else
    language = static_cast<int>(host::Application::DeviceLanguage());
  auto& root = KVL::Platform::PlatformRoot::Current();
  if (root.initCurLocalization) root.initCurLocalization(language);
}

void SDKProxy::OnPushInit(const std::string& param) {
  Json obj = ParamObject("PushInit", param);
  KVL::Platform::Account::BRAND = Member(obj, "BRAND");
  KVL::Platform::Account::MODEL = Member(obj, "MODEL");
  // The text "0" makes the flag true and any other value makes it false; the push channel below
  // depends on this result.
  KVL::Platform::Account::isGooglePlay = Member(obj, "isGooglePlay") == "0";
  host::Log::Info("BRAND = " + KVL::Platform::Account::BRAND +
                  "  MODEL = " + KVL::Platform::Account::MODEL +
                  "  isGooglePlay = " + (KVL::Platform::Account::isGooglePlay ? "True" : "False"));
  // The conditional reads "pushchannel" only when the flag is false, so the notice may omit that
  // member when isGooglePlay is "0".
  KVL::Platform::Account::pushchannel =
      KVL::Platform::Account::isGooglePlay ? "fcm" : Member(obj, "pushchannel");
}
