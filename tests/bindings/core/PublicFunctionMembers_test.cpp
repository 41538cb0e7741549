// Online translation, the navigation obstacle switch and the battle labels as scripts reach
// them, against a real loopback server and running routines.
#include <httplib.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "battle/roles/BattleRole.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "bindings/battle/BattleSceneScriptTypes.h"
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/Containers.h"
#include "host/nav/NavMeshObstacle.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "host/web/WebClient.h"
#include "tests/support/BoundLua.h"
#include "util/PublicFunction.h"

namespace {

using KVL::PublicFunction;

// Stands a loopback HTTP server in for the translation service, points the static
// PublicFunction::k_Url at it and calls PublicFunction from Lua. A translation goes from the
// script through a routine moved on by engine frames to the server thread, which notes the query
// and answers with m_reply; the text then comes back through the script's callback into a Lua
// global that the tests poll. The obstacle and battle label tests send no request and use the
// fixture for its object and Lua state.
class PublicFunctionTranslateTest : public kvltest::BoundLua<> {
 protected:
  PublicFunctionTranslateTest() {
    host::WebClient::Instance().SetNoProxy("*");
    // One request per connection, so no idle kept-alive connection holds up the server when the
    // destructor stops it.
    m_server.set_keep_alive_max_count(1);
    m_server.Get("/translate_a/single",
                 [this](const httplib::Request& req, httplib::Response& res) {
                   ++m_hits;
                   m_query = req.get_param_value("client") + "|" + req.get_param_value("sl") + "|" +
                             req.get_param_value("tl") + "|" + req.get_param_value("dt") + "|" +
                             req.get_param_value("q");
                   // An empty m_reply makes the service fail: status 500 and no body, which the
                   // failure test expects back as "HTTP 500".
                   if (m_reply.empty()) {
                     res.status = 500;
                     return;
                   }
                   res.set_content(m_reply, "application/json");
                 });
    // Binding before the thread starts yields the free port the system picked, which the service
    // address below needs.
    int port = m_server.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until stop() is called, so it gets its own thread; the loop that
    // follows holds the test back until the server is up.
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
    PublicFunction::k_Url = "http://127.0.0.1:" + std::to_string(port);
    m_go = host::GameObject::Create("Translator");
    auto pf = m_go->AddComponent<PublicFunction>();
    host::lua::Arg<std::shared_ptr<PublicFunction>>::Push(L(), pf);
    lua_setglobal(L(), "pf");
  }
  ~PublicFunctionTranslateTest() override {
    // The address is static and would outlive this test. Further down, stop() has to come before
    // join(), because the server thread returns only once it is stopped.
    PublicFunction::k_Url.clear();
    host::Object::DestroyImmediate(m_go);
    m_server.stop();
    m_thread.join();
  }
  // Frames until the chunk's condition holds.
  void FramesUntil(const std::string& cond) {
    // On timeout the loop ends without an error of its own, and the caller's next expectation
    // shows the missing result.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Eval("return " + cond) != "true" && std::chrono::steady_clock::now() < until) {
      // Both steps are needed in each turn: the web client moves the transfer on, the frame moves
      // on the routine that waits for it.
      host::WebClient::Instance().Wait(5);
      m_engine.Frame();
    }
  }

  host::LogCapture m_log{true};
  host::Engine m_engine{std::make_shared<host::ManualClock>()};
  httplib::Server m_server;
  // Joined in the destructor's body, so the handler can't run once the members below, which it
  // uses, are gone.
  std::thread m_thread;
  // Read by the handler on the server thread without a lock, so set it before the request starts
  // and leave it until the callback has run.
  std::string m_reply;
  std::string m_query;
  int m_hits = 0;
  std::shared_ptr<host::GameObject> m_go;
};

TEST_F(PublicFunctionTranslateTest, RunAsksTheServiceAndHandsTheFirstSegmentBack) {
  m_reply = R"([[["bonjour & monde","hello & world",null]],null,"en"])";
  Run("got = nil pf:Run('en', 'fr', 'hello & world', function(t) got = t end)");
  FramesUntil("got ~= nil");
  EXPECT_EQ(Eval("return got"), "bonjour & monde");
  // The handler joins client, sl, tl, dt and q with bars. The "&" in q arrives whole only if the
  // text was escaped; unescaped, q would end after "hello ".
  EXPECT_EQ(m_query, "gtx|en|fr|t|hello & world");
}

TEST_F(PublicFunctionTranslateTest, FailuresReachTheCallbackAsText) {
  // reply is the server's body, serviceSet false empties the service address for that case, and
  // expect need only be part of the callback's text.
  struct Case {
    std::string reply;
    bool serviceSet;
    std::string expect;
  };
  for (const Case& c :
       {Case{"", true, "HTTP 500"},
        Case{R"({"not": "segments"})", true, "the translation reply is not understood"},
        Case{"[[[]]]", true, "the translation reply is not understood"},
        Case{"ok", false, "no translation service is set"}}) {
    m_reply = c.reply;
    // Kept so that the case without a service can put the address back at the end of its turn.
    std::string url = PublicFunction::k_Url;
    if (!c.serviceSet) PublicFunction::k_Url.clear();
    Run("got = nil pf:Run('en', 'fr', 'x', function(t) got = t end)");
    FramesUntil("got ~= nil");
    EXPECT_NE(Eval("return got").find(c.expect), std::string::npos)
        << c.reply << " -> " << Eval("return got");
    PublicFunction::k_Url = url;
  }
}

