/*
 * Runs web requests through the proxy against a local server and checks what its callback
 * receives. The fixture installs a callback that turns each result into a line of text, and Until
 * pumps frames until enough lines have arrived. One test needs the base, event and web request
 * components in place before Init; the other leaves the web request component out.
 */
#include "net/WebRequestCompProxy.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>

#include "core/runtime/FrameworkFixture.h"
#include "host/web/WebClient.h"
#include "net/WebRequestComponent.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using KVL::Network::WebRequestCompProxy;

class WebRequestCompProxyTest : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    host::WebClient::Instance().SetNoProxy("*");
    RegisterWebRequestTypes();
    m_content.Write("a.txt", "alpha");
    m_server = std::make_unique<kvltest::DevServer>(m_content.Path());
    WebRequestCompProxy::RequestBack() = [this](bool ok,
                                                const QuarnFramework::Event::QuarnEventArgs& e) {
      // The flag alone decides which event type the reference is cast to, so it has to agree with
      // the event that was sent.
      if (ok) {
        auto& s = static_cast<const WebRequestSuccessEventArgs&>(e);
        calls.push_back(
            "true " + std::string(s.GetWebResponseBytes().begin(), s.GetWebResponseBytes().end()));
      } else {
        calls.push_back("false " + static_cast<const WebRequestFailureEventArgs&>(e).ErrorMessage);
      }
    };
  }
  void TearDown() override {
    // The callback captures this fixture but sits in a slot that outlives it, so it is cleared
    // before the fixture goes away.
    WebRequestCompProxy::RequestBack() = nullptr;
    FrameworkFixture::TearDown();
  }
  void Until(size_t n) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Running out of time is not reported here; the caller finds out by checking the number of
    // calls.
    while (calls.size() < n && std::chrono::steady_clock::now() < until) {
      Frames(1, 0.02);
      host::WebClient::Instance().Wait(2);
    }
  }
  kvltest::TempDir m_content;
  std::unique_ptr<kvltest::DevServer> m_server;
  std::vector<std::string> calls;
};

TEST_F(WebRequestCompProxyTest, ResultsReachTheScriptsAndFormsKeepTheirFieldOrder) {
  Add<BaseComponent>();
  Add<EventComponent>();
  Add<WebRequestComponent>();
  Frames(1);
  auto& proxy = WebRequestCompProxy::Instance();
  proxy.Init();
  proxy.Init();  // subscribing again replaces: one call per result
  proxy.AddWebRequest(m_server->Url("/_echo"), "7", "s 1", "c&d");
  Until(1);
  // The first result is in before the fault is set and the second request is made, so the order of
  // calls is fixed.
  m_server->Fault("/a.txt", "500");
  proxy.AddWebRequest(m_server->Url("/a.txt"), std::any(42));
  Until(2);
  ASSERT_EQ(calls.size(), 2u);
  // Drops the leading "true " to leave the server's JSON reply.
  auto echo = nlohmann::json::parse(calls[0].substr(5));
  // The space and the ampersand are escaped, so "c&d" stays one value instead of starting a new
  // field.
  EXPECT_EQ(echo["body"], "uid=7&sid=s%201&code=c%26d");
  EXPECT_EQ(calls[1], "false HTTP error 500");
}

TEST_F(WebRequestCompProxyTest, WithoutTheComponentNothingIsQueued) {
  Add<BaseComponent>();  // installs the framework log helper, as start-up does
  EXPECT_EQ(WebRequestCompProxy::Instance().AddWebRequest(m_server->Url("/a.txt")), -1);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Web request component is invalid."));
}

}  // namespace
