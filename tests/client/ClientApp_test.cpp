/*
 * Runs the client in-process through RunClient on a small data folder and checks its exit code,
 * its log and its error stream. The fixture writes a scene list and one scene with a heartbeat
 * component to a temporary folder, and a test overwrites or removes those files before its run to
 * get another outcome. Options points the run at that folder and sets the frame budget.
 * Application facts are process-wide, so the fixture resets them on both sides of a test.
 */
#include "client/ClientApp.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "host/system/Application.h"
#include "host/system/LogCapture.h"
#include "support/TempDir.h"

namespace {

// Reads what RunClient wrote to its error stream.
struct ErrStream {
  std::FILE* f = std::tmpfile();
  ~ErrStream() { std::fclose(f); }
  // The flush and rewind are needed because the same C stream was last used for writing. Reading
  // restarts at the beginning, so a second call returns the whole text again.
  std::string Text() {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char buf[512];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    return s;
  }
};

class ClientAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Application::Reset();
    data.Write("scenes.json", R"({"scenes": ["scenes/GameMain.scene.json"]})");
    data.Write("scenes/GameMain.scene.json",
               R"({"objects": [{"name": "GameMain", "components": [
                   {"type": "DemoHeartbeat", "fields": {"every": 30, "label": "beat"}}]}]})");
  }
  void TearDown() override { host::Application::Reset(); }

  kvlclient::ClientOptions Options(int64_t frames) {
    kvlclient::ClientOptions o;
    o.dataDir = data.Path();
    o.persistentDir = persistent.Path();
    o.frames = frames;
    return o;
  }

  kvltest::TempDir data, persistent;
};

TEST_F(ClientAppTest, RunsSceneZeroForTheFrameBudget) {
  host::LogCapture log(true);
  ErrStream err;
  // With "every" at 30, a budget of 61 frames takes in the beats at 30 and 60 but ends before 90.
  auto o = Options(61);
  o.sets = {{"platform", "8"}};
  EXPECT_EQ(kvlclient::RunClient(o, err.f), 0);
  EXPECT_EQ(err.Text(), "");
  const auto texts = log.Texts();
  auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("beat: created on GameMain"));
  EXPECT_TRUE(has("beat: first frame"));
  EXPECT_TRUE(has("beat: frame 30"));
  EXPECT_TRUE(has("beat: frame 60"));
  EXPECT_FALSE(has("beat: frame 90"));
  EXPECT_TRUE(log.Contains("stopped after 61 frames"));
  // The platform set for the run is still in force after RunClient returns; TearDown clears it.
  EXPECT_EQ(host::Application::Platform(), 8);
}

TEST_F(ClientAppTest, QuitRequestEndsTheRunWithItsCode) {
  // Replaces the fixture's scene. The quit after 5 frames comes well inside the budget of 100, so
  // the quit code 3 is what the run returns.
  data.Write("scenes/GameMain.scene.json",
             R"({"objects": [{"name": "GameMain", "components": [
                 {"type": "DemoHeartbeat", "fields": {"quitAfter": 5, "quitCode": 3}}]}]})");
  host::LogCapture log(true);
  ErrStream err;
  EXPECT_EQ(kvlclient::RunClient(Options(100), err.f), 3);
  EXPECT_TRUE(log.Contains("stopped after 5 frames"));
}

TEST_F(ClientAppTest, MissingOrBadDataGivesOneErrorLine) {
  struct Case {
    std::function<void()> spoil;
    const char* problem;
  };
  const Case cases[] = {
      {[&] { data.Write("scenes.json", "{"); }, "scenes.json: not a JSON object"},
      {[&] { data.Write("scenes.json", R"({"scenes": []})"); }, "the scene list is empty"},
      {[&] { std::filesystem::remove(data / "scenes/GameMain.scene.json"); },
       "cannot read the scene"},
      {[&] { data.Write("scenes/GameMain.scene.json", R"({"objects": [{"name": 1}]})"); },
       "GameMain.scene.json: object without a text \"name\""},
      {[&] {
         data.Write("scenes/GameMain.scene.json",
                    R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
       },
       "unknown component type 'Nope'"},
  };
  for (const auto& c : cases) {
    // Called again by hand because the cases share one folder: it rewrites both files, so the
    // scene deleted by the third case is back before the fourth.
    SetUp();
    c.spoil();
    host::LogCapture log(true);
    ErrStream err;
    EXPECT_NE(kvlclient::RunClient(Options(5), err.f), 0);
    const std::string text = err.Text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    // rfind limited to position 0 matches only at the very start. With the single newline counted
    // above, this pins the output to one prefixed line.
    EXPECT_EQ(text.rfind("kvl-client: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.problem), std::string::npos) << text;
  }
  ErrStream err;
  auto o = Options(5);
  o.dataDir = data / "nowhere";
  EXPECT_EQ(kvlclient::RunClient(o, err.f), 1);
  EXPECT_NE(err.Text().find("does not exist"), std::string::npos);
}

TEST_F(ClientAppTest, UnknownSetKeyIsRefused) {
  host::LogCapture log(true);
  ErrStream err;
  auto o = Options(1);
  o.sets = {{"noSuchFact", "1"}};
  EXPECT_EQ(kvlclient::RunClient(o, err.f), 2);
  EXPECT_NE(err.Text().find("--set noSuchFact=1"), std::string::npos);
}

}  // namespace
