// The demo's walk through the game loop, headless, against the dev server and its game peer on
// free ports: every step must log its line, and the run must end by itself with 0 and without
// an ERROR, EXCEPTION or WARNING line.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

#ifdef KVL_CLIENT_PATH
namespace {

struct Step {
  const char* name;
  // A step the client cannot play yet logs FAIL with what it lacks; that is expected here
  // until it is built, so the test fails if the step goes missing or starts passing.
  bool cannotPlayYet;
};

constexpr Step kSteps[] = {
    {"sdk", false},       {"lobby", false},    {"home-window", false},
    {"world-map", false}, {"war-map", false},  {"hex-map", false},
    {"battle", false},    {"language", false}, {"restart", false},
};

std::vector<std::string> Lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class DemoSlice : public ::testing::Test {
 protected:
  int Run(std::string& out) {
    return kvltest::ChildProcess::Run(
        {KVL_CLIENT_PATH, "--persistent", (m_dir.Path() / "p").string(), "--appinfo",
         m_server.Url("/appinfo"), "--seconds", "60"},
        &out);
  }
  void Check(const std::string& out, int code) {
    EXPECT_EQ(code, 0) << out;
    const auto lines = Lines(out);
    const std::regex bad(R"(^\[[0-9.]+\] (ERROR|EXCEPTION|WARNING) )");
    for (const auto& line : lines) {
      EXPECT_FALSE(std::regex_search(line, bad)) << line;
      // A value the scripts hold that has no class table of its own loses its members.
      EXPECT_EQ(line.find("not wrap to lua"), std::string::npos) << line;
    }
    for (const auto& step : kSteps) {
      SCOPED_TRACE(step.name);
      const std::string ok = std::string("demo: ") + step.name + " ok: ";
      const std::string failed = std::string("demo: ") + step.name + " FAIL: ";
      int oks = 0, fails = 0;
      for (const auto& line : lines) {
        oks += line.find(ok) != std::string::npos;
        fails += line.find(failed) != std::string::npos;
      }
      EXPECT_EQ(oks + fails, 1) << out;
      EXPECT_EQ(fails, step.cannotPlayYet ? 1 : 0) << out;
    }
    EXPECT_NE(out.find("demo: slice done"), std::string::npos) << out;
    CheckWorldMapTiles(out);
    CheckWarMapTiles(out);
    CheckBattle(out);
  }
  // The battle plays the report's actions on the scene built from its template, paced by the
  // client's frames (never within one call), and settles.
  static void CheckBattle(const std::string& out) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        out, m,
        std::regex(R"(demo: battle ok: played the report's (\d+) actions on the battle scene from )"
                   R"(its template, (\d+) troops, (\d+) fell, settled with result (-?\d+) after )"
                   R"((\d+) frames)")))
        << out;
    const int actions = std::stoi(m[1]), troops = std::stoi(m[2]), fell = std::stoi(m[3]);
    const int frames = std::stoi(m[5]);
    EXPECT_GT(actions, 0) << m[0];
    EXPECT_GT(troops, 0) << m[0];
    EXPECT_LE(fell, troops) << m[0];
    EXPECT_GT(frames, actions) << m[0];
  }
  // The world map's blocks are built from the tile layers of its assets: every shown block
  // holds drawn tiles, the demo's ground filling each of its 5 x 10 cells.
  static void CheckWorldMapTiles(const std::string& out) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        out, m, std::regex(R"(demo: world-map ok: .*, (\d+) tiles in the (\d+) blocks shown)")))
        << out;
    const int tiles = std::stoi(m[1]), blocks = std::stoi(m[2]);
    EXPECT_GT(blocks, 0);
    EXPECT_GE(tiles, blocks * 50) << m[0];
  }

  // The war map's blocks are built from its asset's tile layers, and its window ends at the
  // map's edge: the drag ends in the map's last block, where only the 2 x 2 blocks inside the
  // map are shown, each with its ground under every one of its 5 x 10 cells.
  static void CheckWarMapTiles(const std::string& out) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        out, m, std::regex(R"(demo: war-map ok: .*, (\d+) tiles in the (\d+) blocks shown)")))
        << out;
    const int tiles = std::stoi(m[1]), blocks = std::stoi(m[2]);
    EXPECT_EQ(blocks, 4) << m[0];
    EXPECT_GE(tiles, blocks * 50) << m[0];
  }

  kvltest::TempDir m_dir;
  kvltest::DevServer m_server{KVL_DEMO_SITE};
};

TEST_F(DemoSlice, EveryStepAfterThePatchAndAgainOnCurrentContent) {
  std::string first, second;
  int code = Run(first);
  Check(first, code);
  EXPECT_NE(first.find("SMUpdate progress PATCHAPPLY"), std::string::npos) << first;
  EXPECT_NE(first.find("demo: lobby ok: logged in as u_demo, notice 'welcome to the dev server', "
                       "peer closed"),
            std::string::npos)
      << first;
  code = Run(second);
  Check(second, code);
  EXPECT_EQ(second.find("SMUpdate progress PATCHAPPLY"), std::string::npos) << second;
}

}  // namespace
#endif
