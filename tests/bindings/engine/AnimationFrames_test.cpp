// The component animation player moves its states on with the engine's frames: times run,
// fades reach their weights over their length, states that play once end, queued ones follow.
#include <gtest/gtest.h>

#include <memory>

#include "host/lua/ArgObjects.h"
#include "host/render/Animation.h"
#include "tests/bindings/engine/EngineLua.h"

namespace {

constexpr const char* kDancer = R"({
  "name": "Dancer",
  "components": [{"type": "HostEngine.Animation"}]
})";

class AnimationFramesTest : public kvltest::EngineLua {
 protected:
  AnimationFramesTest() {
    dancer = FromTemplate(kDancer);
    EXPECT_TRUE(dancer);
    host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), dancer);
    lua_setglobal(L(), "dancer");
    Run(R"(
      local C = require('HostEngine.AnimationClip')
      anim = dancer:GetComponent(typeof(require('HostEngine.Animation')))
      local walk, wave, bow = C.New(), C.New(), C.New()
      walk.length = 2 walk.wrapMode = HostEngine.WrapMode.Loop
      wave.length = 1
      bow.length = 0.5
      anim:AddClip(walk, 'walk') anim:AddClip(wave, 'wave') anim:AddClip(bow, 'bow')
      function w(name) return anim:get_Item(name).weight end
      function t(name) return anim:get_Item(name).time end
    )");
  }
  // Frames of 0.1 s.
  void Frames(int n) { engine.RunFrames(n, 0.1); }
  std::shared_ptr<host::GameObject> dancer;
};

TEST_F(AnimationFramesTest, ACrossFadeMovesTheWeightsOverItsLength) {
  Run("anim:Play('walk')");
  Frames(1);
  Run("anim:CrossFade('wave', 0.4)");
  EXPECT_EQ(Eval("return w('walk'), w('wave'), anim:IsPlaying('wave')"), "1,0,true");
  Frames(2);
  EXPECT_EQ(Eval("return math.floor(w('walk') * 100 + 0.5), math.floor(w('wave') * 100 + 0.5)"),
            "50,50");
  Frames(2);
  Results({
      {"return w('walk'), w('wave'), anim:IsPlaying('walk')", "0,1,false"},
      // Wave plays once: its second second ends it.
      {"return math.floor(t('wave') * 10 + 0.5)", "4"},
  });
  Frames(6);
  EXPECT_EQ(Eval("return anim:IsPlaying('wave'), anim.isPlaying"), "false,false");
}

TEST_F(AnimationFramesTest, TimesRunByTheStateSpeedAndQueuedStatesFollow) {
  Run("anim:Play('bow') anim:get_Item('bow').speed = 0.5 anim:PlayQueued('walk')");
  Frames(6);
  Results({
      {"return math.floor(t('bow') * 100 + 0.5), anim:IsPlaying('bow'), anim:IsPlaying('walk')",
       "30,true,false"},
  });
  Frames(6);  // bow reaches its end at half speed after ten frames; walk starts
  Results({{"return anim:IsPlaying('bow'), anim:IsPlaying('walk'), w('walk')", "false,true,1"}});
  Frames(30);  // walk loops
  Results({
      {"return anim:IsPlaying('walk'), t('walk') > 2", "true,true"},
      {"anim:Blend('walk', 0.2, 0.2) return w('walk')", "1"},
  });
  Frames(3);
  EXPECT_EQ(Eval("return math.floor(w('walk') * 10 + 0.5)"), "2");
  // A disabled player stands still.
  Run("anim.enabled = false");
  double before = std::stod(Eval("return t('walk')"));
  Frames(3);
  EXPECT_EQ(std::stod(Eval("return t('walk')")), before);
}

}  // namespace
