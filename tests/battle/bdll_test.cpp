// The simulator binding: the input block, the log callback switch, bounded log texts and missing
// entries.
#include "battle/bdll.h"

#include <gtest/gtest.h>

#include "core/runtime/LogSwitches.h"
#include "host/battlelib/NativeModule.h"
#include "host/system/LogCapture.h"

namespace {

// Replaces the simulator's native start entry with a local function and records what the binding
// passes to it. Tests call battle::bdll and then read g_seen for the pointer, size, callback and
// bytes, or expect an exception for an entry that is not there. The log function is tested
// directly through captured log texts.
struct Seen {
  const uint8_t* input = nullptr;
  int32_t size = -1;
  log_cb_t cb = nullptr;
  std::vector<uint8_t> bytes;
} g_seen;

intptr_t Start(const uint8_t* input, int32_t size, log_cb_t cb) {
  g_seen.input = input;
  g_seen.size = size;
  g_seen.cb = cb;
  // Copied during the call, since the block behind the pointer may be gone once start returns.
  g_seen.bytes.assign(input, input + size);
  return 77;
}

class BdllTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_seen = {};
    // The table holds this one entry, so any other call finds its entry missing. The replacement
    // applies to the whole process, which is why TearDown restores it.
    host::battlelib::NativeModule::Replace("battle",
                                           {{"csbstart", reinterpret_cast<void*>(&Start)}});
  }
  void TearDown() override {
    host::battlelib::NativeModule::Restore("battle");
    HostQuarnFramework::Runtime::LogSwitches::BattleLog = false;
  }
};

}  // namespace

TEST_F(BdllTest, LogCallbackIsPassedOnlyWhileTheLogSwitchIsOn) {
  auto input = host::lua::Bytes::Of({1, 2, 3});
  EXPECT_EQ(battle::bdll::start(input), 77);
  EXPECT_EQ(g_seen.cb, nullptr);
  EXPECT_EQ(g_seen.bytes, *input);
  EXPECT_NE(g_seen.input, input->data());  // a block of its own

  HostQuarnFramework::Runtime::LogSwitches::BattleLog = true;
  battle::bdll::start(input);
  EXPECT_EQ(g_seen.cb, &battle::bdll::log);
}

TEST_F(BdllTest, EmptyInputPassesAValidBlockOfNoBytes) {
  battle::bdll::start(host::lua::Bytes::Of({}));
  EXPECT_EQ(g_seen.size, 0);
  EXPECT_NE(g_seen.input, nullptr);
  // An absent byte array must behave like an empty one and give size 0. The recorded size starts
  // at -1 elsewhere, but here the call before has already left 0.
  battle::bdll::start({});
  EXPECT_EQ(g_seen.size, 0);
}

TEST_F(BdllTest, AMissingEntryFailsOnItsFirstCallNamingTheMethod) {
  revent ev{};
  try {
    // The lookup happens on the call itself, so a missing entry does not stop the tests that only
    // use start.
    battle::bdll::step(1, &ev);
    FAIL() << "no step entry";
  } catch (const host::battlelib::NotSupported& e) {
    EXPECT_EQ(e.Method(), "step");
  }
}

TEST(BdllLog, TextIsBoundedByItsSize) {
  host::LogCapture log(true);
  const char unterminated[4] = {'a', 'b', 'c', 'd'};
  // The array has no terminator, so the size alone ends the text: 3 gives "abc".
  battle::bdll::log(unterminated, 3);
  battle::bdll::log("round 2", 0);  // no size: up to the terminator
  // A terminator inside the size also ends the text, so "cd" is left out.
  battle::bdll::log("ab\0cd", 5);
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"abc", "round 2", "ab"}));
}
