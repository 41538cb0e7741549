/*
 * Drives account logins through SDKProxy and checks the script calls, the activity calls and the
 * log. A login starts either from a callback notice or directly with its JSON, and PumpAll must
 * run before the reply has any effect. Success travels through the root object's hook to the login
 * window script, while a refused or unreachable login ends in a loginfail call. LoginTest talks to
 * the development server, and LoginFormTest captures the posted form on a loopback server.
 */
#include "platform/PlatformFixture.h"
#include "platform/ScriptFunction.h"
#include "support/LoopbackHttp.h"

namespace {

using platformtest::DevServerFixture;
using platformtest::PlatformFixture;

class LoginTest : public DevServerFixture {
 protected:
  void SetUp() override {
    DevServerFixture::SetUp();
    // What the root object's LoginSuccessCallBack does for the login window.
    KVL::Platform::PlatformRoot::Current().loginSuccessCallBack =
        [](const std::string& id, int64_t time, const std::string& token, const std::string& n) {
          // The time is passed to the script as a double. Seconds such as 1700000000 lie far below
          // 2^53, so the conversion loses nothing.
          KVL::Platform::CallScript("UILoginWnd", "qxsdklogincallname",
                                    {id, static_cast<double>(time), token, n});
        };
  }
  // Posts the login and waits for it to finish. Tests that expect no request call SDKLoginToken
  // directly and look at the request list instead.
  void Login(const std::string& json) {
    SDKProxy::Instance().SDKLoginToken(json);
    PumpAll();
  }
};

TEST_F(LoginTest, LoginTokenNoticeLogsInAgainstTheAccountServer) {
  host::LogCapture log(true);
  SDKProxy::Instance().SDKCallBack(
      R"({"callbacktype":"LoginToken","param":"{\"channel\":\"dev\",\"account\":\"alice\"}"})");
  PumpAll();
  EXPECT_EQ((std::vector<std::string>{"qxsdklogincallname|u_alice|1700000000|tok_alice|alice"}),
            ScriptCalls());
  EXPECT_EQ("dev", SDKProxy::Instance().channel);
  EXPECT_TRUE(log.Contains(host::LogType::Log, "logincallback登入成功"));
  // The script receives the token, as the expected call above shows, but no log entry may contain
  // it.
  for (const auto& e : log.Entries()) EXPECT_EQ(std::string::npos, e.text.find("tok_alice"));
}

TEST_F(LoginTest, FailureStatusReachesLoginFail) {
  // The server's status number is handed to the script as it is, here 3 for an empty account. A
  // failed connection gives the text NetError instead.
  Login(R"({"channel":"dev","account":""})");
  EXPECT_EQ((std::vector<std::string>{"loginfail|3"}), ScriptCalls());
}

TEST_F(LoginTest, UnreachableServerIsNetError) {
  // Port 1 on the loopback address normally has no listener, so the connection is refused quickly
  // and no outside network is needed.
  version.logintoken_url = "http://127.0.0.1:1/account?";
  host::LogCapture log(true);
  Login(R"({"channel":"dev","account":"a"})");
  EXPECT_EQ((std::vector<std::string>{"loginfail|NetError"}), ScriptCalls());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "uwr.isNetworkError = True"));
}

TEST_F(LoginTest, MalformedInputSendsNothing) {
  host::LogCapture log(true);
  SDKProxy::Instance().SDKLoginToken("[1]");
  EXPECT_TRUE(HTTP::list().empty());
  // Without version data there is no login address, so even a well-formed login must stop before a
  // request is queued. Both refusals are still logged, hence the count of 2.
  UpdateEnv::Get().version = nullptr;
  SDKProxy::Instance().SDKLoginToken(R"({"channel":"dev"})");
  EXPECT_TRUE(HTTP::list().empty());
  EXPECT_EQ(2u, log.Count(host::LogType::Log, "SDKLoginToken"));
}

TEST_F(LoginTest, LoginParamsReplyGoesBackToTheSdk) {
  host::LogCapture log(true);
  SDKProxy::Instance().SDKCallBack(
      R"({"callbacktype":"LoginParams","param":"{\"channel\":\"dev\",\"secret\":\"zzz\"}"})");
  PumpAll();
  auto sent = activity->LastArg("GameSendData");
  ASSERT_TRUE(sent);
  auto obj = KVL::Platform::ParseObject(*sent);
  EXPECT_EQ("sdkparam", (*obj)["type"]);
  // The data member is JSON packed as text inside the outer object, so the reply is searched as a
  // string instead of being read as a nested object.
  EXPECT_NE(std::string::npos, (*obj)["data"].get<std::string>().find("\"sdkparam\":\"dev\""));
  for (const auto& e : log.Entries()) EXPECT_EQ(std::string::npos, e.text.find("zzz"));
}

class LoginFormTest : public PlatformFixture {};

TEST_F(LoginFormTest, PostsOnlyNonChannelMembersAndEscapesTheChannel) {
  kvltest::LoopbackHttp http;
  std::vector<std::string> seen;
  http.Server().Post("/account", [&](const httplib::Request& req, httplib::Response& res) {
    seen.push_back(req.get_param_value("m") + "|" + req.get_param_value("a") + "|" + req.body);
    // A complete success reply, so that both logins below run to their end and the test is about
    // the form alone.
    res.set_content(R"({"status":0,"unionid":"u","time":1,"token":"t","nickname":"n"})",
                    "application/json");
  });
  http.Start();
  UseServer(http.Base());
  SDKProxy::Instance().SDKLoginToken(R"({"channel":"x","channelid":"9","account":"acc"})");
  // Pumping after each login keeps the captured requests in the order in which they were sent.
  PumpAll();
  SDKProxy::Instance().SDKLoginToken(R"({"channel":"x&a=build","account":"b"})");
  PumpAll();
  ASSERT_EQ(2u, seen.size());
  // The channel travels in the address as m. Both channel and channelid are left out of the body,
  // which leaves account as its single field.
  EXPECT_EQ("x|auth|account=acc", seen[0]);
  // An escaped channel cannot turn the login into another action.
  EXPECT_EQ("x&a=build|auth|account=b", seen[1]);
}

}  // namespace
