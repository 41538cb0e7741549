// The built demo through the hot update, then an in-game restart: a second full start with a new
// script state, the scripts' scene teardown hooks called, and the first state's references dead.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <lua.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameMain.h"
#include "client/ClientApp.h"
#include "host/object/Engine.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Application.h"
#include "host/system/LogCapture.h"
#include "script/LuaComponent.h"
#include "script/LuaEntry.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

#ifdef KVL_DEMO_SITE
namespace {

using HostQuarnFramework::Runtime::LuaFunctionRef;
using KVL::GameMain;

constexpr const char* kMainLine = "demo Main: running on patched content";

// What the probe saw; read by the test after the run.
struct Seen {
  std::filesystem::path out;  // where the run's standard output goes
  int phase = 0;
  std::vector<std::string> scriptCalls;
  LuaFunctionRef firstRequire;
  lua_State* firstState = nullptr;
  lua_State* secondState = nullptr;
  bool firstValidAfter = true;
  bool firstCallFailedCleanly = false;
  bool secondValid = false;
  int restartFrames = 0;  // frames from the restart request to the second Main
};

Seen& S() {
  static Seen s;
  return s;
}

int Record(lua_State* L) {
  S().scriptCalls.push_back(luaL_checkstring(L, 1));
  return 0;
}

int Occurrences(const std::string& text, const std::string& needle) {
  int n = 0;
  for (size_t p = text.find(needle); p != std::string::npos; p = text.find(needle, p + 1)) ++n;
  return n;
}

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Asks for the restart once the first Main has run and quits once the second one has.
class RestartProbe : public host::ScriptComponent {
  HOST_CLASS_MANUAL(RestartProbe, host::ScriptComponent, "KVL.Test.RestartProbe")

 protected:
  void Update() override {
    Seen& s = S();
    std::fflush(stdout);
    const int mains = Occurrences(ReadAll(s.out), kMainLine);
    if (s.phase == 0 && mains >= 1 && GameMain::Lua) {
      lua_State* L = GameMain::Lua->GetStata();
      lua_register(L, "record", &Record);
      GameMain::Lua->DoString(
          "SceneMan = { RestartUI = function() record('RestartUI') end,"
          "             RestartScene = function(n) record('RestartScene ' .. n) end }");
      host::Engine::Current()->CreateScene("DemoExtra");
      s.firstRequire = HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess;
      s.firstState = L;
      GameMain::SetReStartGame(true);
      s.phase = 1;
    } else if (s.phase == 1) {
      ++s.restartFrames;
      if (mains < 2) return;
      s.firstValidAfter = s.firstRequire.IsValid();
      try {
        s.firstRequire.Call(std::string("bridge"));
      } catch (const host::lua::ScriptError&) {
        s.firstCallFailedCleanly = true;
      } catch (...) {
      }
      s.secondValid = HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess.IsValid();
      s.secondState = GameMain::Lua ? GameMain::Lua->GetStata() : nullptr;
      s.phase = 2;
      host::Application::Quit(0);
    }
  }
};

// Sends the process's standard output to a file while alive.
class StdoutToFile {
 public:
  explicit StdoutToFile(const std::filesystem::path& p) {
    std::fflush(stdout);
    m_saved = dup(1);
    int fd = open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 1);
    close(fd);
  }
  ~StdoutToFile() {
    std::fflush(stdout);
    dup2(m_saved, 1);
    close(m_saved);
  }

 private:
  int m_saved = -1;
};

class ClientAppRestart : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Application::Reset();
    host::TypeRegistry::Instance().RegisterComponent<RestartProbe, host::ScriptComponent>();
    const auto demoData = std::filesystem::path(KVL_DEMO_SITE).parent_path() / "data";
    std::filesystem::copy(demoData, data.Path(), std::filesystem::copy_options::recursive);
    // The watch must not end the run after the first pass; the probe ends it.
    auto scene = data / "scenes/GameMain.scene.json";
    std::string text = ReadAll(scene);
    const std::string watch = R"("type": "KVL.Demo.DemoUpdateWatch")";
    auto at = text.find(watch);
    ASSERT_NE(at, std::string::npos);
    text.replace(
        at, watch.size(),
        watch + R"(, "fields": {"quitDelay": 1000000}}, {"type": "KVL.Test.RestartProbe")");
    std::ofstream(scene, std::ios::trunc) << text;
    S() = Seen{};
    S().out = out / "stdout.txt";
  }
  void TearDown() override {
    S().firstRequire.Reset();
    GameMain::ReStartGameindex = GameMain::kFirstStart;
    host::Application::Reset();
  }
  kvltest::TempDir data, persistent, out;
};

TEST_F(ClientAppRestart, RestartRunsASecondFullPassOnANewScriptState) {
  kvltest::DevServer server(KVL_DEMO_SITE);
  kvlclient::ClientOptions o;
  o.dataDir = data.Path();
  o.persistentDir = persistent.Path();
  o.seconds = 60;
  o.appInfo = server.Url("/appinfo");
  host::LogCapture log(true);
  int code;
  {
    StdoutToFile redirect(S().out);
    code = kvlclient::RunClient(o, stderr);
  }
  const std::string printed = ReadAll(S().out);
  ASSERT_EQ(code, 0) << printed;
  ASSERT_EQ(S().phase, 2) << printed;

  EXPECT_EQ(Occurrences(printed, kMainLine), 2) << printed;
  EXPECT_EQ((std::vector<std::string>{"RestartUI", "RestartScene DemoExtra"}), S().scriptCalls);
  EXPECT_TRUE(log.Contains("<color=#EED700>重新启动游戏</color>True"));
  // Each pass ran its own update machine to the end; only the first had content to fetch.
  EXPECT_EQ(log.Count(host::LogType::Log, "SMUpdate progress FINISH"), 2u);
  const auto texts = log.Texts();
  auto firstFinish = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
    return t.find("SMUpdate progress FINISH") != std::string::npos;
  });
  ASSERT_NE(firstFinish, texts.end());
  EXPECT_TRUE(std::any_of(texts.begin(), firstFinish, [](const std::string& t) {
    return t.find("SMUpdate progress PATCHAPPLY") != std::string::npos;
  }));
  EXPECT_TRUE(std::none_of(firstFinish, texts.end(), [](const std::string& t) {
    return t.find("SMUpdate progress PATCHAPPLY") != std::string::npos;
  }));
  // The second pass runs on a state of its own; the first one's references fail cleanly.
  EXPECT_NE(S().firstState, S().secondState);
  EXPECT_FALSE(S().firstValidAfter);
  EXPECT_TRUE(S().firstCallFailedCleanly);
  EXPECT_TRUE(S().secondValid);
  EXPECT_GT(S().restartFrames, 0);
}

}  // namespace
#endif
