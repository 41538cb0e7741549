/*
 * Tests a single polled request whose time-out measures silence, not total duration. Each Update
 * moves the transfer on, compares the bytes read with the last count and returns true once the
 * request has finished or stalled. The web client's clock is replaced by m_now, so stalls are
 * produced by setting a number while the real transfer runs against a local dev server.
 */
#include "net/HttpRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/web/WebClient.h"
#include "host/web/WebLog.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

// The clock lambda reads m_now in milliseconds at each call, so a test moves time by assigning to
// it. TearDown removes the clock and the sink because both point into the fixture.
class HttpRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::WebClient::Instance().SetNoProxy("*");
    host::WebClient::Instance().SetClock([this] { return m_now; });
    host::weblog::SetSink(
        [this](host::weblog::Level, const std::string& l) { m_log.push_back(l); });
    m_content.Write("tiny.txt", "0123456789");
    m_server = std::make_unique<kvltest::DevServer>(m_content.Path());
  }
  void TearDown() override {
    host::WebClient::Instance().SetClock({});
    host::weblog::SetSink({});
  }
  // Polls with the clock standing still until pred holds (bounded in real time).
  bool PollUntil(HttpRequest& r, const std::function<bool()>& pred) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < until) {
      // Stops as soon as the request ends, even if pred does not hold, and returns pred's own
      // verdict. With the clock frozen a stall cannot be what ends it.
      if (r.Update() || pred()) return pred();
      host::WebClient::Instance().Wait(5);
    }
    return false;
  }

  int64_t m_now = 1000 * 1000;  // whole seconds start at 1000
  kvltest::TempDir m_content;
  std::unique_ptr<kvltest::DevServer> m_server;
  std::vector<std::string> m_log;
};

TEST_F(HttpRequestTest, FinishedRequestCopiesItsFlags) {
  HttpRequest ok, missing;
  m_server->Fault("/missing", "404");
  ok.GET(m_server->Url("/tiny.txt"), 5);
  missing.GET(m_server->Url("/missing"), 5);
  bool a = false, b = false;
  PollUntil(ok, [&] { return a = ok.http->IsDone(); });
  PollUntil(missing, [&] { return b = missing.http->IsDone(); });
  EXPECT_TRUE(ok.Update());
  EXPECT_TRUE(missing.Update());
  EXPECT_FALSE(ok.isNetworkError());
  EXPECT_FALSE(ok.isHttpError());
  EXPECT_EQ(std::string(ok.downloadHandler().begin(), ok.downloadHandler().end()), "0123456789");
  EXPECT_TRUE(missing.isHttpError());
  EXPECT_FALSE(missing.isNetworkError());
  EXPECT_EQ(missing.responseCode(), 404);
  EXPECT_EQ(ok.expired_timeout, 5);
}

// Both ends are cut to whole seconds and the difference must exceed 5. At 1005.999 it is 1005 -
// 1000 = 5, so the request goes on; at 1006 it is 6 and the request stalls, 5.7 seconds after the
// real start.
TEST_F(HttpRequestTest, StallEndsOnlyAfterMoreThanTheTimeOutInWholeSeconds) {
  m_server->Fault("/tiny.txt", "stall");
  HttpRequest r;
  m_now += 300;  // 1000.3 s: the start is truncated to 1000
  r.GET(m_server->Url("/tiny.txt"), 5);
  EXPECT_EQ(r.expired_start, 1000);
  m_now = 1005 * 1000 + 999;
  EXPECT_FALSE(r.Update());
  m_now = 1006 * 1000;
  EXPECT_TRUE(r.Update());
  EXPECT_TRUE(r.isNetworkError());
  EXPECT_EQ(r.error(), "Request stalled");
  EXPECT_TRUE(r.http->IsDone());
}

TEST_F(HttpRequestTest, AnyProgressRestartsTheStallClock) {
  // A byte every 4 seconds of the request's clock never stalls out with a time-out of 5.
  m_server->Fault("/tiny.txt", "trickle", -1, 20);
  HttpRequest r;
  r.GET(m_server->Url("/tiny.txt"), 5);
  uint64_t seen = 0;
  bool ended = false;
  for (int i = 0; i < 2000 && !ended; ++i) {
    ended = r.Update();
    // Time moves only when new bytes were seen, 4 seconds a step. Two steps make 8, past the limit
    // of 5, so the request survives only if each gain restarts the count.
    if (r.readcount != seen) {
      seen = r.readcount;
      m_now += 4000;
    }
    host::WebClient::Instance().Wait(5);
  }
  ASSERT_TRUE(ended);
  EXPECT_FALSE(r.isNetworkError());
  EXPECT_EQ(r.downloadHandler().size(), 10u);
  EXPECT_NE(std::find(m_log.begin(), m_log.end(), "ReadCount:0:1"), m_log.end());
}

TEST_F(HttpRequestTest, ANewGetAbortsTheOldTransfer) {
  m_server->Fault("/stalled", "stall");
  HttpRequest r;
  r.GET(m_server->Url("/stalled"), 5);
  // The second GET replaces r.http, so this reference is the only way left to see how the first
  // transfer ended. Its abort counts as a network error there but must not show in r's own flags.
  auto first = r.http;
  r.GET(m_server->Url("/tiny.txt"), 5);
  EXPECT_TRUE(first->IsDone());
  EXPECT_TRUE(first->IsNetworkError());
  PollUntil(r, [&] { return r.http->IsDone(); });
  EXPECT_FALSE(r.isNetworkError());
}

}  // namespace
