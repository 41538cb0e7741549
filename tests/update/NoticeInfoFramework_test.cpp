/*
 * Checks the path on which a notice reaches NoticeInfo through the framework: WebRequestComponent
 * fetches, the event component passes the result on, and a subscribed NoticeInfo picks it up.
 * Frames and short network waits alternate until something arrives.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/runtime/FrameworkFixture.h"
#include "host/web/WebClient.h"
#include "net/WebRequestComponent.h"
#include "support/DevServer.h"
#include "support/TempDir.h"
#include "update/NoticeInfo.h"
#include "update/UpdateEnv.h"

namespace {

using namespace HostQuarnFramework::Runtime;

class NoticeInfoFramework : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first, then the request types, then the components, with events added
    // ahead of web requests.
    FrameworkFixture::SetUp();
    UpdateEnv::Reset();
    host::WebClient::Instance().SetNoProxy("*");
    RegisterWebRequestTypes();
    m_content.Write("notice.json",
                    R"({"ret":1,"data":{"content":"through the framework","time":"5"}})");
    m_server = std::make_unique<kvltest::DevServer>(m_content.Path());
    Add<BaseComponent>();
    Add<EventComponent>();
    web = Add<WebRequestComponent>();
    Frames(1);
  }
  void TearDown() override {
    // The test's own reference is dropped before the framework shuts down, so it does not keep the
    // component alive.
    web.reset();
    UpdateEnv::Reset();
    FrameworkFixture::TearDown();
  }
  // Stops early once a notice has text; otherwise it uses up its frames, which bounds the case
  // where none should arrive.
  void Run(NoticeInfo& n, int frames = 200) {
    for (int i = 0; i < frames && n.noticedes.empty(); ++i) {
      Frames(1, 0.02);
      host::WebClient::Instance().Wait(2);
    }
  }
  kvltest::TempDir m_content;
  std::unique_ptr<kvltest::DevServer> m_server;
  std::shared_ptr<WebRequestComponent> web;
};

// The same address is fetched twice and only the user data differs. std::any keeps the exact type,
// so the mark is wrapped as a std::string explicitly.
TEST_F(NoticeInfoFramework, TakesOnlyResultsMarkedAsNotices) {
  NoticeInfo n;
  n.Subscribe();
  web->AddWebRequest(m_server->Url("/notice"), std::any(std::string("other")));
  Run(n, 50);
  EXPECT_EQ(n.noticedes, "");
  web->AddWebRequest(m_server->Url("/notice"), std::any(std::string(NoticeInfo::NOTICEID)));
  Run(n);
  EXPECT_EQ(n.noticedes, "through the framework");
  EXPECT_TRUE(n.isnew);
  EXPECT_EQ(web->WaitingTaskCount(), 0);
}

TEST_F(NoticeInfoFramework, FailuresAreOnlyLogged) {
  NoticeInfo n;
  n.Subscribe();
  m_server->Fault("/notice", "404");
  web->AddWebRequest(m_server->Url("/notice"), std::any(std::string(NoticeInfo::NOTICEID)));
  // The notice stays empty on failure, so the loop watches the log instead.
  for (int i = 0; i < 200 && !log.Contains("Noticedes web request failed"); ++i) {
    Frames(1, 0.02);
    host::WebClient::Instance().Wait(2);
  }
  EXPECT_TRUE(log.Contains(host::LogType::Log, "Noticedes web request failed: HTTP error 404"));
  EXPECT_EQ(n.noticedes, "");
}

}  // namespace
