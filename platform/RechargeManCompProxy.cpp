// Purchase orders and their replies.
#include "platform/RechargeManCompProxy.h"

#include <optional>
#include <stdexcept>

#include "host/lua/Hashtable.h"
#include "host/system/Log.h"
#include "host/web/WebForm.h"
#include "net/HTTP.h"
#include "platform/PlatformRoot.h"
#include "platform/PlatformStore.h"
#include "platform/SDKProxy.h"
#include "platform/WebURLWnd.h"
#include "update/VersionInfo.h"

namespace KVL::Proxy {

namespace {

// Creates purchase orders and passes their results on. SendCreatOrderType checks a purchase, picks
// a pay type from the SDK's table and takes one of three routes: a web-page order, a server order
// or a store ticket. The order routes post a form and finish in a callback, where ReadReply must
// accept the reply before "ret" is looked at. Results go to the SDK or, for web-page orders, to
// the payment window. The members hashtable and payhashbata hold the latest entry and purchase.
constexpr int kOrderTimeoutSeconds = 8;
constexpr const char* kPurchaserKey = "AppStoreOldUid";

using Json = RechargeManCompProxy::Json;

// A missing key and a null value both give empty text, so callers cannot tell them apart; use
// Required where the value must exist.
std::string Text(const Json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? std::string() : Platform::ValueText(*it);
}

// Rejects a missing or null value, but an empty string passes.
std::string Required(const Json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || it->is_null())
    throw std::runtime_error(std::string("purchase lacks ") + key);
  return Platform::ValueText(*it);
}

// Uid "42" on server "7" is kept as "42_7". There is one key, so a later purchase overwrites it.
void StorePurchaser(const std::string& uid, const std::string& serverid) {
  Platform::SetSetting(kPurchaserKey, uid + "_" + serverid);
}

// The reply object with a numeric "ret"; nothing (and an error line) otherwise. The reply is
// never written to the log: it may carry receipts.
std::optional<Json> ReadReply(const host::WebRequestPtr& uwr, const char* action) {
  if (uwr->IsHttpError() || uwr->IsNetworkError()) {
    host::Log::Warning(std::string("order request failed: ") + action +
                       " status = " + std::to_string(uwr->ResponseCode()) +
                       (uwr->IsNetworkError() ? " network error" : "") + "  URL = " + uwr->Url());
    return std::nullopt;
  }
  auto obj = Platform::ParseObject(uwr->Text());
  if (!obj) {
    host::Log::Error(std::string("order reply is not a JSON object: ") + action);
    return std::nullopt;
  }
  auto ret = obj->find("ret");
  // A text such as "0" is refused here; RetIsZero relies on this check when it reads the value as
  // a number.
  if (ret == obj->end() || !ret->is_number()) {
    host::Log::Error(std::string("order reply has no numeric ret: ") + action);
    return std::nullopt;
  }
  return obj;
}

// Call this only on an object that ReadReply returned, since it neither looks for the key nor
// checks its type. Reading as double lets 0 and 0.0 both count as zero.
bool RetIsZero(const Json& reply) {
  return reply["ret"].get<double>() == 0.0;
}

// Store-ticket and verification replies go back to the SDK to consume the purchase.
void OnConsumeReply(const host::WebRequestPtr& uwr, const char* action) {
  auto reply = ReadReply(uwr, action);
  if (!reply) return;
  std::string text = uwr->Text();
  // The first call is made only for a zero ret, the second for any reply that ReadReply accepts.
  // Both get the reply text as received, not a new dump of the parsed object.
  if (RetIsZero(*reply)) SDKProxy::Instance().Game_PayItemConsume(text);
  SDKProxy::Instance().Game_PayItemConsume2(text);
}

}  // namespace

RechargeManCompProxy& RechargeManCompProxy::Instance() {
  static RechargeManCompProxy instance;
  return instance;
}

