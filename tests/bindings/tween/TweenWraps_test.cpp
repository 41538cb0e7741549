// Tweens, sequences and the controller as scripts drive them, with the engine's clock advanced
// frame by frame.
#include <gtest/gtest.h>

#include <cmath>

#include "bindings/tween/TweenScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/ui/Graphic.h"
#include "tests/support/BoundLua.h"

namespace {

// Passed to BoundLua as its base, so the engine is constructed before the body of TweenWrapsTest's
// constructor runs and is still alive in its destructor.
struct EngineFixture : ::testing::Test {
  // The manual clock keeps the tests off real time; tweens advance only when Frames runs the
  // engine.
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

// Gives scripts one transform, t, and short names for the tween namespaces. A test starts tweens
// from Lua, moves time on with Frames, and reads the result from the C++ transform or from Lua
// globals.
class TweenWrapsTest : public kvltest::BoundLua<EngineFixture> {
 protected:
  TweenWrapsTest() {
    m_go = host::GameObject::Create("Mover");
    host::lua::Arg<std::shared_ptr<host::Transform>>::Push(L(), m_go->GetTransform());
    lua_setglobal(L(), "t");
    Run("T = HostTween.Tweening; S = T.TweenShortcuts; C = T.TweenController");
  }
  ~TweenWrapsTest() override {
    // The manager is reached through Instance() and is not a member of the fixture, so tweens
    // still running would carry over to a later test. They are killed before the object they move
    // is destroyed.
    host::TweenManager::Instance().KillAll();
    host::Object::DestroyImmediate(m_go);
  }
  host::Vector3 Position() const { return m_go->GetTransform()->GetPosition(); }
  // Runs n frames of 0.1 s. A new tween spends its first frame starting, so n frames after its
  // creation it has run (n - 1) * 0.1 s.
  void Frames(int n) { engine.RunFrames(n, 0.1); }

