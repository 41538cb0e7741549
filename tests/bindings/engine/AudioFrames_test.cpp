// Audio sources play on with the engine's frames, at the pitch each frame has.
#include <gtest/gtest.h>

#include <memory>

#include "bindings/engine/EngineWraps.h"
#include "host/content/AudioSource.h"
#include "host/lua/ArgObjects.h"
#include "tests/bindings/engine/EngineLua.h"

namespace {

// Plays a one-second clip on a source and checks its state and position after counted frames of
// 0.1 s. The fixture puts the source and the position helper at() in Lua globals, which the later
// script chunks of each test share. Time moves only through Frames(), so the order of script calls
// and frames decides each expected number.
constexpr const char* kSpeaker = R"({
  "name": "Speaker",
  "components": [{"type": "HostEngine.AudioSource", "fields": {"playOnAwake": false}}]
})";

class AudioFramesTest : public kvltest::EngineLua {
 protected:
  AudioFramesTest() {
    speaker = FromTemplate(kSpeaker);
    EXPECT_TRUE(speaker);
    host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), speaker);
    lua_setglobal(L(), "speaker");
    auto clip = std::make_shared<host::AudioClip>("beep", 1, 100, 100);  // one second
    host::lua::Arg<std::shared_ptr<host::AudioClip>>::Push(L(), clip);
    lua_setglobal(L(), "beep");
    // at() gives the position in rounded hundredths of a second, so small float errors from
    // summing frames don't reach the compared strings.
    Run(R"(
      src = speaker:GetComponent(typeof(HostEngine.AudioSource))
      src.clip = beep
      function at() return math.floor(src.time * 100 + 0.5) end
    )");
  }
  // Frames of 0.1 s.
  void Frames(int n) { engine.RunFrames(n, 0.1); }
  std::shared_ptr<host::GameObject> speaker;
};

TEST_F(AudioFramesTest, AClipPlaysToItsEndAtThePitchOfEachFrame) {
  Run("src:Play()");
  Frames(4);
  EXPECT_EQ(Eval("return src.isPlaying, at()"), "true,40");
  // A new pitch speeds up what is left, not what has played.
  Run("src.pitch = 2");
  // Two frames at pitch 2 add 0.4 s to the 0.4 s already played, giving 80.
  Frames(2);
  EXPECT_EQ(Eval("return src.isPlaying, at()"), "true,80");
  Run("src:Pause()");
  Frames(5);
  EXPECT_EQ(Eval("return src.isPlaying, at()"), "false,80");
  // Resuming at 0.8 s, one frame at pitch 2 reaches 1.0 s, the clip's end, where the source stops
  // and its time returns to 0.
  Run("src:UnPause()");
  Frames(1);
  Results({{"return src.isPlaying, at()", "false,0"}});
}

TEST_F(AudioFramesTest, ALoopWrapsAndADisabledSourceStops) {
  Run("src.loop = true src:Play() src.time = 0.9");
  // 0.9 s plus three frames is 1.2 s, which wraps to 0.2 s in the one-second clip.
  Frames(3);
  EXPECT_EQ(Eval("return src.isPlaying, at()"), "true,20");
  Run("src.enabled = false");
  Frames(2);
  Results({
      {"return src.isPlaying, at()", "false,0"},
      {"src.enabled = true src:Play() return src.isPlaying", "true"},
  });
}

}  // namespace
