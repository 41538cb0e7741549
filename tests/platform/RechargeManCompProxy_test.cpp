/*
 * Runs purchases through the recharge proxy and checks what comes out at the platform activity,
 * the web view, the log or the caller. A pay table is put on SDKProxy first, then a purchase is
 * sent with an index into that table, and PumpAll lets the started requests finish before anything
 * is asserted. The chosen entry's type decides the route: "1" asks the server for an order, "2"
 * hands the purchase to the store and later registers its ticket, and "0" opens a payment page.
 * The table and the proxy are shared instances, so each purchase depends on the table set before
 * it.
 */
#include "platform/RechargeManCompProxy.h"

#include "host/device/WebView.h"
#include "host/lua/Hashtable.h"
#include "platform/PlatformFixture.h"
#include "platform/PlatformStore.h"
#include "platform/WebURLWnd.h"
#include "support/LoopbackHttp.h"

namespace {

using KVL::Platform::Json;
using KVL::Proxy::RechargeManCompProxy;

// Replaces the whole table. An entry that is not a JSON object becomes a null slot instead of
// being skipped, so later entries keep the positions that purchases select by index.
void SetPayTypes(const std::vector<Json>& entries) {
  auto table = std::make_shared<SDKProxy::PayTable>();
  for (const Json& e : entries)
    table->push_back(e.is_object() ? HostStd::Collections::Hashtable::FromJson(e) : nullptr);
  SDKProxy::Instance().sdkpaydata = table;
}

class RechargeTest : public platformtest::DevServerFixture {
 protected:
  RechargeManCompProxy& pay = RechargeManCompProxy::Instance();
};

TEST_F(RechargeTest, ServerOrderIsCompletedWithThePurchaseAndChannel) {
  SetPayTypes({{{"type", "1"}, {"channel", "srv"}, {"appid", "A"}}});
  // The item id is a number here and the uid is text. Both must come back in their own JSON type,
  // while the order id joins them as text: uid 12 and item 7 give o_12_7.
  pay.SendCreatOrderType(R"({"itemid":7,"uid":"12","serverid":"3","note":"say \"hi\""})", 0);
  PumpAll();
  auto sent = activity->LastArg("GameServerOrder");
  ASSERT_TRUE(sent);
  auto order = KVL::Platform::ParseObject(*sent);
  ASSERT_TRUE(order) << *sent;  // a quote inside a value keeps the text valid JSON
  EXPECT_EQ(0, (*order)["ret"]);
  EXPECT_EQ("o_12_7", (*order)["orderid"]);
  EXPECT_EQ("srv", (*order)["channel"]);
  EXPECT_EQ(7, (*order)["itemid"]);
  EXPECT_EQ("12", (*order)["uid"]);
  EXPECT_EQ("say \"hi\"", (*order)["note"]);
  // Sending a purchase also stores uid and server joined by an underscore, so 12 and 3 become
  // 12_3. The later receipt verification relies on this setting.
  EXPECT_EQ("12_3", KVL::Platform::GetSetting("AppStoreOldUid"));
}

TEST_F(RechargeTest, OverlappingPurchasesKeepTheirOwnData) {
  SetPayTypes({{{"type", "1"}, {"channel", "one"}, {"appid", "A"}},
               {{"type", "1"}, {"channel", "two"}, {"appid", "B"}}});
  // Both purchases are sent before the first pump, so the second one starts while the first still
  // waits for its reply. Each must keep its own item, uid and table entry.
  pay.SendCreatOrderType(R"({"itemid":"first","uid":"1","serverid":"9"})", 0);
  pay.SendCreatOrderType(R"({"itemid":"second","uid":"2","serverid":"9"})", 1);
  PumpAll();
  std::vector<std::string> orders;
  for (const auto& c : activity->Calls())
    if (c.method == "GameServerOrder") {
      auto o = *KVL::Platform::ParseObject(*c.arg);
      orders.push_back(o["orderid"].get<std::string>() + "/" + o["itemid"].get<std::string>() +
                       "/" + o["channel"].get<std::string>());
    }
  // The two replies may finish in either order, so the results are sorted before they are
  // compared.
  std::sort(orders.begin(), orders.end());
  EXPECT_EQ((std::vector<std::string>{"o_1_first/first/one", "o_2_second/second/two"}), orders);
  // The shared member holds just the latest purchase. A reply that read its item from here would
  // report "second" for both orders.
  EXPECT_EQ("second", pay.payhashbata["itemid"]);
}

