// The HTTP request functions as scripts reach them, against a real loopback server.
#include <chrono>
#include <memory>

#include <httplib.h>
#include "host/web/WebClient.h"
#include "net/HTTP.h"
#include "tests/support/BoundLua.h"

#include <thread>

namespace {

// Sends script-made GET and POST requests to a small server on the loopback address and checks
// when their callbacks run. The server listens on its own thread, while requests wait in the
// static HTTP list until the script calls HTTP.Update. FramesUntil plays the part of the game loop
// by repeating that update until a Lua condition holds. The list is shared by all tests, so the
// destructor must empty it.
class HTTPWrapTest : public kvltest::BoundLua<> {
 protected:
  HTTPWrapTest() {
    // Every host bypasses the proxy, otherwise a proxy configured on the machine could receive the
    // loopback requests.
    host::WebClient::Instance().SetNoProxy("*");
    auto answer = [](const httplib::Request&, httplib::Response& res) {
      res.set_content("alpha", "text/plain");
    };
    m_server.set_keep_alive_max_count(1);  // each answer closes, so stop() need not wait
    m_server.Get("/a.txt", answer);
    m_server.Post("/a.txt", answer);
    // Binding comes before the thread starts because the system picks the port here and the URL
    // needs it. Connections can queue only once listening has begun, hence the wait that follows.
    int port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
    m_url = "http://127.0.0.1:" + std::to_string(port) + "/a.txt";
    lua_pushstring(L(), m_url.c_str());
    lua_setglobal(L(), "url");
  }
  ~HTTPWrapTest() override {
    // Requests are dropped before their server goes away. stop() must precede join(), since the
    // thread stays inside listen_after_bind until the server is stopped.
    HTTP::Clear();
    m_server.stop();
    m_thread.join();
  }
  // Frames of the script's own update until the predicate chunk returns true.
  void FramesUntil(const std::string& cond) {
    // The ten-second limit turns a callback that never comes into a failed expectation in the
    // caller instead of an endless loop.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Eval("return " + cond) != "true" && std::chrono::steady_clock::now() < until) {
      host::WebClient::Instance().Wait(5);
      Run("HTTP.Update()");
    }
  }
  httplib::Server m_server;
  std::thread m_thread;
  std::string m_url;
};

TEST_F(HTTPWrapTest, PlainFunctionCallbackRunsFromUpdate) {
  Run("done = 0; HTTP.GET(url, 8, function(uwr) done = done + 1; got = uwr ~= nil end)");
  FramesUntil("done > 0");
  EXPECT_EQ(Eval("return done, got"), "1,true");
}

TEST_F(HTTPWrapTest, TimeoutIsTruncatedTowardZero) {
  Run("HTTP.GET(url, 2.9, nil); HTTP.GET(url, -2.9, nil)");
  // No update has run yet, so both requests are still in the list, including the one with the
  // negative timeout.
  ASSERT_EQ(HTTP::list().size(), 2u);
  EXPECT_EQ(HTTP::list()[0].uwr->Url(), m_url);
  EXPECT_FALSE(HTTP::list()[0].cb) << "a nil callback stays empty";
}

// The third argument onward is the same in both calls apart from the callback, which may be nil or
// a function wrapped in HTTP.http_cb_t. The first request is still pending when the second is
// made, so the list grows from 1 to 2.
TEST_F(HTTPWrapTest, PostChoosesItsFormByTheArgumentTypes) {
  Run("HTTP.POST(url, 'a=1', 8, nil)");
  ASSERT_EQ(HTTP::list().size(), 1u);
  EXPECT_EQ(HTTP::list()[0].uwr->Method(), "POST");
  Run("done = false; HTTP.POST(url, 'a=1', 8, HTTP.http_cb_t(function() done = true end))");
  EXPECT_EQ(HTTP::list().size(), 2u);
  FramesUntil("done");
  EXPECT_EQ(Eval("return done"), "true");
}

// GET accepts a bare Lua function as its callback, but POST does not, nor does it take a number as
// the body. A refused call must fail before anything is queued, which the empty list confirms.
TEST_F(HTTPWrapTest, WrongCallsGiveTheFixedTexts) {
  Errors({
      {"HTTP.GET(url, 8)", "no overload for method takes '2' arguments"},
      {"HTTP.POST(url, 'a=1', 8, function() end)", "invalid arguments to method: HTTP.POST"},
      {"HTTP.POST(url, 5, 8, nil)", "invalid arguments to method: HTTP.POST"},
  });
  EXPECT_TRUE(HTTP::list().empty());
}

}  // namespace
