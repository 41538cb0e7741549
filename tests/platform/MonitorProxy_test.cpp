/*
 * Checks the JSON that monitor reports send to the SDK activity. Each report puts its type first
 * and then the source's fields, with values turned into text; login and register take their fields
 * from the stored account. Sources that can't be turned into such an object throw before anything
 * is sent.
 */
#include "platform/MonitorProxy.h"

#include "platform/PlatformFixture.h"

namespace {

class MonitorProxyTest : public platformtest::PlatformFixture {
 protected:
  void TearDown() override {
    // The proxy is shared by the whole process, and the other test relies on finding no account.
    MonitorProxy::Instance().account.reset();
    PlatformFixture::TearDown();
  }
};

TEST_F(MonitorProxyTest, ReportsAreFlatObjectsOfTexts) {
  struct Row {
    std::function<void(MonitorProxy&)> call;
    std::string sent;
  };
  std::vector<Row> rows = {
      {[](MonitorProxy& m) { m.PayOrderMonitor(R"({"orderid":"A1","amount":6})"); },
       R"({"monitortype":"payorder","orderid":"A1","amount":"6"})"},
      {[](MonitorProxy& m) { m.PaySuccessMonitor(R"({"p":1.5,"ok":true})"); },
       R"({"monitortype":"paysuccess","p":"1.5","ok":"True"})"},
      {[](MonitorProxy& m) { m.GameEvent("{}"); }, R"({"monitortype":"gameevent"})"},
      {[](MonitorProxy& m) { m.GameEvent("{\"n\":\"\xe4\xb8\xad\\n\"}"); },
       R"({"monitortype":"gameevent","n":"\u4e2d\n"})"},
      {[](MonitorProxy& m) {
         m.setGameAccount(R"({"b":"2","a":"1"})");
         m.LoginMonitor();
       },
       R"({"monitortype":"login","b":"2","a":"1"})"},
      {[](MonitorProxy& m) { m.RegisterMonitor(); },
       R"({"monitortype":"register","b":"2","a":"1"})"},
  };
  // Rows run in order and share the proxy: the register row reuses the account set by the login
  // row.
  for (const auto& row : rows) {
    activity->ClearCalls();
    row.call(MonitorProxy::Instance());
    EXPECT_EQ(row.sent, activity->LastArg("MonitorUpLoad"));
  }
  EXPECT_EQ("1", MonitorProxy::Instance().keyvalueDic["a"]);
}

TEST_F(MonitorProxyTest, BadSourcesFailAndSendNothing) {
  auto& m = MonitorProxy::Instance();
  // No account has been set, so there is nothing to report.
  EXPECT_THROW(m.LoginMonitor(), std::runtime_error);
  EXPECT_THROW(m.GameEvent("[1]"), std::runtime_error);
  // The source's own key would clash with the type that the report adds.
  EXPECT_THROW(m.GameEvent(R"({"monitortype":"x"})"), std::runtime_error);
  EXPECT_THROW(m.PayOrderMonitor(R"({"a":null})"), std::runtime_error);
  EXPECT_TRUE(activity->Calls().empty());
}

}  // namespace