TEST_F(RechargeTest, StorePurchaseTicketIsRegisteredAndConsumed) {
  SetPayTypes({{{"type", "2"}, {"channel", "store"}, {"appid", "S"}}});
  std::string purchase = R"({"itemid":"gem","uid":"5","serverid":"6"})";
  pay.SendCreatOrderType(purchase, 0);
  // The store route sends no request yet: the purchase text goes to the activity unchanged, and
  // the server is contacted after the store has returned a ticket.
  EXPECT_TRUE(HTTP::list().empty());
  EXPECT_EQ(purchase, activity->LastArg("QXSDKAppleStoreTicket"));
  // The param member is itself JSON text, which is why its quotes are escaped inside the outer
  // notice.
  SDKProxy::Instance().SDKCallBack(
      R"({"callbacktype":"PayCallBack","param":"{\"itemid\":\"gem\",\"tiket\":\"TK\"}"})");
  PumpAll();
  // One successful registration leads to two consume calls, in this order and with the same
  // argument.
  EXPECT_EQ((std::vector<std::string>{"QXSDKAppleStoreTicket", "GamePayItemConsume",
                                      "GamePayItemConsume2"}),
            activity->Methods());
  EXPECT_EQ(activity->LastArg("GamePayItemConsume"), activity->LastArg("GamePayItemConsume2"));
}

TEST_F(RechargeTest, FailingStoreOrderConsumesOnlyTheSecondWay) {
  SetPayTypes({{{"type", "2"}, {"channel", "store"}, {"appid", "S"}}});
  // With the item "fail" the first consume call must not appear, but the second still has to, so
  // the two calls do not depend on the same outcome.
  pay.SendCreateOrder("5", "6", "fail", "TK");
  PumpAll();
  EXPECT_EQ((std::vector<std::string>{"GamePayItemConsume2"}), activity->Methods());
}

TEST_F(RechargeTest, VerificationIsPostedWithUidAndServer) {
  SetPayTypes({{{"type", "2"}, {"channel", "store"}, {"appid", "S"}}});
  // The notice holds neither uid nor server, so they come from this setting. Two receipt members
  // plus those two make the 4 fields the reply counts.
  KVL::Platform::SetSetting("AppStoreOldUid", "5_6");
  SDKProxy::Instance().SDKCallBack(
      R"({"callbacktype":"PayVerification","param":"{\"receipt\":\"R\",\"sku\":\"k\"}"})");
  PumpAll();
  auto reply = activity->LastArg("GamePayItemConsume");
  ASSERT_TRUE(reply);
  EXPECT_EQ(4, (*KVL::Platform::ParseObject(*reply))["fields"]);
}

TEST_F(RechargeTest, WebPageOrderShowsThePaymentPage) {
  auto wndObject = host::GameObject::Create("Web");
  auto wnd = wndObject->AddComponent<WebURLWnd>();
  auto view = std::make_shared<host::RecordingWebView>();
  wnd->webView = view;
  // The proxy reaches the window through this hook, so it must be in place before the purchase is
  // sent.
  KVL::Platform::PlatformRoot::Current().weburlwnd = [&] { return wnd.get(); };
  SetPayTypes({{{"type", "0"}, {"channel", "web"}, {"appid", "W"}}});
  pay.SendCreatOrderType(R"({"itemid":"7","uid":"12","serverid":"3","itemname":"gold"})", 0);
  PumpAll();
  EXPECT_EQ("<html><body>pay gold</body></html>", view->Html());
  EXPECT_EQ(WebURLWnd::webtype::alipay, wnd->type);
  // Closing through the proxy both destroys the view and tells the scripts, which is how the
  // closepcbtn call arises.
  pay.Closeurlwnd();
  EXPECT_TRUE(view->IsDestroyed());
  EXPECT_EQ((std::vector<std::string>{"closepcbtn"}), ScriptCalls());
}

