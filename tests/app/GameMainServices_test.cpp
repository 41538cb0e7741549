/*
 * Checks GameMain's crash reporting, form posts and translations against a loopback web server and
 * a real Lua state. A test starts a request, pumps HTTP until its list is empty and then reads
 * what the scripts recorded through Calls(). The requests, GameMain::dic and the platform settings
 * are static, so the fixture resets them after each test. DoTranslate needs an earlier
 * ClearTranslate for the same window name, which is why the translation tests begin with it.
 */
#include <gtest/gtest.h>
#include <lua.hpp>

#include <chrono>

#include "app/GameMain.h"
#include "host/device/CrashReporter.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/system/LogCapture.h"
#include "host/ui/Text.h"
#include "host/web/WebClient.h"
#include "net/HTTP.h"
#include "platform/PlatformRoot.h"
#include "script/LuaComponent.h"
#include "support/LoopbackHttp.h"

namespace {

using KVL::GameMain;

class GameMainServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Excludes every host from proxying, so that a proxy set on the machine cannot catch the
    // loopback requests.
    host::WebClient::Instance().SetNoProxy("*");
    engine = std::make_unique<host::Engine>();
    engine->MakeCurrent();
    luaObject = host::GameObject::Create("Lua");
    lua = luaObject->AddComponent<HostQuarnFramework::Runtime::LuaComponent>();
    lua->InitLua();
    // rec builds a function that joins its name and arguments with "|": rec("back") called with 0
    // and "ok" records "back|0|ok". select('#') also counts nil arguments, which the length
    // operator could miss. DoLing records only the label's type, because its printed address would
    // differ from run to run.
    ASSERT_TRUE(lua->DoString(R"(
      calls = {}
      local function rec(name) return function(...)
        local t = {name}
        for i = 1, select('#', ...) do t[#t + 1] = tostring((select(i, ...))) end
        calls[#calls + 1] = table.concat(t, "|")
      end end
      UILoginWnd = {back = rec("back")}
      -- The label itself comes first, so the script can write the translation into it.
      UIWnd = {DoLing = function(label, text, key)
        calls[#calls + 1] = table.concat({"DoLing", type(label), text, tostring(key)}, "|")
      end}
    )"));
  }
  void TearDown() override {
    // Requests go first, while the script state that their replies would call still exists. The
    // script component and its object are then released before the engine.
    HTTP::Clear();
    GameMain::dic.clear();
    KVL::Platform::PlatformSettings::Current() = {};
    lua.reset();
    luaObject.reset();
    engine.reset();
  }
  // Gives up silently after ten seconds, so the checks after a call must notice a request that
  // never finished.
  void PumpUntil(const std::function<bool()>& pred) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pred() && std::chrono::steady_clock::now() < until) {
      host::WebClient::Instance().Wait(5);
      HTTP::Update();
    }
  }
  // Reads the global calls from index 1 to the first nil and joins the entries with ";", giving
  // "a;b" for two entries.
  std::string Calls() {
    lua_State* L = lua->GetStata();
    lua_getglobal(L, "calls");
    std::string out;
    for (int i = 1;; ++i) {
      lua_rawgeti(L, -1, i);
      if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        break;
      }
      // The text is copied into out before the pop, since Lua may free the string once it has left
      // the stack. The pop also brings the table back to index -1 for the next lua_rawgeti.
      out += std::string(out.empty() ? "" : ";") + lua_tostring(L, -1);
      lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return out;
  }
  std::unique_ptr<host::Engine> engine;
  std::shared_ptr<host::GameObject> luaObject;
  std::shared_ptr<HostQuarnFramework::Runtime::LuaComponent> lua;
};

TEST_F(GameMainServicesTest, CrashReportLevelsByLogType) {
  auto reporter = std::make_shared<host::RecordingCrashReporter>();
  host::CrashReporter::SetCurrent(reporter);
  GameMain::CrashReportLog("e", "stack", static_cast<int>(host::LogType::Error));
  GameMain::CrashReportLog("w", "", static_cast<int>(host::LogType::Warning));
  GameMain::CrashReportLog("l", "", static_cast<int>(host::LogType::Log));
  GameMain::CrashReportLog("x", "", static_cast<int>(host::LogType::Exception));
  GameMain::CrashReportLog("a", "", static_cast<int>(host::LogType::Assert));
  // Five reports leave three lines: Error, Warning and Log map to levels 5, 3 and 0, while
  // Exception and Assert add nothing.
  ASSERT_EQ(3u, reporter->Lines().size());
  EXPECT_EQ(5, reporter->Lines()[0].level);
  EXPECT_EQ("e", reporter->Lines()[0].text);
  EXPECT_EQ(3, reporter->Lines()[1].level);
  EXPECT_EQ(0, reporter->Lines()[2].level);
  // The current reporter is static and would otherwise stay in place for later tests.
  host::CrashReporter::SetCurrent(nullptr);
}

TEST_F(GameMainServicesTest, FormPostRepliesReachTheLoginScript) {
  kvltest::LoopbackHttp http;
  http.Server().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
    // The server echoes the request body, so the script's record shows exactly how the form was
    // encoded, with the space sent as %20.
    res.set_content(req.body, "text/plain");
  });
  http.Start();
  GameMain root;
  root.HTTPPOST(http.Base() + "/form", "back", "a", "1", "b", "x y");
  PumpUntil([] { return HTTP::list().empty(); });
  EXPECT_EQ("back|0|a=1&b=x%20y", Calls());
  // Nothing is expected to listen on port 1, so the connection fails and the script gets status 1
  // with the failure text instead of a body.
  root.HTTPPOST("http://127.0.0.1:1/form", "back", "a", "1", "b", "2");
  PumpUntil([] { return HTTP::list().empty(); });
  EXPECT_NE(std::string::npos, Calls().find("back|1|HTTPPOSTBack失败"));
}

