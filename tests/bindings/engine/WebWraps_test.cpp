// Web requests made, sent and read by scripts against a loopback server.
#include <string>

#include "host/web/WebClient.h"
#include "tests/bindings/engine/UiEngineFixture.h"
#include "tests/support/LoopbackHttp.h"

namespace {

// Drives the scripts' web requests against an HTTP server that runs inside the test. The
// constructor registers the replies, starts the server and gives its base address to Lua; a script
// then sends a request kept in a global, the test polls the client until that request is done, and
// a later chunk reads the result.
class WebWrapsTest : public kvltest::EngineUiTest {
 protected:
  WebWrapsTest() {
    m_http.Server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("hello from loopback", "text/plain");
    });
    // The reply joins the body and the X-Test header with a bar, so one text shows that both
    // arrived.
    m_http.Server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body + "|" + req.get_header_value("X-Test"), "text/plain");
    });
    m_http.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("none", "text/plain");
    });
    m_http.Start();
    lua_pushstring(L(), m_http.Base().c_str());
    lua_setglobal(L(), "base");
  }
  // The engine advances transfers each frame; here until the script's request is done.
  void PollUntilDone(const char* var) {
    // The number of polls is bounded, so a request that never finishes leads to failed checks and
    // not to an endless loop.
    for (int i = 0; i < 20000 && Eval(std::string("return ") + var + ".isDone") != "true"; ++i)
      host::WebClient::Instance().Poll();
  }
  kvltest::LoopbackHttp m_http;
};

TEST_F(WebWrapsTest, AScriptReadsALoopbackReplyThroughTheDownloadHandler) {
  Results(
      {{"req = HostEngine.Web.WebRequest.Get(base .. '/hello') req.timeout = 5 "
        "return req:SendWebRequest(), req.method, req.timeout",
        "true,GET,5"}});
  PollUntilDone("req");
  // "hello from loopback" has 19 characters, which is both the length of the data and the byte
  // count.
  Results({
      {"return req.responseCode, req.isNetworkError, req.isHttpError", "200,false,false"},
      {"return req.downloadHandler.text, req.downloadHandler.isDone", "hello from loopback,true"},
      {"return #req.downloadHandler.data, req.downloadedBytes, req.downloadProgress", "19,19,1"},
  });
}

TEST_F(WebWrapsTest, PostsCarryTheirBodyAndHeadersAndHttpErrorsShow) {
  Run(R"(
    post = HostEngine.Web.WebRequest.Post(base .. '/echo', 'a=1', 'text/plain')
    post:SetRequestHeader('X-Test', 'yes')
    post:SendWebRequest()
    missing = HostEngine.Web.WebRequest.Get(base .. '/missing')
    missing:SendWebRequest()
  )");
  PollUntilDone("post");
  PollUntilDone("missing");
  // A 404 is a completed request with an HTTP error.
  Results({
      {"return post.downloadHandler.text, post.method", "a=1|yes,POST"},
      {"return missing.responseCode, missing.isHttpError", "404,true"},
  });
}

TEST_F(WebWrapsTest, LocalFilesStayClosedAndAHandlerOutlivesItsRequestEmpty) {
  // A bare file path ends as a network error with empty text, so no file content reaches the
  // script.
  Run("r = HostEngine.Web.WebRequest.Get('/etc/hostname') r:SendWebRequest()");
  PollUntilDone("r");
  Results({{"return r.isNetworkError, r.downloadHandler.text", "true,"}});
  // Only the handler is kept, so the request that was never sent can be collected; the handler
  // then still answers, with empty text and not done.
  Run("h = HostEngine.Web.WebRequest.Get(base .. '/hello').downloadHandler collectgarbage()");
  Results({{"collectgarbage() return h.text, h.isDone", ",false"}});
  Errors({{"HostEngine.Web.WebRequest.Get()", "no overload for method takes '0' arguments"}});
}

}  // namespace
