/*
 * Runs web requests against a loopback HTTP server and checks their results, errors and limits. A
 * request is sent, then the shared client must be polled until it is done, which Pump does. The
 * timeout test polls by hand instead, with a clock it moves itself. The client is a singleton, so
 * what a test sets on it lasts until it is reset, and ActiveCount shows whether transfers are left
 * over.
 */
#include "host/web/WebRequest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "host/web/WebClient.h"
#include "support/LoopbackHttp.h"
#include "support/TempDir.h"

namespace {

using host::WebClient;
using host::WebRequest;

// Drives the client until the request is done (bounded, so a broken test cannot hang).
bool Pump(const host::WebRequestPtr& r) {
  // The limit uses the real steady clock, so it holds even when a test has injected a clock into
  // the client that stands still.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!r->IsDone() && std::chrono::steady_clock::now() < until) {
    WebClient::Instance().Poll();
    WebClient::Instance().Wait(5);
  }
  return r->IsDone();
}

class WebRequestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WebClient::Instance().SetNoProxy("*");
    auto& s = m_http.Server();
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello world", "text/plain");
    });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such page", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    // Keeps the request open without sending a byte until m_release is set, so that timeouts and
    // aborts have an unfinished transfer to act on.
    s.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
      while (!m_release) std::this_thread::sleep_for(std::chrono::milliseconds(2));
      res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(100000, 'x'), "application/octet-stream");
    });
    s.Get("/tofile", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/hostname");
    });
    m_http.Start();
  }
  void TearDown() override {
    // Must come before Stop, since a /hold handler that is still looping would otherwise not
    // return.
    m_release = true;
    m_http.Stop();
    // The singleton outlives the test, and the injected clock refers to a local variable of the
    // test body, so it must be dropped here.
    WebClient::Instance().SetClock({});
  }
  std::string Url(const std::string& path) const { return m_http.Base() + path; }

  // Atomic because the server's handlers read it while the test thread sets it.
  std::atomic<bool> m_release{false};
  kvltest::LoopbackHttp m_http;
};

TEST_F(WebRequestTest, GetDeliversBodyAndStatus) {
  auto r = WebRequest::Get(Url("/hello"));
  ASSERT_TRUE(r->Send());
  ASSERT_TRUE(Pump(r));
  EXPECT_FALSE(r->IsNetworkError());
  EXPECT_FALSE(r->IsHttpError());
  EXPECT_EQ(r->ResponseCode(), 200);
  EXPECT_EQ(r->Text(), "hello world");
  EXPECT_EQ(r->DownloadedBytes(), 11u);
  EXPECT_FLOAT_EQ(r->DownloadProgress(), 1.0f);
  EXPECT_EQ(WebClient::Instance().ActiveCount(), 0u);
}

// A 404 is a completed exchange: it counts as an HTTP error, not a network error, and the page
// sent with it stays readable.
TEST_F(WebRequestTest, HttpErrorStatusKeepsBodyAndIsNoNetworkError) {
  auto r = WebRequest::Get(Url("/missing"));
  r->Send();
  ASSERT_TRUE(Pump(r));
  EXPECT_TRUE(r->IsHttpError());
  EXPECT_FALSE(r->IsNetworkError());
  EXPECT_EQ(r->ResponseCode(), 404);
  EXPECT_EQ(r->Text(), "no such page");
}

TEST_F(WebRequestTest, PostsFormAndTextWithTheirContentTypes) {
  host::WebForm form;
  form.AddField("b", "2 3");
  form.AddField("a", "1");
  auto f = WebRequest::PostForm(Url("/echo"), form);
  auto t = WebRequest::Post(Url("/echo"), "raw", "text/plain");
  // Both requests are in flight at once, and pumping the first also moves the second along, as
  // they share the client.
  f->Send();
  t->Send();
  ASSERT_TRUE(Pump(f));
  ASSERT_TRUE(Pump(t));
  EXPECT_EQ(f->Text(), "application/x-www-form-urlencoded|b=2%203&a=1");
  EXPECT_EQ(t->Text(), "text/plain|raw");
}

TEST_F(WebRequestTest, StallAndWholeTimeOutsFollowTheInjectedClock) {
  int64_t now = 1000;
  WebClient::Instance().SetClock([&] { return now; });
  auto stall = WebRequest::Get(Url("/hold"));
  stall->SetStallTimeout(500);
  auto whole = WebRequest::Get(Url("/hold"));
  whole->SetTimeout(800);
  stall->Send();
  whole->Send();
  // Polls once at time 1000, before the clock moves, so that both limits are measured from there.
  WebClient::Instance().Poll();
  // One millisecond short of the 500 stall limit, so nothing may fail yet. The next step reaches
  // it exactly, which is enough.
  now += 499;
  WebClient::Instance().Poll();
  EXPECT_FALSE(stall->IsDone());
  now += 1;
  WebClient::Instance().Poll();
  ASSERT_TRUE(stall->IsDone());
  EXPECT_TRUE(stall->IsNetworkError());
  EXPECT_EQ(stall->Error(), "Request stalled");
  EXPECT_FALSE(whole->IsDone());
  // 499 + 1 + 300 = 800 reaches the whole-request limit. The second request had received nothing
  // either, but without a stall limit it lasted until now.
  now += 300;
  WebClient::Instance().Poll();
  ASSERT_TRUE(whole->IsDone());
  EXPECT_EQ(whole->Error(), "Request timeout");
}