TEST_F(GameMainServicesTest, TranslationNeverBlocksAndTimesOut) {
  // Declared first so that it outlives the server thread still polling it.
  std::atomic<bool> release{false};
  kvltest::LoopbackHttp http;
  http.Server().Get(
      "/translate_a/single", [&](const httplib::Request& req, httplib::Response& res) {
        if (req.get_param_value("q") == "slow") {
          while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // The answer comes in two segments whose first strings must be joined: "Bon" and "jour"
        // give the "Bonjour" expected below.
        res.set_content(R"([[["Bon","Good",null],["jour","day",null]]])", "application/json");
      });
  http.Start();
  KVL::Platform::PlatformSettings::Current().translateUrl = http.Base();
  // One second is far below the ten that PumpUntil allows, so the stalled request ends by its own
  // time-out and not because the pump gave up.
  KVL::Platform::PlatformSettings::Current().translateTimeoutSeconds = 1;
  GameMain root;
  auto labelObject = host::GameObject::Create("Title");
  auto label = labelObject->AddComponent<host::Text>();
  label->text = "Good day";
  // A window name that ClearTranslate has not prepared is refused with an exception.
  EXPECT_THROW(root.DoTranslate("Good day", "fr", label, 1, "UIWnd"), std::out_of_range);
  root.ClearTranslate("UIWnd");
  EXPECT_TRUE(root.DoTranslate("Good day", "fr", label, 7, "UIWnd"));
  EXPECT_FALSE(root.DoTranslate("Good day", "fr", label, 7, "UIWnd"));  // in flight
  PumpUntil([] { return HTTP::list().empty(); });
  EXPECT_EQ("DoLing|userdata|Bonjour|7", Calls());

  // A stalled service: the call returns at once and the time-out hands back the old text.
  label->text = "slow";
  host::LogCapture log(true);
  EXPECT_TRUE(root.DoTranslate("slow", "fr", label, 8, "UIWnd"));
  // The service holds its answer until released, yet the call has returned.
  ASSERT_EQ(1u, HTTP::list().size());
  EXPECT_FALSE(HTTP::list()[0].uwr->IsDone());
  PumpUntil([] { return HTTP::list().empty(); });
  // Ends the server's polling loop. It is set only after the client has finished with the request,
  // so the answer cannot arrive in time to hide the time-out.
  release = true;
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Error: "));
  EXPECT_NE(std::string::npos, Calls().find("DoLing|userdata|slow|8"));
}

TEST_F(GameMainServicesTest, ARecordOfAFreedLabelNeverReachesANewLabelAtItsAddress) {
  kvltest::LoopbackHttp http;
  http.Server().Get("/translate_a/single", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"([[["Bonjour","Good day",null]]])", "application/json");
  });
  http.Start();
  KVL::Platform::PlatformSettings::Current().translateUrl = http.Base();
  GameMain root;
  root.ClearTranslate("UIWnd");
  // Allocated apart from their control blocks, as labels made by any allocator may be: the
  // record's weak reference then keeps no memory, and a freed label's block is handed back.
  std::shared_ptr<host::Text> old(new host::Text());
  old->text = "Good day";
  // Kept as a bare address for comparison only; it is not dereferenced after the label is freed.
  const host::Text* address = old.get();
  ASSERT_TRUE(root.DoTranslate("Good day", "fr", old, 1, "UIWnd"));
  PumpUntil([] { return HTTP::list().empty(); });
  // Reserved first so that growing it cannot take the freed block.
  std::vector<std::shared_ptr<host::Text>> made;
  made.reserve(64);
  // The script's handle from the DoLing call is the only other owner.
  lua_gc(lua->GetStata(), LUA_GCCOLLECT, 0);
  // One owner left means that the reset below really destroys the label and gives its block back.
  ASSERT_EQ(1, old.use_count());
  old.reset();
  std::shared_ptr<host::Text> reused;
  // Labels at other addresses stay alive in made, so the allocator cannot offer the same wrong
  // block again. A match goes to reused, and emplace_back is then not evaluated.
  for (int i = 0; i < 64 && !reused; ++i) {
    std::shared_ptr<host::Text> l(new host::Text());
    (l.get() == address ? reused : made.emplace_back()) = l;
  }
  // No allocator has to hand the freed block out again, so a run without a match is skipped and
  // not failed.
  if (!reused) GTEST_SKIP() << "no label was allocated at the freed address";
  reused->text = "Good day";
  // Not the old record's "Bonjour": a fresh request for this label.
  EXPECT_TRUE(root.DoTranslate("Good day", "fr", reused, 2, "UIWnd"));
  // A result kept from the old record would have been written during the call itself, so the
  // unchanged text rules that out without waiting for a reply.
  EXPECT_EQ(reused->text, "Good day");
}

