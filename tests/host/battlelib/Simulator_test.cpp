// The built-in simulator keeps the event stream's order, copies its input and replays identically.
#include "host/battlelib/Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "host/battlelib/BattleAbi.h"
#include "host/battlelib/WireWriter.h"

using namespace host::battlelib;

namespace {

// Encodes one hero record. Field 2 is derived from the position, so Hero(2, 800) carries 102
// there, and the defaults leave fields 4 and 11 at zero.
std::vector<uint8_t> Hero(int pos, float troops, int master = 0, int skill = 0, float speed = 1) {
  WireWriter h;
  h.Int(1, pos)
      .Int(2, 100 + pos)
      .Float(3, troops)
      .Int(4, master)
      .Int(5, 0)
      .Int(6, 1)
      .Float(7, speed);
  h.Int(9, 10).Int(11, skill);
  return h.Bytes();
}

// Builds the battle most tests share: heroes at 0 and 2 in array 3 against heroes at 3 and 5 in
// array 4. Field 2 sets the number of rounds, and the skills in field 5 are those that the first
// hero of each array carries.
std::vector<uint8_t> Groundinfo(int rounds = 8) {
  WireWriter g;
  g.Int(1, 1).Int(2, rounds).Array(3, {Hero(0, 500, 9001, 301, 3), Hero(2, 800)});
  g.Array(4, {Hero(3, 600, 0, 302, 2), Hero(5, 400)}).IntArray(5, {301, 302}).Int(6, 2).Int(7, 0);
  return g.Bytes();
}

// The two vectors run in parallel: index i gives the type and the payload of the same event.
struct Stream {
  std::vector<int> types;
  std::vector<std::vector<uint8_t>> bytes;
};

// Steps a battle until csbstep returns nonzero; the limit keeps a battle that does not end from
// hanging the test.
Stream RunAll(intptr_t g, int limit = 10000) {
  Stream s;
  for (int i = 0; i < limit; ++i) {
    revent ev{};
    if (csbstep(g, &ev) != 0) break;
    s.types.push_back(ev.type);
    // Copying the payload keeps the stream usable after the handle is stopped.
    s.bytes.emplace_back(ev.ptr, ev.ptr + ev.size);
  }
  return s;
}

}  // namespace

// Event 1 comes first and repeats the ground info byte for byte, event 3 marks the end of the
// fight, and events 9 and 10 are the ones allowed after it.
TEST(Simulator, StreamFollowsTheEventOrderAndEnds) {
  auto input = MakeBattleInput(42, 0, Groundinfo());
  intptr_t g = csbstart(input.data(), static_cast<int32_t>(input.size()), nullptr);
  ASSERT_NE(g, 0);
  Stream s = RunAll(g);
  ASSERT_FALSE(s.types.empty());
  EXPECT_EQ(s.types.front(), 1);
  EXPECT_EQ(s.bytes.front(), Groundinfo());
  size_t over = 0;
  // This keeps the last event 3. An earlier duplicate would still be caught, since the next loop
  // does not accept type 3 before that index.
  for (size_t i = 1; i < s.types.size(); ++i)
    if (s.types[i] == 3) over = i;
  ASSERT_GT(over, 0u);
  for (size_t i = 1; i < over; ++i)
    EXPECT_TRUE(s.types[i] == 2 || s.types[i] == 7 || s.types[i] == 8) << i;
  for (size_t i = over + 1; i < s.types.size(); ++i)
    EXPECT_TRUE(s.types[i] == 9 || s.types[i] == 10);
  revent after{};
  // Stepping past the end returns 1 and leaves the event's type at zero.
  EXPECT_EQ(csbstep(g, &after), 1);
  EXPECT_EQ(after.type, 0);
  csbstop(g);
  // The count covers every open battle, so one left running by another test would fail this check
  // too.
  EXPECT_EQ(OpenBattleCount(), 0u);
}

TEST(Simulator, InputIsCopiedDuringStart) {
  auto input = MakeBattleInput(7, 0, Groundinfo());
  auto poisoned = input;
  intptr_t g = csbstart(poisoned.data(), static_cast<int32_t>(poisoned.size()), nullptr);
  // Overwriting the caller's buffer after csbstart would change battle g if it still read from
  // there. Battle h, started from the intact copy, supplies the expected stream.
  std::fill(poisoned.begin(), poisoned.end(), 0xCD);
  intptr_t h = csbstart(input.data(), static_cast<int32_t>(input.size()), nullptr);
  EXPECT_EQ(RunAll(g).bytes, RunAll(h).bytes);
  csbstop(g);
  csbstop(h);
}

