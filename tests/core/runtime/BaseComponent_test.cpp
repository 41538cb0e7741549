/*
 * Checks that creating the base component applies its run settings to the host and installs the
 * framework's helpers, and then follows game speed, pausing and low-memory handling. Speed changes
 * show up in the host's time scale. A low-memory signal from the host reaches the object pools
 * until the framework object is destroyed.
 */
#include "core/runtime/BaseComponent.h"

#include "FrameworkFixture.h"
#include "core/Log.h"
#include "core/UtilityConverter.h"
#include "core/UtilityHelpers.h"
#include "core/runtime/ModuleComponents.h"
#include "host/object/Time.h"

namespace {

using namespace HostQuarnFramework::Runtime;

class BaseComponentTest : public kvltest::FrameworkFixture {};

TEST_F(BaseComponentTest, CreationAppliesTheRunSettingsAndInstallsTheHelpers) {
  auto base = Add<BaseComponent>();
  EXPECT_EQ(30, host::Application::TargetFrameRate());
  EXPECT_TRUE(host::Application::RunInBackground());
  EXPECT_EQ(host::Application::kNeverSleep, host::Application::SleepTimeout());
  EXPECT_EQ(1.0f, host::Time::TimeScale());
  EXPECT_EQ(96.0f, QuarnFramework::Utility::Converter::ScreenDpi());
  EXPECT_FALSE(base->EditorResourceMode());  // not inside the editor
  QuarnFramework::Log::Info("through the helper");
  EXPECT_TRUE(log.Contains(host::LogType::Log, "through the helper"));
  // Debug text does not reach the host log here, while Info text does.
  QuarnFramework::Log::Debug("dropped");
  EXPECT_FALSE(log.Contains("dropped"));
  // A fatal message comes back to the caller as an exception, so code after such a call does not
  // run.
  EXPECT_THROW(QuarnFramework::Log::Fatal("fatal text"), QuarnFramework::QuarnFrameworkException);
  std::vector<uint8_t> empty;
  EXPECT_TRUE(QuarnFramework::Utility::Zip::Decompress(empty).empty());
}

TEST_F(BaseComponentTest, GameSpeedPauseAndResume) {
  auto base = Add<BaseComponent>();
  base->SetGameSpeed(2);
  // Sets the speed to 0 and remembers the 2 in force for ResumeGame.
  base->PauseGame();
  EXPECT_TRUE(base->IsGamePaused());
  EXPECT_EQ(0.0f, host::Time::TimeScale());
  // A negative speed becomes 0. It does not replace the speed remembered by the pause, so the
  // resume below still gives 2.
  base->SetGameSpeed(-1);
  EXPECT_EQ(0.0f, base->GameSpeed());
  EXPECT_EQ(0.0f, host::Time::TimeScale());
  base->ResumeGame();
  EXPECT_EQ(2.0f, base->GameSpeed());
  EXPECT_EQ(2.0f, host::Time::TimeScale());
  base->ResumeGame();  // not paused: nothing changes
  EXPECT_EQ(2.0f, base->GameSpeed());
  base->ResetNormalGameSpeed();
  EXPECT_TRUE(base->IsNormalGameSpeed());
  EXPECT_EQ(1.0f, host::Time::TimeScale());
  // NaN compares false with every number, so a plain test for less than zero would let it through;
  // it must end as 0 too.
  base->SetGameSpeed(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(0.0f, base->GameSpeed());
  base->SetFrameRate(60);
  EXPECT_EQ(60, host::Application::TargetFrameRate());
}

TEST_F(BaseComponentTest, LowMemoryFreesPooledObjectsOnlyWhileSubscribed) {
  // Counts the release requests; the other members are bare answers to the interface.
  struct Pool : QuarnFramework::ObjectPool::ObjectPoolBase {
    int releases = 0;
    std::string name = "p";
    const std::string& Name() const override { return name; }
    int Count() const override { return 0; }
    void ReleaseAllUnused() override { ++releases; }
    void Update(float, float) override {}
    void Shutdown() override {}
  };
  Add<BaseComponent>();
  auto pools = Add<ObjectPoolComponent>();
  auto pool = std::make_shared<Pool>();
  pools->Module()->AddObjectPool(pool);
  host::Application::RaiseLowMemory();
  EXPECT_EQ(1, pool->releases);
  EXPECT_TRUE(log.Contains(host::LogType::Log, "Low memory reported..."));
  // Destroying the framework object ends the subscription, so the second signal must leave the
  // count at 1. The test's own pointer keeps the pool alive for that check.
  host::Object::DestroyImmediate(framework);
  host::Application::RaiseLowMemory();
  EXPECT_EQ(1, pool->releases);
}

}  // namespace