TEST_F(RechargeTest, FailedOrderRequestIsLogged) {
  // Points the order request at a path that gives no order, so the failure branch runs: a warning
  // is logged and the activity hears nothing.
  version.paycreateorder_url = server->Base() + "/nosuchorder";
  SetPayTypes({{{"type", "1"}, {"channel", "srv"}, {"appid", "A"}}});
  host::LogCapture log(true);
  pay.SendCreatOrderType(R"({"itemid":"7","uid":"12","serverid":"3"})", 0);
  PumpAll();
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "order request failed"));
  EXPECT_TRUE(activity->Calls().empty());
}

// Covers the inputs that are refused at once: an array instead of an object, a purchase without
// serverid, index 4 in a table of one entry, and no table at all. Each throws to the caller and
// queues no request.
TEST_F(RechargeTest, BadPurchasesFailToTheCaller) {
  SetPayTypes({{{"type", "1"}, {"channel", "srv"}}});
  EXPECT_THROW(pay.SendCreatOrderType("[]", 0), std::runtime_error);
  EXPECT_THROW(pay.SendCreatOrderType(R"({"itemid":"1","uid":"2"})", 0), std::runtime_error);
  EXPECT_THROW(pay.SendCreatOrderType(R"({"itemid":"1","uid":"2","serverid":"3"})", 4),
               std::runtime_error);
  SDKProxy::Instance().sdkpaydata.reset();
  EXPECT_THROW(pay.SendCreatOrderType(R"({"itemid":"1","uid":"2","serverid":"3"})", 0),
               std::runtime_error);
  // The setting is written before the table entry is looked up, so 2_3 is stored even though the
  // calls that carried uid 2 and server 3 threw.
  EXPECT_EQ("2_3", KVL::Platform::GetSetting("AppStoreOldUid"));
  EXPECT_TRUE(HTTP::list().empty());
}

class RechargeFormTest : public platformtest::PlatformFixture {};

// Uses its own loopback server so that the raw form can be read. The channel contains
// "&a=verificationorder"; unless it is escaped in the address, it would add a second action beside
// createorder.
TEST_F(RechargeFormTest, WebOrderFieldsAndEscapedChannel) {
  kvltest::LoopbackHttp http;
  std::vector<std::string> seen;
  std::string reply;
  http.Server().Post("/payorder", [&](const httplib::Request& req, httplib::Response& res) {
    seen.push_back(req.get_param_value("m") + "|" + req.get_param_value("a") + "|" + req.body);
    res.set_content(reply, "application/json");
  });
  http.Start();
  UseServer(http.Base());
  SetPayTypes({{{"type", "0"}, {"channel", "web&a=verificationorder"}, {"appid", "W"}}});
  reply = R"({"ret":"0","orderInfo":"x"})";  // ret as text is malformed
  host::LogCapture log(true);
  RechargeManCompProxy::Instance().SendCreatOrderType(
      R"({"itemid":7,"uid":"12","serverid":"3","itemname":"gold"})", 0);
  PumpAll();
  // The malformed reply leads to an error entry, not to another attempt, so exactly one request is
  // seen.
  ASSERT_EQ(1u, seen.size());
  EXPECT_EQ("web&a=verificationorder|createorder|uid=12&serverid=3&itemid=7&appid=W&name=gold",
            seen[0]);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "no numeric ret"));
  EXPECT_TRUE(activity->Calls().empty());
}

}  // namespace
