/*
 * Tests web requests from queueing to the event that reports them, against a local server that can
 * be told to fail or stall. The fixture subscribes to the success and failure events and writes
 * each as a line with its serial id, so tests compare plain strings in order of arrival. Frames
 * drive everything: the first one makes the agent, and later ones start tasks, count waiting time
 * and deliver results. Tests that depend on the network use Until, while those about timing or
 * queueing step a fixed number of frames.
 */
#include "net/WebRequestComponent.h"

#include <gtest/gtest.h>

#include <chrono>

#include "core/QuarnFrameworkException.h"
#include "core/runtime/FrameworkFixture.h"
#include "host/web/WebClient.h"
#include "net/HostWebRequestAgentHelper.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;

class WebRequestComponentTest : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    host::WebClient::Instance().SetNoProxy("*");
    RegisterWebRequestTypes();
    m_content.Write("a.txt", "alpha");
    m_server = std::make_unique<kvltest::DevServer>(m_content.Path());
    Add<BaseComponent>();
    events = Add<EventComponent>();
    web = Add<WebRequestComponent>();
    events->Subscribe(
        WebRequestSuccessEventArgs::EventId(),
        EventComponent::Handler(
            [this](const QuarnFramework::Sender&, const QuarnFramework::Event::QuarnEventArgs& e) {
              auto& s = static_cast<const WebRequestSuccessEventArgs&>(e);
              // The pointer form of any_cast gives null when the data is absent or of another
              // type, so the suffix appears only for a string.
              const auto* ud = std::any_cast<std::string>(&s.UserData);
              results.push_back(
                  "ok " + std::to_string(s.SerialId) + " " +
                  std::string(s.GetWebResponseBytes().begin(), s.GetWebResponseBytes().end()) +
                  (ud ? " ud=" + *ud : ""));
            }));
    events->Subscribe(
        WebRequestFailureEventArgs::EventId(),
        EventComponent::Handler(
            [this](const QuarnFramework::Sender&, const QuarnFramework::Event::QuarnEventArgs& e) {
              auto& f = static_cast<const WebRequestFailureEventArgs&>(e);
              results.push_back("fail " + std::to_string(f.SerialId) + " " + f.ErrorMessage);
            }));
  }
  void TearDown() override {
    // The fixture's own references are let go first, so they do not keep the components alive
    // through the framework's teardown.
    web.reset();
    events.reset();
    FrameworkFixture::TearDown();
  }
  // Frames until n results arrived, waiting for the network between frames.
  void Until(size_t n, double dt = 0.02) {
    // The limit is ten seconds of real time, whatever frame length is passed in. Reaching it does
    // not fail the test; the size check after the call does.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (results.size() < n && std::chrono::steady_clock::now() < until) {
      Frames(1, dt);
      host::WebClient::Instance().Wait(2);
    }
  }

  kvltest::TempDir m_content;
  std::unique_ptr<kvltest::DevServer> m_server;
  std::shared_ptr<EventComponent> events;
  std::shared_ptr<WebRequestComponent> web;
  std::vector<std::string> results;
};

TEST_F(WebRequestComponentTest, AgentsAreMadeOnTheFirstFrame) {
  // No frame has run yet, so there is no agent to serve the request and adding it throws.
  EXPECT_THROW(web->AddWebRequest(m_server->Url("/a.txt")),
               QuarnFramework::QuarnFrameworkException);
  Frames(1);
  EXPECT_EQ(web->TotalAgentCount(), 1);
  EXPECT_FLOAT_EQ(web->Timeout(), 30.0f);
  auto root = framework->GetTransform()->Find("Web Request Agent Instances");
  ASSERT_TRUE(root);
  EXPECT_TRUE(root->Find("Web Request Agent Helper - 0"));
  try {
    web->AddWebRequest("");
    FAIL();
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_STREQ(e.what(), "Web request uri is invalid.");
  }
}

TEST_F(WebRequestComponentTest, SuccessCarriesTheBodyAndTheCallersUserData) {
  Frames(1);
  int id = web->AddWebRequest(m_server->Url("/a.txt"), "noticedes");
  Until(1);
  ASSERT_EQ(results.size(), 1u);
  // The id returned when the request was queued comes back in the event, which lets a caller match
  // results to requests.
  EXPECT_EQ(results[0], "ok " + std::to_string(id) + " alpha ud=noticedes");
  EXPECT_TRUE(log.Contains(host::LogType::Log, "startwebrequst"));
}