TEST_F(PublicFunctionTranslateTest, TranslateAsyncHandsBackAnUnstartedRoutine) {
  m_reply = R"([[["hallo","hello",null]]])";
  Results(
      {{"r = PublicFunction.TranslateAsync('en', 'de', 'hello', function(t) got = t end) "
        "return type(r), got",
        "userdata,nil"}});
  // Nothing started the routine, so frames don't move it and the server sees no request.
  for (int i = 0; i < 5; ++i) m_engine.Frame();
  EXPECT_EQ(m_hits, 0);
  // Called with a dot, the method gets four values and no object; pf:Run passes five, counting pf
  // itself.
  EXPECT_EQ(Error("PublicFunction.Run('en', 'de', 'hello', nil)"),
            "no overload for method takes '4' arguments");
}

TEST_F(PublicFunctionTranslateTest, NavMeshObstacleFollowsTheSwitch) {
  auto obstacle = m_go->AddComponent<host::NavMeshObstacle>();
  host::lua::Arg<std::shared_ptr<host::Transform>>::Push(L(), m_go->GetTransform());
  lua_setglobal(L(), "tran");
  Run("PublicFunction.SetNavMeshObstacle(tran, false)");
  EXPECT_FALSE(obstacle->GetEnabled());
  // The nil transform is accepted without an error and changes nothing: the obstacle stays on from
  // the call before it.
  Run("PublicFunction.SetNavMeshObstacle(tran, true) PublicFunction.SetNavMeshObstacle(nil, "
      "false)");
  EXPECT_TRUE(obstacle->GetEnabled());
}

// Each health bar goes over the anchor below its role's hero figure, keeping its own z; a role
// without the anchor is skipped, and a count mismatch moves nothing.
TEST_F(PublicFunctionTranslateTest, BattleLabelsFollowTheirRolesAnchors) {
  auto hero = host::GameObject::Create("Hero");
  auto skeleton = host::GameObject::Create("New SkeletonAnimation");
  auto anchor = host::GameObject::Create("1");
  // Builds the chain Hero, "New SkeletonAnimation", "1" by which the labels find the anchor; the
  // bare role's object has no such children.
  skeleton->GetTransform()->SetParent(hero->GetTransform());
  anchor->GetTransform()->SetParent(skeleton->GetTransform());
  anchor->GetTransform()->SetPosition({3, 4, 5});
  auto bare = host::GameObject::Create("Bare");
  auto withAnchor = m_go->AddComponent<BattleRole>();
  withAnchor->mObjHero = hero;
  auto without = bare->AddComponent<BattleRole>();
  without->mObjHero = bare;
  auto bar1 = host::GameObject::Create("Bar1");
  auto bar2 = host::GameObject::Create("Bar2");
  // A z of 9 differs from the anchor's 5 and from 5 + 7 = 12, so the result shows which z was
  // kept.
  bar1->GetTransform()->SetPosition({0, 0, 9});
  bar2->GetTransform()->SetPosition({0, 0, 9});
  BattleScriptTypes::PlateMap plates{{1, bar1->AddComponent<UIBattleHPWnd>()},
                                     {2, bar2->AddComponent<UIBattleHPWnd>()}};
  BattleScriptTypes::RoleMap roles{{1, withAnchor}, {2, without}};
  BattleScriptTypes::RoleMap one{{1, withAnchor}};
  host::lua::Arg<BattleScriptTypes::PlateMap>::Push(L(), plates);
  lua_setglobal(L(), "plates");
  host::lua::Arg<BattleScriptTypes::RoleMap>::Push(L(), one);
  lua_setglobal(L(), "one");
  host::lua::Arg<BattleScriptTypes::RoleMap>::Push(L(), roles);
  lua_setglobal(L(), "roles");
  host::lua::Arg<host::Vector3>::Push(L(), host::Vector3(1, 1, 7));
  lua_setglobal(L(), "off");
  // Two plates against one role is the count mismatch, so even bar1, whose role has an anchor,
  // stays put.
  Run("PublicFunction.ShowSelfUpdate(nil, plates, one, off)");
  EXPECT_EQ(bar1->GetTransform()->GetPosition(), host::Vector3(0, 0, 9));
  Run("PublicFunction.ShowSelfUpdate(nil, plates, roles, off)");
  // Anchor (3, 4, 5) plus offset (1, 1, 7) gives x 4 and y 5; the sum's z of 12 is dropped for the
  // bar's own 9.
  EXPECT_EQ(bar1->GetTransform()->GetPosition(), host::Vector3(4, 5, 9));
  EXPECT_EQ(bar2->GetTransform()->GetPosition(), host::Vector3(0, 0, 9));
  EXPECT_EQ(Error("PublicFunction.ShowSelfUpdate(nil, plates, 5, off)"),
            "invalid arguments to method: PublicFunction.ShowSelfUpdate");
  // The skeleton and the anchor go with hero as its children, and m_go is left to the fixture.
  for (const auto& go : {hero, bare, bar1, bar2}) host::Object::DestroyImmediate(go);
}

}  // namespace