  std::shared_ptr<host::GameObject> m_go;
};

TEST_F(TweenWrapsTest, AMoveRunsToItsEndAndCallsTheScriptOnce) {
  Run(R"(
    done = 0
    tw = S.DOMove(t, vec3.New(10, 0, 0), 1):SetEase(T.Ease.Linear):OnComplete(function()
      done = done + 1
    end)
  )");
  Frames(6);  // the first frame only starts it
  // Six frames give 0.5 s of a linear one-second move from 0 to 10, hence 5.
  EXPECT_NEAR(Position().x, 5, 1e-3);
  Results({{"return done, tw:IsActive(), tw:IsPlaying()", "0,true,true"}});
  // Twelve frames make 1.1 s, past the end: the position stops at the target, the callback has run
  // once, and the tween is complete but no longer active.
  Frames(6);
  EXPECT_NEAR(Position().x, 10, 1e-4);
  Results({
      {"return done, tw:IsActive(), tw:IsComplete()", "1,false,true"},
      {"return T.Tween.SetDelay ~= nil, tw.SetEase == T.Tween.SetEase", "true,true"},
  });
  // Further frames after the end must not run the completion callback again.
  Frames(5);
  EXPECT_EQ(Eval("return done"), "1");
}

TEST_F(TweenWrapsTest, ASequencePlaysItsTweensOnOneTimeline) {
  // Append places a tween at the end of the timeline and Join starts it together with the previous
  // one. The move runs from 0 to 0.4 s, the scale from 0 to 0.2, the gap lasts until 0.6 and the
  // last move until 0.8.
  Run(R"(
    log = {}
    local function mark(name) return function() log[#log + 1] = name end end
    seq = C.Sequence()
    seq:Append(S.DOMove(t, vec3.New(4, 0, 0), 0.4):SetEase(T.Ease.Linear):OnComplete(mark('move')))
       :Join(S.DOScale(t, 2, 0.2):SetEase(T.Ease.Linear):OnComplete(mark('scale')))
       :AppendInterval(0.2)
       :Append(S.DOLocalMoveY(t, 3, 0.2):SetEase(T.Ease.Linear))
    seq:OnComplete(mark('sequence'))
  )");
  // The interval adds to the duration, 0.4 + 0.2 + 0.2 = 0.8, but is not counted as a tween.
  Results({{"return seq:Count(), string.format('%.1f', seq:Duration())", "3,0.8"}});
  Frames(4);  // 0.3 s in: the scale is done, the move three quarters on
  EXPECT_NEAR(Position().x, 3, 1e-3);
  EXPECT_NEAR(m_go->GetTransform()->GetLocalScale().x, 2, 1e-3);
  EXPECT_EQ(Eval("return table.concat(log, ' ')"), "scale");
  Frames(4);  // 0.7 s: after the interval the last tween is half-way
  EXPECT_NEAR(Position().x, 4, 1e-3);
  EXPECT_NEAR(Position().y, 1.5, 1e-3);
  EXPECT_EQ(Eval("return table.concat(log, ' ')"), "scale move");
  // At 0.9 s the timeline is over, so the sequence's own callback comes last in the log.
  Frames(2);
  EXPECT_NEAR(Position().y, 3, 1e-4);
  EXPECT_EQ(Eval("return table.concat(log, ' ')"), "scale move sequence");
  // Once finished, neither the sequence nor the tweens inside it remain active in the manager.
  EXPECT_EQ(host::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenWrapsTest, LoopsAndEasesReachTheRightValues) {
  // These tweens have no target object: they read and write Lua variables through a getter and a
  // setter. The getter and setter are locals of this chunk, yet the tween goes on calling them
  // after the chunk has returned.
  Run(R"(
    v = 0
    local get = T.Core.FloatGetter(function() return v end)
    local set = T.Core.FloatSetter(function(x) v = x end)
    yoyo = C.To(get, set, 8, 1):SetEase(T.Ease.Linear):SetLoops(2, T.LoopType.Yoyo)
    w = 0
    eased = C.To(T.Core.FloatGetter(function() return w end),
                 T.Core.FloatSetter(function(x) w = x end), 1, 1):SetEase(T.Ease.OutQuad)
    c = colour.New(0, 0, 0, 1)
    tint = C.To(T.Core.ColorGetter(function() return c end),
                T.Core.ColorSetter(function(x) c = x end), colour.New(1, 1, 1, 1), 1)
  )");
  // At 0.5 s the linear value is half of 8, and OutQuad gives 1 - (1 - 0.5)^2 = 0.75.
  Frames(6);
  Results({
      {"return string.format('%.2f %.2f', v, w)", "4.00 0.75"},
      {"return tostring(yoyo):find('FloatTweener') ~= nil", "true"},
      {"return tostring(tint):find('ColorTweener') ~= nil", "true"},
  });
  Frames(6);  // 1.1 s: the second loop runs back
  // At 1.1 s one loop is complete and the second has run 0.1 s backwards: 8 - 0.8 = 7.2. The eased
  // tween has stopped at its end value.
  EXPECT_EQ(Eval("return string.format('%.2f %.2f %d', v, w, yoyo:CompletedLoops())"),
            "7.20 1.00 1");
  // At 2.1 s both loops are over. A yoyo with two loops ends where it began, so v is 0 and not 8.
  Frames(10);
  EXPECT_EQ(Eval("return string.format('%.2f %d %s', v, yoyo:CompletedLoops(), "
                 "tostring(yoyo:IsActive()))"),
            "0.00 2 false");
  EXPECT_EQ(Eval("return string.format('%.1f', c.r)"), "1.0");
}

TEST_F(TweenWrapsTest, KillStopsWithOrWithoutCompleting) {
  Run(R"(
    calls = {}
    a = S.DOLocalMoveX(t, 9, 1):OnComplete(function() calls[#calls + 1] = 'a' end)
    b = C.To(T.Core.FloatGetter(function() return 0 end), T.Core.FloatSetter(function(x) bv = x end),
             5, 1):OnComplete(function() calls[#calls + 1] = 'b' end)
  )");
  Frames(3);
  // Kill() stops the tween where it is and skips its completion callback. Kill(true) first takes
  // it to its end, so bv becomes 5 and 'b' is logged.
  Run("a:Kill() b:Kill(true)");
  // Read after the kill, so that the comparison below covers only the frames that follow.
  float x = Position().x;
  Frames(5);
  EXPECT_FLOAT_EQ(Position().x, x) << "a killed tween no longer moves";
  Results(
      {{"return table.concat(calls, ' '), bv, a:IsActive(), b:IsComplete()", "b,5,false,true"}});
  // Two tweens on one transform, both matched by the calls that take t as target. The total of 2
  // also shows that the tweens killed above no longer count.
  Run("S.DOMove(t, vec3.New(0, 1, 0), 1) S.DOScale(t, vec3.New(3, 3, 3), 1)");
  Results({
      {"return C.IsTweening(t), C.TotalActiveTweens()", "true,2"},
      {"return C.Kill(t)", "2"},
      {"return C.IsTweening(t)", "false"},
  });
}

TEST_F(TweenWrapsTest, PauseDelayAndNilCallbacks) {
  Run("p = S.DOLocalMoveX(t, 1, 1):SetEase(T.Ease.Linear):SetDelay(0.5):OnComplete(nil)");
  // Six frames make 0.5 s, which the delay uses up entirely, so the move has not begun.
  Frames(6);
  EXPECT_NEAR(m_go->GetTransform()->GetLocalPosition().x, 0, 1e-4) << "still in its delay";
  // At 0.8 s the delay of 0.5 leaves 0.3 s of movement. The paused frames below must not add to
  // it.
  Frames(3);
  EXPECT_NEAR(m_go->GetTransform()->GetLocalPosition().x, 0.3f, 1e-3);
  Run("p:Pause()");
  Frames(3);
  EXPECT_NEAR(m_go->GetTransform()->GetLocalPosition().x, 0.3f, 1e-3);
  Run("p:Play()");
  // The move needs another 0.7 s and gets 0.8. Reaching the end also shows that OnComplete(nil) is
  // harmless.
  Frames(8);
  EXPECT_NEAR(m_go->GetTransform()->GetLocalPosition().x, 1, 1e-4);
  Results({
      {"return T.TweenCallback(nil) == T.TweenCallback(nil)", "true"},
      {"return T.Ease.OutBack, T.LoopType.Yoyo, T.RotateMode.FastBeyond360",
       "OutBack,Yoyo,FastBeyond360"},
  });
}

TEST_F(TweenWrapsTest, BadArgumentsRaiseScriptErrors) {
  // DOMove with a wrong type names the argument. DOScale takes a number or a vector, so a string
  // matches no form and the error names only the method. To refuses bare Lua functions: they must
  // be wrapped in a getter and a setter type first.
  Errors({
      {"S.DOMove(nil, vec3.New(1, 1, 1), 1)", "the transform is nil or destroyed"},
      {"S.DOMove(t, 1, 1)",
       "bad argument #2 to 'HostTween.Tweening.TweenShortcuts.DOMove' (vec3 expected, got number)"},
      {"S.DOMove(t)", "no overload for method takes '1' arguments"},
      {"S.DOScale(t, 'x', 1)",
       "invalid arguments to method: HostTween.Tweening.TweenShortcuts.DOScale"},
      {"C.To(function() end, function() end, 1, 1)",
       "invalid arguments to method: HostTween.Tweening.TweenController.To"},
      {"S.DOMove(t, vec3.New(), 1):SetLoops()",
       "invalid arguments to method: HostTween.Tweening.Tween.SetLoops"},
  });
}

}  // namespace

namespace {

// Inherits the mover, the Lua short names and Frames, while its tests are reported as a suite of
// their own.
class TweenMethodsTest : public TweenWrapsTest {};

TEST_F(TweenMethodsTest, ShortcutsAreMethodsOfTheirTargets) {
  auto image = m_go->AddComponent<host::Image>();
  host::lua::Arg<std::shared_ptr<host::Image>>::Push(L(), image);
  lua_setglobal(L(), "img");
  // The shortcuts are called with a colon on the transform and the image, so the target is the
  // first argument rather than a parameter of S.
  Run(R"(
    done = 0
    t:DOMove(vec3.New(10, 0, 0), 1):SetEase(T.Ease.Linear):OnComplete(function() done = done + 1 end)
    img:DOFade(0, 1):SetEase(T.Ease.Linear)
    t:DOScale(3, 1):SetEase(T.Ease.Linear)
  )");
  Frames(6);
  EXPECT_NEAR(Position().x, 5, 1e-3);
  EXPECT_NEAR(image->color.a, 0.5, 1e-3);
  Frames(6);
  EXPECT_NEAR(Position().x, 10, 1e-4);
  EXPECT_NEAR(image->color.a, 0, 1e-4);
  EXPECT_NEAR(m_go->GetTransform()->GetLocalScale().x, 3, 1e-4);
  // DOKill returns the number of tweens it stopped: 1, as the earlier move and scale on t had
  // already finished.
  Results({
      {"return done", "1"},
      {"t:DOLocalMoveX(2, 1) return t:DOKill(), C.IsTweening(t)", "1,false"},
      {"return t.DOMove == HostEngine.Transform.DOMove, img.DOColor ~= nil", "true,true"},
  });
  // The colon call counts t as an argument, so leaving out the duration is reported as 2
  // arguments. With a dot the target can be nil and is checked by the shortcut itself.
  Errors({
      {"t.DOMove(nil, vec3.New(1, 0, 0), 1)", "the transform is nil or destroyed"},
      {"t:DOMove(vec3.New(1, 0, 0))", "no overload for method takes '2' arguments"},
  });
}

TEST_F(TweenMethodsTest, RectGetterAndSetterCarryRectValues) {
  Run(R"(
    r = HostEngine.Rect.New(1, 2, 3, 4)
    get = T.Core.RectGetter(function() return r end)
    set = T.Core.RectSetter(function(v) r = v end)
  )");
  // The lambda is called at once: it turns the Lua global into a C++ getter and pops the stack
  // before returning. The getter is used after that pop, so it cannot depend on the stack slot it
  // was read from.
  auto get = [this] {
    lua_getglobal(L(), "get");
    auto d = host::lua::Arg<TweenScript::Getter<host::Rect>>::Read(L(), -1);
    lua_pop(L(), 1);
    return d;
  }();
  lua_getglobal(L(), "set");
  auto set = host::lua::Arg<TweenScript::Setter<host::Rect>>::Read(L(), -1);
  lua_pop(L(), 1);
  // Calling the delegate from C++ runs the Lua function, whose rectangle comes back as a
  // host::Rect with its four numbers in order.
  host::Rect got = get();
  EXPECT_EQ(got, host::Rect(1, 2, 3, 4));
  set(host::Rect(5, 6, 7, 8));
  // The setter's Lua function replaced r, and the first and last of the four numbers are read to
  // check the order.
  EXPECT_EQ(Eval("return r.x, r.height"), "5,8");
}

}  // namespace