TEST_F(WebRequestComponentTest, HttpErrorStatusesAreFailures) {
  Frames(1);
  // The server does answer here, but an error status must arrive as a failure event, not as a
  // success with a body.
  m_server->Fault("/a.txt", "404");
  int id = web->AddWebRequest(m_server->Url("/a.txt"));
  Until(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], "fail " + std::to_string(id) + " HTTP error 404");
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Web request failure, web request serial id '" +
                                                       std::to_string(id) + "', web request uri '" +
                                                       m_server->Url("/a.txt") +
                                                       "', error message 'HTTP error 404'."));
}

TEST_F(WebRequestComponentTest, SlowAnswersFailWithTimeout) {
  // The limit is set before the first frame, which is when the agent is made.
  web->SetTimeout(0.5f);
  Frames(1);
  m_server->Fault("/a.txt", "stall");
  int id = web->AddWebRequest(m_server->Url("/a.txt"));
  Frames(5, 0.1);  // the task starts in the first frame, then has waited 0.4 s
  EXPECT_TRUE(results.empty());
  // The sixth frame brings the wait to about 0.5 s, where rounding could decide either way; the
  // seventh takes it to 0.6 s, clearly past the limit.
  Frames(2, 0.1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], "fail " + std::to_string(id) + " Timeout");
  EXPECT_TRUE(log.Contains(host::LogType::Log, "Updatewebrequstm_WaitTime"));
}

TEST_F(WebRequestComponentTest, OneAgentServesRequestsInTurn) {
  Frames(1);
  host::WebForm form;
  form.AddField("uid", "1");
  form.AddField("sid", "2");
  form.AddField("code", "a b");
  int a = web->AddWebRequest(m_server->Url("/_echo"), form);
  int b = web->AddWebRequest(m_server->Url("/_echo"), std::vector<uint8_t>{'x', '=', '1'});
  // One frame hands the first request to the only agent and leaves the second in the queue.
  Frames(1);
  EXPECT_EQ(web->WorkingAgentCount(), 1);
  EXPECT_EQ(web->WaitingTaskCount(), 1);
  Until(2);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_NE(results[0].find("ok " + std::to_string(a)), std::string::npos);
  // Fields keep the order in which they were added, and the space in the value is escaped as %20.
  EXPECT_NE(results[0].find(R"("body":"uid=1&sid=2&code=a%20b")"), std::string::npos);
  EXPECT_NE(results[1].find("ok " + std::to_string(b)), std::string::npos);
  // The raw bytes "x=1" reach the server with the equals sign escaped.
  EXPECT_NE(results[1].find(R"("body":"x%3D1")"), std::string::npos);
}

TEST_F(WebRequestComponentTest, RemovedRequestsNeverReport) {
  Frames(1);
  m_server->Fault("/a.txt", "stall");
  int running = web->AddWebRequest(m_server->Url("/a.txt"));
  int waiting = web->AddWebRequest(m_server->Url("/a.txt"));
  Frames(1);
  // The queued request goes first, while the running one still holds the agent, so both kinds of
  // removal are covered.
  EXPECT_TRUE(web->RemoveWebRequest(waiting));
  EXPECT_TRUE(web->RemoveWebRequest(running));
  // The id is forgotten after the first removal, so a second one reports false.
  EXPECT_FALSE(web->RemoveWebRequest(running));
  EXPECT_EQ(web->FreeAgentCount(), 1);
  Frames(5);
  EXPECT_TRUE(results.empty());
  // The transfer itself has ended too; it is not merely that its result is ignored.
  EXPECT_EQ(host::WebClient::Instance().ActiveCount(), 0u);
}

TEST_F(WebRequestComponentTest, AHelperTypeThatIsNoHelperIsLogged) {
  auto other = host::GameObject::Create("other");
  auto bad = other->AddComponent<WebRequestComponent>();
  // Names a component that is not an agent helper. It is set before the first frame because that
  // is when the helper is made from this name.
  bad->m_WebRequestAgentHelperTypeName = "HostQuarnFramework.Runtime.BaseComponent";
  Frames(1);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Can not create web request agent helper."));
}

}  // namespace
