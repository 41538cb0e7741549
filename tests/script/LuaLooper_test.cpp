/*
 * Checks that the looper forwards engine frames to the script's update, late and fixed events, and
 * stops when the state is replaced. StartWith packs the given Main source, runs InitStart so that
 * Main registers its listeners, and clears the list; Frame then drives the engine. An error raised
 * in a listener ends up in the log.
 */
#include "script/LuaLooper.h"

#include "tests/script/ScriptFixture.h"

namespace {

using kvltest::Recorded;

class LuaLooperTest : public kvltest::ScriptFixture {
 protected:
  void StartWith(const std::string& main) {
    BuildBundle({{"Main", main}, {"bridge", kBridge}});
    InitBundleState();
    lua->InitStart();
    Recorded().clear();
  }
};

constexpr const char* kListeners = R"lua(
  function Main()
    UpdateBeat:Add(function(dt, udt) record("update", dt, udt) end)
    LateUpdateBeat:Add(function() record("late") end)
    FixedUpdateBeat:Add(function(fdt) record("fixed", fdt) end)
  end
)lua";

TEST_F(LuaLooperTest, RaisesFrameLateAndFixedEventsWithFrameAndUnscaledTime) {
  StartWith(kListeners);
  engine->SetFixedDeltaTime(0.125f);
  engine->SetTimeScale(0.5f);
  // 0.25 s at scale 0.5 gives 0.125, which update receives as dt beside the unscaled 0.25; the
  // fixed event comes first.
  Frame(0.25);  // 0.125 s of scaled time: one fixed step
  EXPECT_EQ((std::vector<std::string>{"fixed 0.125", "update 0.125 0.25", "late"}), Recorded());
}

TEST_F(LuaLooperTest, AStateDisposedByARestartGetsNoMoreEvents) {
  StartWith(kListeners);
  lua->InitLua();  // the hot update runs between this and the next InitStart
  Frame(0.1);
  EXPECT_TRUE(Recorded().empty());
  EXPECT_EQ(0u, log.Count(host::LogType::Exception) + log.Count(host::LogType::Error));
  auto loop = object->GetComponent<HostQuarnFramework::Runtime::LuaLooper>();
  ASSERT_TRUE(loop);
  EXPECT_FALSE(loop->IsAttached());
}

TEST_F(LuaLooperTest, AScriptErrorInAnEventReachesTheFrameLoopWithItsText) {
  StartWith("function Main() UpdateBeat:Add(function() error('tick failed') end) end");
  Frame(0.1);
  EXPECT_TRUE(log.Contains("tick failed"));
}

}  // namespace
