/*
 * Checks the notice board fetched directly over HTTP: its content, whether it counts as new, its
 * callbacks and its failure messages. SetNoticedes queues a request, and Fetch pumps HTTP until
 * the queue is empty. The version and login channel come from UpdateEnv functions that read
 * fixture members, so a test can change them between fetches.
 */
#include "update/NoticeInfo.h"

#include <gtest/gtest.h>

#include <chrono>

#include "host/web/WebClient.h"
#include "host/web/WebLog.h"
#include "net/HTTP.h"
#include "support/DevServer.h"
#include "support/TempDir.h"
#include "update/UpdateEnv.h"
#include "update/VersionInfo.h"

namespace {

class NoticeInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UpdateEnv::Reset();
    host::WebClient::Instance().SetNoProxy("*");
    host::weblog::SetSink(
        [this](host::weblog::Level, const std::string& l) { m_log.push_back(l); });
    m_content.Write(
        "notice.json",
        R"({"ret":1,"msg":"ok","data":{"channel":"c","name":"n","content":"Maintenance at noon","time":"2024-05-01 10:00"}})");
    m_server = std::make_unique<kvltest::DevServer>(m_content.Path());
    m_version.notice_url = m_server->Url("/notice");
    UpdateEnv& env = UpdateEnv::Get();
    // Hands out a pointer to the fixture's own object, so clearing notice_url later takes effect
    // on the next fetch.
    env.version = [this] { return &m_version; };
    env.loginChannel = [this] { return m_channel; };
  }
  void TearDown() override {
    // Pending requests go first, while the environment and log sink they may use are still in
    // place.
    HTTP::Clear();
    UpdateEnv::Reset();
    host::weblog::SetSink({});
  }
  // A fresh board that fetches and waits for the answer.
  void Fetch(NoticeInfo& n) {
    n.SetNoticedes();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // An empty queue ends the wait at once, so Fetch also works when no request was made.
    while (!HTTP::list().empty() && std::chrono::steady_clock::now() < until) {
      host::WebClient::Instance().Wait(5);
      HTTP::Update();
    }
  }

  kvltest::TempDir m_content;
  std::unique_ptr<kvltest::DevServer> m_server;
  VersionInfo m_version;
  std::string m_channel = "google";
  std::vector<std::string> m_log;
};

// The saved time is stored under noticedes plus the login channel. The same time seen again on
// that channel is not new, but another channel has its own key and sees the notice as new.
TEST_F(NoticeInfoTest, NewUntilSavedAndPerLoginChannel) {
  NoticeInfo n;
  Fetch(n);
  EXPECT_EQ(n.noticedes, "Maintenance at noon");
  EXPECT_EQ(n.time, "2024-05-01 10:00");
  EXPECT_TRUE(n.isnew);
  n.SaveNoticeTime();
  EXPECT_EQ(UpdateEnv::Get().getString("noticedesgoogle"), "2024-05-01 10:00");
  NoticeInfo again;
  Fetch(again);
  EXPECT_FALSE(again.isnew);
  m_channel = "huawei";
  NoticeInfo other;
  Fetch(other);
  EXPECT_TRUE(other.isnew);
}

// Before a notice exists the callback waits for it. Once there is one, it runs immediately and its
// exception reaches the caller, yet it stays registered: now is 1 after the call and 2 after the
// next fetch.
TEST_F(NoticeInfoTest, CallbackRunsAtOnceOrWhenTheNoticeArrives) {
  NoticeInfo n;
  int calls = 0;
  n.GetNoticedes([&] { ++calls; });
  EXPECT_EQ(calls, 0);
  Fetch(n);
  EXPECT_EQ(calls, 1);
  int now = 0;
  // Run at once, a callback's error reaches the script that registered it.
  EXPECT_THROW(n.GetNoticedes([&] {
    ++now;
    throw std::runtime_error("script error");
  }),
               std::runtime_error);
  EXPECT_EQ(now, 1);
  Fetch(n);  // a throwing callback is ignored on arrival
  EXPECT_EQ(now, 2);
}

// Both an HTTP error and an answer whose ret is 0 are refused. The messages are compared character
// for character, including the missing space between the two flags.
TEST_F(NoticeInfoTest, FailuresAreWarnedAndChangeNothing) {
  NoticeInfo n;
  m_server->Fault("/notice", "500", 1);
  Fetch(n);
  ASSERT_FALSE(m_log.empty());
  EXPECT_EQ(m_log.back(),
            "Noticedes拉取失败 uwr.isHttpError = Trueuwr.isNetworkError = False  URL = " +
                m_server->Url("/notice"));
  m_content.Write("notice.json", R"({"ret":0,"data":{"content":"x","time":"t"}})");
  Fetch(n);
  EXPECT_EQ(m_log.back(), "Noticedes拉取失败 notice.ret = 0");
  EXPECT_EQ(n.noticedes, "");
  EXPECT_FALSE(n.isnew);
}

// An empty address is a normal setting, so it queues nothing, warns about nothing and sends
// nothing.
TEST_F(NoticeInfoTest, NoNoticeAddressMeansNoFetch) {
  m_version.notice_url.clear();
  NoticeInfo n;
  n.SetNoticedes();
  EXPECT_TRUE(HTTP::list().empty());
  Fetch(n);
  EXPECT_TRUE(m_log.empty());
  EXPECT_EQ(n.noticedes, "");
  EXPECT_EQ(m_server->Log().size(), 0u);
}

// Calls the framework handler directly. A refused ret or text that is not JSON leaves the previous
// notice in place, and unlike the HTTP path it logs no warning.
TEST_F(NoticeInfoTest, FrameworkResultsCountOnlyWithTheNoticeUserData) {
  NoticeInfo n;
  n.OnWebRequestSuccess("other", R"({"ret":1,"data":{"content":"no","time":"1"}})");
  EXPECT_EQ(n.noticedes, "");
  n.OnWebRequestSuccess("noticedes", R"({"ret":1,"data":{"content":"yes","time":"2"}})");
  EXPECT_EQ(n.noticedes, "yes");
  size_t before = m_log.size();
  n.OnWebRequestSuccess("noticedes", R"({"ret":3})");
  n.OnWebRequestSuccess("noticedes", "garbage");
  EXPECT_EQ(m_log.size(), before);  // that path reports nothing
  EXPECT_EQ(n.noticedes, "yes");
}

}  // namespace