TEST_F(GameMainServicesTest, UndoRestoresAndDropsAnInFlightRequest) {
  KVL::Platform::PlatformSettings::Current().translateUrl = "http://127.0.0.1:1";
  GameMain root;
  auto labelObject = host::GameObject::Create("L");
  auto label = labelObject->AddComponent<host::Text>();
  label->text = "orig";
  root.ClearTranslate("UIWnd");
  root.DoTranslate("orig", "de", label, 1, "UIWnd");
  label->text = "changed";
  root.UnDoTranslate(label, "UIWnd");
  EXPECT_EQ("orig", label->text);
  PumpUntil([] { return HTTP::list().empty(); });
  // A failed request normally hands the old text to DoLing, as the time-out test shows. No record
  // at all means that the undo had dropped the request.
  EXPECT_EQ("", Calls());
}

// Each text the translation path writes resizes a label whose size follows its text.
TEST_F(GameMainServicesTest, EveryTranslatedOrRestoredTextRebuildsTheLabelsLayout) {
  kvltest::LoopbackHttp http;
  http.Server().Get("/translate_a/single", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"([[["Bonjour tout le monde","Good day",null]]])", "application/json");
  });
  http.Start();
  KVL::Platform::PlatformSettings::Current().translateUrl = http.Base();
  // Replaces the fixture's DoLing with one that records only the text, and leaves the label alone.
  ASSERT_TRUE(lua->DoString(R"(
    UIWnd.DoLing = function(label, text, key) calls[#calls + 1] = "DoLing|" .. text end
  )"));
  GameMain root;
  root.ClearTranslate("UIWnd");
  auto labelObject = host::GameObject::Create("Title");
  auto rect = labelObject->AddComponent<host::RectTransform>();
  auto label = labelObject->AddComponent<host::Text>();
  labelObject->AddComponent<host::ContentSizeFitter>()->horizontalFit =
      host::ContentSizeFitter::FitMode::PreferredSize;
  // True only when the width equals what the current text needs. Each step first sets the size to
  // 1, so a layout that was not rebuilt shows up.
  auto fitted = [&] { return rect->GetSizeDelta().x == label->GetPreferredWidth(); };

  label->text = "Good day";
  rect->SetSizeDelta({1, 1});
  ASSERT_TRUE(root.DoTranslate("Good day", "fr", label, 1, "UIWnd"));
  PumpUntil([] { return HTTP::list().empty(); });
  EXPECT_EQ("DoLing|Bonjour tout le monde", Calls());
  EXPECT_TRUE(fitted());
  EXPECT_GT(rect->GetSizeDelta().x, 1);

  // The kept result of a finished request, written again.
  rect->SetSizeDelta({1, 1});
  EXPECT_FALSE(root.DoTranslate("Good day", "fr", label, 1, "UIWnd"));
  EXPECT_TRUE(fitted());

  // The undo must bring back the text from before the translation, not this one, which was
  // assigned afterwards.
  label->text = "a much longer text than before";
  rect->SetSizeDelta({1, 1});
  root.UnDoTranslate(label, "UIWnd");
  EXPECT_EQ("Good day", label->text);
  EXPECT_TRUE(fitted());
}

}  // namespace
