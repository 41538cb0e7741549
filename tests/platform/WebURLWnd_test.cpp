/*
 * Tests the web window that shows login and payment pages, with a recording view in place of a
 * real one. Opening a login page creates a random state value, and the redirect back must carry
 * the same state together with a code before a login request is sent and the window closes. A
 * payment page closes on the redirect without any login. Init connects the window to its view, so
 * a view has to be set before it can take effect.
 */
#include "platform/WebURLWnd.h"

#include "host/device/WebView.h"
#include "host/object/Instantiate.h"
#include "host/scene/SceneBuilder.h"
#include "platform/PlatformFixture.h"

namespace {

class WebURLWndTest : public platformtest::PlatformFixture {
 protected:
  void SetUp() override {
    PlatformFixture::SetUp();
    auto go = host::GameObject::Create("WebWnd");
    wnd = go->AddComponent<WebURLWnd>();
    object = go;
    view = std::make_shared<host::RecordingWebView>();
    wnd->webView = view;
    // The login addresses hold a sample state value that is swapped for the random one when the
    // page opens. The part after # has to stay at the end.
    wnd->wxloginurl = "https://open.example/connect?appid=W&response_type=code&state=STATE#wr";
    wnd->qqloginurl = "https://graph.example/authorize?client_id=Q&state=qqdenglu";
    wnd->wxappid = "W";
    wnd->qqappid = "Q";
    wnd->wxlogincburl = "https://game.example/cb";
    wnd->Init();
    // Login posts would go to the version file's address; here they only need to start.
    version.logintoken_url = "http://127.0.0.1:1/account?";
  }
  // Gives the address of the newest queued request, or an empty string when none is queued. Its m
  // parameter tells which login was sent.
  std::string LoginBody() {
    if (HTTP::list().empty()) return {};
    return HTTP::list().back().uwr->Url();
  }
  std::shared_ptr<host::GameObject> object;
  std::shared_ptr<WebURLWnd> wnd;
  std::shared_ptr<host::RecordingWebView> view;
};

TEST_F(WebURLWndTest, InitHooksOnce) {
  // SetUp has already called Init, so this is the second call and the view must still count one.
  wnd->Init();
  EXPECT_EQ(1, view->InitCount());
}

TEST_F(WebURLWndTest, LoginPageCarriesAFreshRandomState) {
  wnd->WXLgoin();
  std::string first = wnd->ExpectedState();
  EXPECT_EQ(32u, first.size());
  // Finding the state directly before #wr shows that the value was replaced in place and the
  // fragment survived.
  EXPECT_NE(std::string::npos, view->Url().find("state=" + first + "#wr"));
  EXPECT_EQ(std::string::npos, view->Url().find("STATE"));
  EXPECT_TRUE(view->Visible());
  wnd->QQLgoin();
  // Each opening draws a new state, so a redirect that belongs to an earlier page no longer
  // matches.
  EXPECT_NE(first, wnd->ExpectedState());
  EXPECT_EQ(WebURLWnd::webtype::qqlogin, wnd->type);
}

TEST_F(WebURLWndTest, RedirectWithCodeAndStateLogsInAndCloses) {
  struct Row {
    bool wx;
    std::string expectJson;
  };
  for (const Row& row : {Row{true, R"("js_code":"ABC")"}, Row{false, R"("code":"ABC")"}}) {
    // Clears the request of the previous row, so that one entry in the list means this row sent
    // exactly one login.
    HTTP::Clear();
    row.wx ? wnd->WXLgoin() : wnd->QQLgoin();
    // The state is read while the page is open, because the redirect has to echo this exact value.
    std::string state = wnd->ExpectedState();
    view->Complete("https://game.example/cb?state=" + state + "&code=ABC");
    ASSERT_EQ(1u, HTTP::list().size());
    EXPECT_NE(std::string::npos, LoginBody().find(row.wx ? "m=weixin" : "m=qq"));
    EXPECT_TRUE(view->IsDestroyed());
  }
  EXPECT_EQ((std::vector<std::string>{"closepcbtn", "closepcbtn"}), ScriptCalls());
}

TEST_F(WebURLWndTest, ForgedOrForeignRedirectsSendNothing) {
  wnd->WXLgoin();
  std::string state = wnd->ExpectedState();
  // Each address breaks one condition: a wrong state, no state, a foreign host with the callback
  // in its query, a path that merely begins like the callback, and a right state without a code.
  // The window stays open, so the real redirect can still arrive.
  for (const std::string& url : {
           std::string("https://game.example/cb?code=ABC&state=wrong"),
           std::string("https://game.example/cb?code=ABC"),
           "https://evil.example/?next=https://game.example/cb&code=X&state=" + state,
           "https://game.example/cbx?code=ABC&state=" + state,
           "https://game.example/cb?state=" + state,
       }) {
    view->Complete(url);
    EXPECT_TRUE(HTTP::list().empty()) << url;
    EXPECT_FALSE(view->IsDestroyed()) << url;
  }
}

TEST_F(WebURLWndTest, PaymentPageClosesOnRedirectWithoutLogin) {
  wnd->alipay("<html/>");
  EXPECT_EQ("<html/>", view->Html());
  // The redirect carries a code, but the window is in payment mode, so the code is ignored and no
  // login starts.
  view->Complete("https://game.example/cb?code=ABC");
  EXPECT_TRUE(HTTP::list().empty());
  EXPECT_TRUE(view->IsDestroyed());
  EXPECT_EQ((std::vector<std::string>{"closepcbtn"}), ScriptCalls());
  // Once the redirect has closed the window, a further close request on the view returns false.
  EXPECT_FALSE(view->RequestClose());
}

TEST_F(WebURLWndTest, RedirectAddressesAreLoggedWithoutTheirQuery) {
  host::LogCapture log(true);
  view->OnStartNavigation(*view, "https://game.example/cb?code=SECRET");
  view->Fail(500, "https://game.example/cb?code=SECRET");
  // An address outside the callback is logged whole, query included. Shortening applies to the
  // callback, whose query can carry the login code.
  view->OnStartNavigation(*view, "https://other.example/a?b=c");
  EXPECT_FALSE(log.Contains("SECRET"));
  EXPECT_TRUE(log.Contains(host::LogType::Log, "https://other.example/a?b=c"));
}

TEST_F(WebURLWndTest, AWindowFromContentAttachesTheDevicesWebView) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(
      R"({"name": "WebURLWnd", "components": [{"type": "WebURLWnd"}]})", "window", error);
  ASSERT_TRUE(desc) << error;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "window", error);
  ASSERT_TRUE(original) << error;
  // The copy is checked instead of the template, since the copy is the object in use. It must have
  // a view although the test assigns none.
  auto copy = host::Instantiate(original);
  auto made = copy->GetComponent<WebURLWnd>();
  ASSERT_TRUE(made);
  auto device = std::dynamic_pointer_cast<host::RecordingWebView>(made->webView);
  ASSERT_TRUE(device);
  made->Init();
  EXPECT_TRUE(made->haseinit);
  made->Navigate("https://pay.example/page");
  EXPECT_EQ("https://pay.example/page", device->Url());
  // Destroyed at once, so the copy does not outlast this test.
  host::Object::DestroyImmediate(copy);
}

TEST_F(WebURLWndTest, WithoutAViewInitWaitsForOne) {
  auto go = host::GameObject::Create("Bare");
  auto bare = go->AddComponent<WebURLWnd>();
  bare->webView = nullptr;
  // Without a view, Init leaves haseinit false. Setting it here would make the later call return
  // early and the new view would never be connected.
  bare->Init();
  EXPECT_FALSE(bare->haseinit);
  bare->webView = std::make_shared<host::RecordingWebView>();
  bare->Init();
  EXPECT_TRUE(bare->haseinit);
}

}  // namespace
