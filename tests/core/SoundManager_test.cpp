/*
 * Drives the sound manager with a fake agent and a loader that only queues its requests. PlaySound
 * returns a serial number at once, the loader's callback delivers the asset later, and an agent of
 * the sound's group then starts to play. By choosing when DeliverAll runs, a test can look at a
 * sound while it is loading, playing or ended.
 */
#include "core/SoundManager.h"

#include <gtest/gtest.h>

#include "core/QuarnFrameworkException.h"

namespace {

using namespace QuarnFramework;
using namespace QuarnFramework::Sound;

struct SilentAgent : ISoundAgentHelper {
  bool playing = false;
  float time = 0;
  bool IsPlaying() const override { return playing; }
  float Time() const override { return time; }
  void SetTime(float t) override { time = t; }
  void Apply(const PlaySoundParams&, float, bool) override {}
  // Accepts an asset of any type as long as there is one.
  bool SetSoundAsset(const std::any& asset) override { return asset.has_value(); }
  void Play(float) override { playing = true; }
  void Stop(float) override { playing = false; }
  void Reset() override { time = 0; }
};

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager.SetPlaySoundFailureHandler(
        [this](const PlaySoundFailureInfo& f) { failures.push_back(f); });
    manager.SetSoundAssetLoader(
        [this](const std::string& name, std::function<void(std::any)> done) {
          pending.emplace_back(name, std::move(done));
        });
    manager.AddSoundGroup("Music");
    manager.AddSoundAgentHelper("Music", agent);
    // Gets no agent, so a sound played in this group must fail.
    manager.AddSoundGroup("Empty");
  }
  void DeliverAll() {
    // The queue is moved out first, so a callback that asks for another load can add to pending
    // without disturbing this loop.
    auto now = std::move(pending);
    // The name "missing" delivers an empty value, which stands for a failed load.
    for (auto& [name, done] : now) done(name == "missing" ? std::any() : std::any(name));
  }
  SoundManager manager;
  std::shared_ptr<SilentAgent> agent = std::make_shared<SilentAgent>();
  std::vector<PlaySoundFailureInfo> failures;
  std::vector<std::pair<std::string, std::function<void(std::any)>>> pending;
};

TEST_F(SoundManagerTest, PlayFailuresAreNoticesNotExceptions) {
  manager.PlaySound("a", "Nope", {});
  manager.PlaySound("a", "Empty", {});
  manager.PlaySound("missing", "Music", {});
  // The missing asset can fail only now, when the loader answers.
  DeliverAll();
  ASSERT_EQ(3u, failures.size());
  EXPECT_EQ("Sound group 'Nope' is not exist.", failures[0].ErrorMessage);
  EXPECT_EQ(PlaySoundErrorCode::SoundGroupNotExist, failures[0].ErrorCode);
  EXPECT_EQ("Sound group 'Empty' is have no sound agent.", failures[1].ErrorMessage);
  EXPECT_EQ(PlaySoundErrorCode::LoadAssetFailure, failures[2].ErrorCode);
}

TEST_F(SoundManagerTest, SetTimeSoundFindsThePlayingSoundAndRaisesOnceItEnded) {
  int serial = manager.PlaySound("theme", "Music", {});
  EXPECT_TRUE(manager.IsLoadingSound(serial));
  DeliverAll();
  EXPECT_TRUE(agent->playing);
  manager.SetTimeSound(serial, 12.5f);
  EXPECT_EQ(12.5f, agent->time);
  agent->playing = false;  // the clip ran out
  // The manager needs an update after the clip's end; from then on the serial number is unknown to
  // it.
  manager.Update(0, 0);
  try {
    manager.SetTimeSound(serial, 1);
    FAIL();
  } catch (const QuarnFrameworkException& e) {
    EXPECT_EQ("Can not find sound '" + std::to_string(serial) + "'.", std::string(e.what()));
  }
}

TEST_F(SoundManagerTest, StoppingALoadingSoundDropsItOnArrival) {
  int serial = manager.PlaySound("theme", "Music", {});
  // A sound that is still loading can be stopped too, although the agent has not started.
  EXPECT_TRUE(manager.StopSound(serial, 0));
  // The asset still arrives after the stop, and must neither play nor be reported as a failure.
  DeliverAll();
  EXPECT_FALSE(agent->playing);
  EXPECT_TRUE(failures.empty());
}

}  // namespace