// Drops only the three script functions; the latest pay-type entry and purchase stay.
void RechargeManCompProxy::Clear() {
  _errorcodewnd.Clear();
  _setcurrentprice.Clear();
  _closepcbtn.Clear();
}

std::string RechargeManCompProxy::OrderAddress(const Json& entry, const char* action) {
  VersionInfo* version = Platform::CurrentVersion();
  if (!version) throw std::runtime_error("no version file: no pay-order address");
  // The channel comes from the SDK: escaped so that it can never change the action.
  return version->paycreateorder_url + "?m=" + host::WebForm::Escape(Text(entry, "channel")) +
         "&a=" + action;
}

Json RechargeManCompProxy::FirstPayType() {
  const auto& table = SDKProxy::Instance().sdkpaydata;
  if (!table || table->empty() || !table->front())
    throw std::runtime_error("no pay-type table from the SDK");
  return table->front()->ToJson();
}

// The three required fields are read before any member changes, so a purchase lacking one leaves
// the previous hashtable and payhashbata in place.
void RechargeManCompProxy::SendCreatOrderType(const std::string& json, int index) {
  auto purchase = Platform::ParseObject(json);
  if (!purchase) throw std::runtime_error("purchase is not a JSON object");
  std::string itemid = Required(*purchase, "itemid");
  std::string uid = Required(*purchase, "uid");
  std::string serverid = Required(*purchase, "serverid");
  const auto& table = SDKProxy::Instance().sdkpaydata;
  // Without a table the index is ignored and the entry already in hashtable is used again. The
  // called method throws if that entry has no channel.
  if (!table) {
    payhashbata = *purchase;
    SendCreatPCServerOrder(uid, serverid, itemid, hashtable);
    return;
  }
  // The bounds are tested before the slot is read, and an empty slot counts as no pay type.
  if (index < 0 || static_cast<size_t>(index) >= table->size() || !(*table)[index])
    throw std::runtime_error("no pay type at index " + std::to_string(index));
  payhashbata = *purchase;
  hashtable = (*table)[index]->ToJson();
  // ValueText makes the number 1 and the text "1" equal here. A missing type gives empty text and
  // so ends in the ticket branch.
  std::string type = Text(hashtable, "type");
  if (type == "0")
    SendCreatPCServerOrder(uid, serverid, itemid, hashtable);
  else if (type == "1")
    SendCreatServerOrder(uid, serverid, itemid, hashtable);
  else
    SendAppStoreTicket(uid, serverid, json);
}

void RechargeManCompProxy::SendAppStoreTicket(const std::string& uid, const std::string& serverid,
                                              const std::string& text) {
  host::Log::Info(uid + "_" + serverid);
  StorePurchaser(uid, serverid);
  SDKProxy::Instance().QXSDK_AppleStoreTicket(text);
}

void RechargeManCompProxy::SendCreateOrder(const std::string& uid, const std::string& serverid,
                                           const std::string& itemid, const std::string& ticket) {
  // This route always takes the first entry of the table, whichever index an earlier purchase
  // used.
  const Json entry = FirstPayType();
  hashtable = entry;
  std::string url = OrderAddress(entry, PAY_CREATEORDER);
  host::Log::Info("uid:" + uid + " serverid:" + serverid + " itemid:" + itemid + " url: " + url);
  host::WebForm form;
  form.AddField("uid", uid);
  form.AddField("serverid", serverid);
  form.AddField("itemid", itemid);
  form.AddField("ticket", ticket);
  form.AddField("appid", Text(entry, "appid"));
  HTTP::POST(url, form, kOrderTimeoutSeconds,
             [](const host::WebRequestPtr& uwr) { OnConsumeReply(uwr, PAY_CREATEORDER); });
}

