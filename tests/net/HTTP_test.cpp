/*
 * Drives the static HTTP request list against a local dev server that can be told to fail, stall
 * or trickle. A request passes through two stages: the web client moves its bytes, and
 * HTTP::Update then runs the callback and drops the entry. The fixture can run the stages together
 * with Frames or only the first with WaitDone, which lets several requests finish before a single
 * Update handles them. The list, the client and the log sink are global, so TearDown resets them
 * after each test.
 */
#include "net/HTTP.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "host/web/WebClient.h"
#include "host/web/WebLog.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

// Collects only error-level log lines, which is where a throwing or null callback shows up.
class HTTPTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::WebClient::Instance().SetNoProxy("*");
    host::weblog::SetSink([this](host::weblog::Level level, const std::string& l) {
      if (level == host::weblog::Level::Error) m_errors.push_back(l);
    });
    m_content.Write("a.txt", "alpha");
    m_content.Write("b.txt", "beta");
    m_server = std::make_unique<kvltest::DevServer>(m_content.Path());
  }
  void TearDown() override {
    // Pending callbacks hold references to the test's locals, so the list is emptied before
    // another test can call Update.
    HTTP::Clear();
    host::WebClient::Instance().SetClock({});
    host::weblog::SetSink({});
  }
  // Frames until pred holds; each frame waits for socket activity, then polls the list.
  void Frames(const std::function<bool()>& pred) {
    // The limit is real time, even when a test replaces the client's clock. Running out does not
    // fail by itself; the caller's next expectation does.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred() && std::chrono::steady_clock::now() < until) {
      host::WebClient::Instance().Wait(5);
      HTTP::Update();
    }
  }
  // Waits until every listed request other than the stalled ones is done, without running
  // callbacks.
  void WaitDone(size_t count) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      // Poll advances the transfers without going through HTTP::Update, so finished requests stay
      // in the list. They are counted afresh each round.
      host::WebClient::Instance().Poll();
      size_t done = 0;
      for (auto& r : HTTP::list()) done += r.uwr->IsDone();
      if (done >= count || std::chrono::steady_clock::now() > until) return;
      host::WebClient::Instance().Wait(5);
    }
  }

  kvltest::TempDir m_content;
  std::unique_ptr<kvltest::DevServer> m_server;
  std::vector<std::string> m_errors;
};

TEST_F(HTTPTest, HttpErrorStatusReachesTheCallback) {
  m_server->Fault("/a.txt", "404");
  long code = 0;
  HTTP::GET(m_server->Url("/a.txt"), 8,
            [&](const host::WebRequestPtr& r) { code = r->ResponseCode(); });
  Frames([&] { return code != 0; });
  EXPECT_EQ(code, 404);
  EXPECT_TRUE(HTTP::list().empty());
}

TEST_F(HTTPTest, FinishedRequestsRunInListOrderAndRunningOnesKeepTheirPlace) {
  m_server->Fault("/stalled", "stall");
  std::vector<std::string> order;
  auto record = [&](const char* name) {
    return
        [&order, name](const host::WebRequestPtr& r) { order.push_back(name + (":" + r->Text())); };
  };
  HTTP::GET(m_server->Url("/a.txt"), 8, record("a"));
  HTTP::GET(m_server->Url("/stalled"), 0, record("stalled"));
  HTTP::GET(m_server->Url("/b.txt"), 8, record("b"));
  HTTP::GET(m_server->Url("/a.txt"), 8,
            [&](const host::WebRequestPtr&) { throw std::runtime_error("cb failed"); });
  // Three of the four can finish; the stalled one cannot. The single Update after this must run
  // all three callbacks, pass over the stalled entry between them and log the exception without
  // losing the others.
  WaitDone(3);
  HTTP::Update();
  EXPECT_EQ(order, (std::vector<std::string>{"a:alpha", "b:beta"}));
  ASSERT_EQ(HTTP::list().size(), 1u);
  EXPECT_NE(HTTP::list()[0].uwr->Url().find("/stalled"), std::string::npos);
  EXPECT_EQ(m_errors, std::vector<std::string>{"cb failed"});
}