TEST(Simulator, ReportRewindsToTheSameStreamWithTheSkillTaken) {
  auto input = MakeBattleInput(3, 0, Groundinfo());
  intptr_t g = csbstart(input.data(), static_cast<int32_t>(input.size()), nullptr);
  // Manual mode makes the battle emit event 5, which asks for a commander skill.
  csbsetmanual(g, 1, 0);
  Stream live;
  bool asked = false;
  for (;;) {
    revent ev{};
    if (csbstep(g, &ev) != 0) break;
    if (ev.type == 5) {
      if (!asked) {
        // 9001 is the value in field 4 of the hero at position 0, so it is accepted; 12345 belongs
        // to no hero and is refused at each request.
        EXPECT_EQ(csbsetskill(g, 9001), 0);
      }
      EXPECT_NE(csbsetskill(g, 12345), 0);
      asked = true;
      continue;  // a replay does not wait for commander skills
    }
    live.types.push_back(ev.type);
    live.bytes.emplace_back(ev.ptr, ev.ptr + ev.size);
    if (ev.type == 3) {
      revent rep{};
      csbreport(g, &rep);
      // Copies the report so that the replay gets a buffer separate from the running battle.
      std::vector<uint8_t> report(rep.ptr, rep.ptr + rep.size);
      intptr_t r = csbrewind(report.data(), static_cast<int32_t>(report.size()));
      ASSERT_NE(r, 0);
      Stream again = RunAll(r);
      csbstop(r);
      // The replay runs to its end, while live has only reached event 3, so the replay is cut to
      // the same number of events before comparing.
      auto upToOver = std::vector<std::vector<uint8_t>>(again.bytes.begin(),
                                                        again.bytes.begin() + live.bytes.size());
      EXPECT_EQ(upToOver, live.bytes);
    }
  }
  EXPECT_TRUE(asked);
  csbstop(g);
}

TEST(Simulator, BadInputsStartNothing) {
  auto good = MakeBattleInput(1, 0, Groundinfo());
  auto shortLen = good;
  shortLen[20] ^= 1;
  auto badMagic = good;
  badMagic[0] = 'X';
  auto refused = MakeBattleInput(1, kRefuseStart, Groundinfo());
  // The record header announces 200 bytes of data, but nothing follows it.
  auto corrupt = MakeBattleInput(1, 0, {1, 0, 0, 200, 0, 0, 0});
  for (auto* in : {&shortLen, &badMagic, &refused, &corrupt})
    EXPECT_EQ(csbstart(in->data(), static_cast<int32_t>(in->size()), nullptr), 0);
  EXPECT_EQ(csbstart(nullptr, 0, nullptr), 0);
  // A valid start input is not a report, so csbrewind refuses it.
  EXPECT_EQ(csbrewind(good.data(), static_cast<int32_t>(good.size())), 0);
  revent ev{};
  EXPECT_EQ(csbstep(12345, &ev), 1);  // unknown handle
  csbstop(12345);
  EXPECT_EQ(OpenBattleCount(), 0u);
}

namespace {
// The log callback is a plain function pointer without a context argument, so its lines have to go
// to a global.
std::vector<std::string> g_lines;
void Record(const char* text, int32_t) {
  g_lines.emplace_back(text);
}
}  // namespace

TEST(Simulator, LogsRoundsOnlyThroughAGivenCallback) {
  auto input = MakeBattleInput(5, 0, Groundinfo(2));
  intptr_t g = csbstart(input.data(), static_cast<int32_t>(input.size()), &Record);
  RunAll(g);
  csbstop(g);
  ASSERT_FALSE(g_lines.empty());
  EXPECT_EQ(g_lines.front(), "round 1");
}

// Feeds troop counts near the float maximum, NaN and infinity. Converting such values straight to
// an integer is undefined in C++, so the simulator has to bound them before it writes statistics.
TEST(Simulator, OutlandishTroopsStillEndWithCountableStatistics) {
  WireWriter g;
  g.Int(2, 3).Array(3, {Hero(0, 3e38f), Hero(1, std::numeric_limits<float>::quiet_NaN())});
  g.Array(4, {Hero(3, std::numeric_limits<float>::infinity())});
  auto input = MakeBattleInput(2, 0, g.Bytes());
  intptr_t h = csbstart(input.data(), static_cast<int32_t>(input.size()), nullptr);
  ASSERT_NE(h, 0);
  Stream s = RunAll(h);
  csbstop(h);
  auto over = std::find(s.types.begin(), s.types.end(), 3);
  ASSERT_NE(over, s.types.end());
  auto& bytes = s.bytes[static_cast<size_t>(over - s.types.begin())];
  auto fields = WireFields::Read(bytes.data(), bytes.size());
  ASSERT_TRUE(fields);
  // Array 2 of event 3 holds the statistics records, and field 7 of each must lie between 0 and
  // 1000000000.
  for (auto& e : fields->arrays[2]) {
    auto stat = WireFields::Read(e.data(), e.size());
    ASSERT_TRUE(stat);
    EXPECT_LE(stat->Int(7), 1000000000);
    EXPECT_GE(stat->Int(7), 0);
  }
}