void RechargeManCompProxy::SendVerificationOrder(const Json& data) {
  std::string url = OrderAddress(FirstPayType(), PAY_VERIFICATIONORDER);
  host::WebForm form;
  // Each top-level key becomes one form field; a nested object or array is sent as its compact
  // JSON text.
  for (const auto& [key, value] : data.items()) form.AddField(key, Platform::ValueText(value));
  HTTP::POST(url, form, kOrderTimeoutSeconds,
             [](const host::WebRequestPtr& uwr) { OnConsumeReply(uwr, PAY_VERIFICATIONORDER); });
}

void RechargeManCompProxy::SendCreatServerOrder(const std::string& uid, const std::string& serverid,
                                                const std::string& itemid, const Json& entry) {
  // Saved before the address is built, so the purchaser stays stored even if OrderAddress throws.
  StorePurchaser(uid, serverid);
  std::string url = OrderAddress(entry, PAY_CREATEORDER);
  host::WebForm form;
  form.AddField("uid", uid);
  form.AddField("serverid", serverid);
  form.AddField("itemid", itemid);
  form.AddField("appid", Text(entry, "appid"));
  std::string channel = Text(entry, "channel");
  Json purchase = payhashbata;
  HTTP::POST(url, form, kOrderTimeoutSeconds, [channel, purchase](const host::WebRequestPtr& uwr) {
    auto reply = ReadReply(uwr, "server order");
    if (!reply) return;
    host::Log::Info("ret:" + Platform::ValueText((*reply)["ret"]));
    // A non-zero ret ends the order here, and the SDK is not called.
    if (!RetIsZero(*reply)) return;
    Json order = *reply;
    if (order.contains("channel")) {
      host::Log::Error("server order reply already holds a channel; not handed to the SDK");
      return;
    }
    order["channel"] = channel;
    // Only fills gaps, so the reply's values win. A reply of ret 0 and itemid "5" with a purchase
    // of itemid "3" and uid "9" gives ret 0, itemid "5", the channel and uid "9".
    for (const auto& [key, value] : purchase.items())
      if (!order.contains(key)) order[key] = value;
    SDKProxy::Instance().Game_ServerOrder(Platform::DumpUtf8(order));
  });
}

void RechargeManCompProxy::SendCreatPCServerOrder(const std::string& uid,
                                                  const std::string& serverid,
                                                  const std::string& itemid, const Json& entry) {
  StorePurchaser(uid, serverid);
  // Checked here because Text would turn a missing channel into empty text and the address would
  // be built without one.
  if (!entry.is_object() || !entry.contains("channel"))
    throw std::runtime_error("no pay type to address the web-page order");
  std::string url = OrderAddress(entry, PAY_PCCREATEORDER);
  host::WebForm form;
  form.AddField("uid", uid);
  form.AddField("serverid", serverid);
  form.AddField("itemid", itemid);
  form.AddField("appid", Text(entry, "appid"));
  // Read from the member, not from a parameter, so payhashbata must already hold this purchase, as
  // SendCreatOrderType arranges. A missing name is sent as empty text.
  form.AddField("name", Text(payhashbata, "itemname"));
  HTTP::POST(url, form, kOrderTimeoutSeconds, [](const host::WebRequestPtr& uwr) {
    auto reply = ReadReply(uwr, "web-page order");
    if (!reply) return;
    host::Log::Info("ret:" + Platform::ValueText((*reply)["ret"]));
    if (!RetIsZero(*reply)) return;
    auto& root = Platform::PlatformRoot::Current();
    // Either the hook or the window may be absent; the payment page is then not opened.
    if (WebURLWnd* wnd = root.weburlwnd ? root.weburlwnd() : nullptr)
      wnd->alipay(Text(*reply, "orderInfo"));
  });
}

void RechargeManCompProxy::Closeurlwnd() {
  auto& root = Platform::PlatformRoot::Current();
  if (WebURLWnd* wnd = root.weburlwnd ? root.weburlwnd() : nullptr) wnd->CloseWnd();
}

}  // namespace KVL::Proxy