TEST_F(HTTPTest, ClearAbortsEverythingAndNoCallbackRunsAfterwards) {
  m_server->Fault("/stalled", "stall");
  int calls = 0;
  HTTP::GET(m_server->Url("/a.txt"), 8, [&](const host::WebRequestPtr&) { ++calls; });
  HTTP::GET(m_server->Url("/stalled"), 8, [&](const host::WebRequestPtr&) { ++calls; });
  WaitDone(1);
  // Keeps its own reference, because Clear removes the list entry and the test still has to see
  // that the transfer was ended.
  auto stalled = HTTP::list()[1].uwr;
  HTTP::Clear();
  EXPECT_TRUE(HTTP::list().empty());
  EXPECT_TRUE(stalled->IsDone());
  for (int i = 0; i < 20; ++i) HTTP::Update();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(host::WebClient::Instance().ActiveCount(), 0u);
}

TEST_F(HTTPTest, CallbacksMayAddAndClear) {
  int later = 0;
  HTTP::GET(m_server->Url("/a.txt"), 8, [&](const host::WebRequestPtr&) {
    HTTP::GET(m_server->Url("/b.txt"), 8, [&](const host::WebRequestPtr&) { ++later; });
  });
  HTTP::GET(m_server->Url("/b.txt"), 8, [&](const host::WebRequestPtr&) { HTTP::Clear(); });
  HTTP::GET(m_server->Url("/a.txt"), 8, [&](const host::WebRequestPtr&) { ++later; });
  // All three are finished before the one Update, so the third callback would run if Update walked
  // a copy of the list taken at its start.
  WaitDone(3);
  HTTP::Update();
  // The third request was dropped by the second callback's Clear; the added one went with it.
  EXPECT_TRUE(HTTP::list().empty());
  EXPECT_EQ(later, 0);
}

// A plain string is escaped as a whole, so its own = and & become %3D and %26 and no longer
// separate fields. A form escapes names and values one by one and keeps the separators, so only
// the & inside x&y turns into %26.
TEST_F(HTTPTest, PostsTextAndFormsEncoded) {
  std::string text, form, errors;
  HTTP::POST(m_server->Url("/_echo"), std::string("a=1&b=2 3"), 8,
             [&](const host::WebRequestPtr& r) {
               text = r->Text();
               errors += r->Error();
             });
  host::WebForm f;
  f.AddField("uid", "7");
  f.AddField("sid", "s s");
  f.AddField("code", "x&y");
  HTTP::POST(m_server->Url("/_echo"), f, 8, [&](const host::WebRequestPtr& r) {
    form = r->Text();
    errors += r->Error();
  });
  Frames([&] { return !text.empty() && !form.empty(); });
  ASSERT_EQ(errors, "");
  auto t = nlohmann::json::parse(text), g = nlohmann::json::parse(form);
  EXPECT_EQ(t["content_type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(t["body"], "a%3D1%26b%3D2%203");
  EXPECT_EQ(g["body"], "uid=7&sid=s%20s&code=x%26y");
  EXPECT_EQ(g["method"], "POST");
}

// The limit of 8 covers the whole request in seconds: at 7999 ms it still runs, at 8000 ms it
// ends, although bytes keep trickling in. The request with a null callback finishes first and must
// log an error instead of crashing.
TEST_F(HTTPTest, WholeRequestTimeOutAndNullCallback) {
  int64_t now = 0;
  host::WebClient::Instance().SetClock([&] { return now; });
  m_server->Fault("/a.txt", "trickle", -1, 50);
  std::string error;
  HTTP::GET(m_server->Url("/a.txt"), 8, [&](const host::WebRequestPtr& r) { error = r->Error(); });
  HTTP::GET(m_server->Url("/b.txt"), 8, nullptr);
  WaitDone(1);
  now += 7999;
  HTTP::Update();
  EXPECT_EQ(error, "");
  now += 1;
  HTTP::Update();
  EXPECT_EQ(error, "Request timeout");
  ASSERT_EQ(m_errors.size(), 1u);
  EXPECT_NE(m_errors[0].find("null"), std::string::npos);
}

}  // namespace