TEST_F(WebRequestTest, AbortAndDestroyRemoveTheTransfer) {
  auto r = WebRequest::Get(Url("/hold"));
  r->Send();
  WebClient::Instance().Poll();
  // Abort takes effect at once: the request is done with its error set, with no further Poll.
  r->Abort();
  EXPECT_TRUE(r->IsDone());
  EXPECT_TRUE(r->IsNetworkError());
  EXPECT_EQ(r->Error(), "Request aborted");
  {
    // A count of 1 shows that the aborted transfer is already gone. Leaving the block drops the
    // last pointer to this one, which must remove its transfer too, so the client does not keep
    // requests alive.
    auto dropped = WebRequest::Get(Url("/hold"));
    dropped->Send();
    EXPECT_EQ(WebClient::Instance().ActiveCount(), 1u);
  }
  EXPECT_EQ(WebClient::Instance().ActiveCount(), 0u);
}

TEST_F(WebRequestTest, LocalFilesOnlyWhenAllowedAndNeverThroughRedirects) {
  kvltest::TempDir dir;
  // The space in the name checks that a plain path reaches the file without being escaped by the
  // caller.
  dir.Write("a b.txt", "local bytes");
  auto allowed = WebRequest::Get((dir / "a b.txt").string());
  allowed->SetAllowLocalFiles(true);
  auto refused = WebRequest::Get((dir / "a b.txt").string());
  auto redirected = WebRequest::Get(Url("/tofile"));
  // Permission for local files covers the address the caller gave, not one that a server redirects
  // to.
  redirected->SetAllowLocalFiles(true);
  for (auto* r : {&allowed, &refused, &redirected}) (*r)->Send();
  ASSERT_TRUE(Pump(allowed));
  ASSERT_TRUE(Pump(refused));
  ASSERT_TRUE(Pump(redirected));
  EXPECT_FALSE(allowed->IsNetworkError());
  EXPECT_EQ(allowed->Text(), "local bytes");
  EXPECT_TRUE(refused->IsNetworkError());
  EXPECT_TRUE(redirected->IsNetworkError());
}

TEST_F(WebRequestTest, SinkTakesTheBodyAndCanRefuseIt) {
  std::string got;
  auto r = WebRequest::Get(Url("/big"));
  // The body may arrive in several pieces, so the sink appends, and returning true asks for more.
  // Bytes given to a sink are not kept in Body as well.
  r->SetSink([&](const uint8_t* d, size_t n) {
    got.append(reinterpret_cast<const char*>(d), n);
    return true;
  });
  auto refused = WebRequest::Get(Url("/big"));
  // Returning false ends the request, and the text from SetSinkError becomes its Error.
  refused->SetSink([](const uint8_t*, size_t) { return false; });
  refused->SetSinkError("disk full");
  auto capped = WebRequest::Get(Url("/big"));
  // The body is 100000 bytes, so this request must fail at its limit of 1000 instead of delivering
  // a shortened body.
  capped->SetMaxBodyBytes(1000);
  for (auto* q : {&r, &refused, &capped}) (*q)->Send();
  ASSERT_TRUE(Pump(r));
  ASSERT_TRUE(Pump(refused));
  ASSERT_TRUE(Pump(capped));
  EXPECT_EQ(got.size(), 100000u);
  EXPECT_TRUE(r->Body().empty());
  EXPECT_EQ(refused->Error(), "disk full");
  EXPECT_EQ(capped->Error(), "Response body too large");
}

TEST_F(WebRequestTest, RefusedConnectionAndUnverifiedTlsAreNetworkErrors) {
  kvltest::LoopbackHttp closed;
  // Starting and stopping a server yields a port on which nothing listens any more.
  closed.Start();
  std::string deadUrl = closed.Base() + "/x";
  closed.Stop();
  auto dead = WebRequest::Get(deadUrl);
  // A plain HTTP server cannot complete a TLS handshake: verification never silently passes.
  auto tls = WebRequest::Get("https://127.0.0.1:" + std::to_string(m_http.Port()) + "/hello");
  dead->Send();
  tls->Send();
  ASSERT_TRUE(Pump(dead));
  ASSERT_TRUE(Pump(tls));
  EXPECT_TRUE(dead->IsNetworkError());
  EXPECT_TRUE(tls->IsNetworkError());
  EXPECT_TRUE(tls->Body().empty());
}

}  // namespace
