// Script surface of the tweening package. Setters of a tween return the tween, so script calls
// chain; callbacks are the package's callback delegate, so a plain script function is wrapped
// where one is expected.
#include "bindings/tween/TweenWraps.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>

#include "bindings/delegates/DelegateTypes.h"
#include "bindings/tween/TweenScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTweens.h"

using host::Color;
using host::Ease;
using host::LoopType;
using host::Object;
using host::Sequence;
using host::Transform;
using host::Tween;
using host::TweenManager;
using host::TweenPtr;
using host::Vector3;
using ScriptDelegates::TweenCallback;

namespace tween_wraps_local {
namespace {

// Script callbacks run where the tween completes; a delegate that holds nothing clears.
std::function<void()> Callback(const TweenCallback& cb) {
  // An empty delegate must become an empty function. Wrapped in the lambda it would look like a
  // real callback and be invoked.
  if (!cb) return nullptr;
  // The delegate is captured by copy because the callback runs long after the script call that
  // passed it has returned.
  return [cb] { cb(); };
}

// The three SetEase forms exist because a function pointer carries no default arguments: each
// argument count needs a function of its own. They are joined under one script name in
// TweenWrap::Register.
Tween& SetEase1(Tween& t, Ease e) {
  return t.SetEase(e);
}
Tween& SetEase2(Tween& t, Ease e, float overshoot) {
  return t.SetEase(e, overshoot);
}
Tween& SetEase3(Tween& t, Ease e, float amplitude, float period) {
  return t.SetEase(e, amplitude, period);
}
// Without a loop type the choice is left to the default of Tween::SetLoops.
Tween& SetLoops1(Tween& t, int count) {
  return t.SetLoops(count);
}
Tween& SetLoops2(Tween& t, int count, LoopType type) {
  return t.SetLoops(count, type);
}
// This and the two setters below differ only in the event they set; each converts the script
// delegate through Callback first.
Tween& OnComplete(Tween& t, const TweenCallback& cb) {
  return t.OnComplete(Callback(cb));
}
Tween& OnKill(Tween& t, const TweenCallback& cb) {
  return t.OnKill(Callback(cb));
}
Tween& OnUpdate(Tween& t, const TweenCallback& cb) {
  return t.OnUpdate(Callback(cb));
}
// The form without a flag leaves the choice of completing to the default of Tween::Kill, so a
// change of that default reaches scripts too.
void Kill0(Tween& t) {
  t.Kill();
}
void Kill1(Tween& t, bool complete) {
  t.Kill(complete);
}
// As with Kill, the short form takes whatever default Tween::Restart has for the delay.
void Restart0(Tween& t) {
  t.Restart();
}
void Restart1(Tween& t, bool includeDelay) {
  t.Restart(includeDelay);
}

// A target may be any engine object: the tweens of a transform are found through it.
int KillTarget1(const std::shared_ptr<Object>& target) {
  // The manager is keyed by the raw object pointer, and the target isn't checked here. DOKill1 and
  // DOKill2 make that check first and then call these two functions.
  return TweenManager::Instance().Kill(target.get());
}
int KillTarget2(const std::shared_ptr<Object>& target, bool complete) {
  return TweenManager::Instance().Kill(target.get(), complete);
}
void KillAll0() {
  TweenManager::Instance().KillAll();
}
void KillAll1(bool complete) {
  TweenManager::Instance().KillAll(complete);
}
// Pause and Play, like Kill, act on the tweens of one target and hand the manager's integer result
// back to the script.
int PauseTarget(const std::shared_ptr<Object>& target) {
  return TweenManager::Instance().Pause(target.get());
}
int PlayTarget(const std::shared_ptr<Object>& target) {
  return TweenManager::Instance().Play(target.get());
}
// True while at least one tween is counted for the target; the same counter called without a
// target gives the overall total below.
bool IsTweening(const std::shared_ptr<Object>& target) {
  return TweenManager::Instance().ActiveCount(target.get()) > 0;
}
int TotalActiveTweens() {
  return TweenManager::Instance().ActiveCount();
}
// Named apart from the Sequence type that this file also uses; the registration restores the
// script name "Sequence".
std::shared_ptr<Sequence> NewSequence() {
  return host::NewSequence();
}

// Turns a getter and setter delegate pair into the functions the host's tween makers take. Both
// delegates are captured by copy, since the tween goes on calling them after this returns. The
// weak pointer is empty, so the tween is tied to no engine object.
template <class V, class Make>
TweenPtr To(const TweenScript::Getter<V>& get, const TweenScript::Setter<V>& set, V end,
            float duration, Make make) {
  return make(
      std::weak_ptr<Object>(), [get] { return get(); }, [set](const V& v) { set(v); }, end,
      duration);
}
// The value type is spelled out in each of these forms, and the last argument picks the host
// function that builds the tween. All of them are registered as overloads of "To".
TweenPtr ToFloat(const TweenScript::Getter<float>& get, const TweenScript::Setter<float>& set,
                 float end, float duration) {
  return To<float>(get, set, end, duration, &host::TweenFloat);
}
TweenPtr ToVector3(const TweenScript::Getter<Vector3>& get, const TweenScript::Setter<Vector3>& set,
                   Vector3 end, float duration) {
  return To<Vector3>(get, set, end, duration, &host::TweenVector3);
}
TweenPtr ToColor(const TweenScript::Getter<Color>& get, const TweenScript::Setter<Color>& set,
                 Color end, float duration) {
  return To<Color>(get, set, end, duration, &host::TweenColor);
}
// Each side moves by whole pixels, rounded to the nearest.
TweenPtr ToRectOffset(const TweenScript::Getter<host::RectOffset>& get,
                      const TweenScript::Setter<host::RectOffset>& set, host::RectOffset end,
                      float duration) {
  // From 10 to 15 at t = 0.5 the sum is 12.5, which rounds to 13; from 0 to -5 it is -2.5, which
  // rounds to -3, as halves go away from zero. Nothing clamps t, so a value beyond 1 carries the
  // side past its end.
  auto side = [](int32_t a, int32_t b, float t) {
    return static_cast<int32_t>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
  };
  // Color, float and Vector3 have a ready host function to pass; here a lambda with the same
  // parameters fills that place and supplies its own interpolation to TweenValue.
  return To<host::RectOffset>(
      get, set, end, duration,
      [side](std::weak_ptr<Object> target, std::function<host::RectOffset()> g,
             std::function<void(const host::RectOffset&)> s, host::RectOffset e, float d) {
        return host::TweenValue<host::RectOffset>(
            std::move(target), std::move(g), std::move(s), e, d,
            [side](const host::RectOffset& a, const host::RectOffset& b, float t) {
              // The sides are interpolated independently and given by position, so their order has
              // to match that of RectOffset: left, right, top, bottom.
              return host::RectOffset{side(a.left, b.left, t), side(a.right, b.right, t),
                                      side(a.top, b.top, t), side(a.bottom, b.bottom, t)};
            });
      });
}

// The shortcuts: a null target gives the argument error before any tween is made.
using TransformPtr = std::shared_ptr<Transform>;
// Hands back the very reference it was given, so the check can sit inside the argument list of the
// host call. The throw then happens before that call is entered.
const TransformPtr& Need(const TransformPtr& t) {
  if (Object::IsNull(t)) throw host::lua::ScriptError("the transform is nil or destroyed");
  return t;
}
// The same check for other object types. The text in what opens the message, as in "the graphic is
// nil or destroyed".
template <class T>
const std::shared_ptr<T>& NeedObject(const std::shared_ptr<T>& o, const char* what) {
  if (Object::IsNull(o)) throw host::lua::ScriptError(std::string(what) + " is nil or destroyed");
  return o;
}
// The transform shortcuts below share this shape: check the target through Need, then forward to
// the host function of the same purpose. A new one should keep the check, as it is what turns a
// nil or destroyed transform into a script error.
TweenPtr DOMove(const TransformPtr& t, Vector3 end, float d) {
  return host::DOMove(Need(t), end, d);
}
TweenPtr DOLocalMove(const TransformPtr& t, Vector3 end, float d) {
  return host::DOLocalMove(Need(t), end, d);
}
TweenPtr DOLocalMoveX(const TransformPtr& t, float end, float d) {
  return host::DOLocalMoveX(Need(t), end, d);
}
TweenPtr DOLocalMoveY(const TransformPtr& t, float end, float d) {
  return host::DOLocalMoveY(Need(t), end, d);
}
// Scaling takes either a vector, with one end value per axis, or a single number; the two
// functions are overloads of one script name.
TweenPtr DOScaleVector(const TransformPtr& t, Vector3 end, float d) {
  return host::DOScale(Need(t), end, d);
}
TweenPtr DOScaleUniform(const TransformPtr& t, float end, float d) {
  return host::DOScale(Need(t), end, d);
}
// The digit in the rotate names is the argument count. The three-argument form leaves the mode to
// the host function's default.
TweenPtr DORotate3(const TransformPtr& t, Vector3 end, float d) {
  return host::DORotate(Need(t), end, d);
}
TweenPtr DORotate4(const TransformPtr& t, Vector3 end, float d, host::RotateMode mode) {
  return host::DORotate(Need(t), end, d, mode);
}
TweenPtr DOLocalRotate3(const TransformPtr& t, Vector3 end, float d) {
  return host::DOLocalRotate(Need(t), end, d);
}
TweenPtr DOLocalRotate4(const TransformPtr& t, Vector3 end, float d, host::RotateMode mode) {
  return host::DOLocalRotate(Need(t), end, d, mode);
}
// Fading has one function for graphics and one for canvas groups. TweenShortcuts offers them as
// overloads of DOFade, while each class gets only its own in TweenTargetMethods.
TweenPtr DOFadeGraphic(const std::shared_ptr<host::Graphic>& g, float alpha, float d) {
  return host::DOFade(NeedObject(g, "the graphic"), alpha, d);
}
TweenPtr DOFadeGroup(const std::shared_ptr<host::CanvasGroup>& g, float alpha, float d) {
  return host::DOFade(NeedObject(g, "the canvas group"), alpha, d);
}
TweenPtr DOColor(const std::shared_ptr<host::Graphic>& g, Color c, float d) {
  return host::DOColor(NeedObject(g, "the graphic"), c, d);
}
// Unlike Kill on the controller, this raises an error for a nil or destroyed target before the
// manager is asked.
int DOKill1(const std::shared_ptr<Object>& target) {
  return KillTarget1(NeedObject(target, "the target"));
}
int DOKill2(const std::shared_ptr<Object>& target, bool complete) {
  return KillTarget2(NeedObject(target, "the target"), complete);
}

// The building calls return the Sequence itself, not a plain Tween, so a chain can go on adding
// steps.
Sequence& Append(Sequence& s, const TweenPtr& t) {
  return s.Append(t);
}
Sequence& Join(Sequence& s, const TweenPtr& t) {
  return s.Join(t);
}
// The time comes before the tween in the script call too, as the wrapper keeps the order of
// Sequence::Insert.
Sequence& Insert(Sequence& s, float at, const TweenPtr& t) {
  return s.Insert(at, t);
}
Sequence& Prepend(Sequence& s, const TweenPtr& t) {
  return s.Prepend(t);
}
Sequence& AppendInterval(Sequence& s, float seconds) {
  return s.AppendInterval(seconds);
}
Sequence& PrependInterval(Sequence& s, float seconds) {
  return s.PrependInterval(seconds);
}

}  // namespace
}  // namespace tween_wraps_local

using host::lua::Form;

// A name is passed where the script name differs from the C++ one or where several forms share it.
// The entries without a string take their name from the function, so renaming IsTweening or
// TotalActiveTweens would change what scripts call.
void TweenControllerWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  using W = TweenScript::Controller;
  r.Class<W>("TweenController")
      .Fn("Kill", Form<&KillTarget1>, Form<&KillTarget2>)
      .Fn("KillAll", Form<&KillAll0>, Form<&KillAll1>)
      .Fn<&PauseTarget>("Pause")
      .Fn<&PlayTarget>("Play")
      .Fn<&IsTweening>()
      .Fn<&TotalActiveTweens>()
      .Fn<&NewSequence>("Sequence")
      .Fn("To", Form<&ToFloat>, Form<&ToVector3>, Form<&ToColor>, Form<&ToRectOffset>)
      .End();
}

// These are static functions, so the script passes the target as the first argument. The functions
// are the same ones that TweenTargetMethods attaches to the target classes.
void TweenShortcutsWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  using W = TweenScript::Shortcuts;
  r.Class<W>("TweenShortcuts")
      .Fn<&DOMove>()
      .Fn<&DOLocalMove>()
      .Fn<&DOLocalMoveX>()
      .Fn<&DOLocalMoveY>()
      .Fn("DOScale", Form<&DOScaleVector>, Form<&DOScaleUniform>)
      .Fn("DORotate", Form<&DORotate3>, Form<&DORotate4>)
      .Fn("DOLocalRotate", Form<&DOLocalRotate3>, Form<&DOLocalRotate4>)
      .Fn("DOFade", Form<&DOFadeGraphic>, Form<&DOFadeGroup>)
      .Fn<&DOColor>()
      .Fn("DOKill", Form<&DOKill1>, Form<&DOKill2>)
      .End();
}

// Adds the shortcuts as methods of the engine classes, with the first parameter as the receiver.
// Each chain closes with Extend and not End, because it adds to a class instead of declaring a new
// one.
void TweenTargetMethods::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  r.Class<Transform>("Transform")
      .Fn<&DOMove>()
      .Fn<&DOLocalMove>()
      .Fn<&DOLocalMoveX>()
      .Fn<&DOLocalMoveY>()
      .Fn("DOScale", Form<&DOScaleVector>, Form<&DOScaleUniform>)
      .Fn("DORotate", Form<&DORotate3>, Form<&DORotate4>)
      .Fn("DOLocalRotate", Form<&DOLocalRotate3>, Form<&DOLocalRotate4>)
      .Extend();
  // The class already tells which fade is meant, so one function is enough here and no overload
  // set is needed.
  r.Class<host::Graphic>("Graphic").Fn<&DOFadeGraphic>("DOFade").Fn<&DOColor>().Extend();
  r.Class<host::CanvasGroup>("CanvasGroup").Fn<&DOFadeGroup>("DOFade").Extend();
  // Every component kills the tweens it drives, the transform's included.
  r.Class<host::Component>("Component").Fn("DOKill", Form<&DOKill1>, Form<&DOKill2>).Extend();
}

// Member functions are bound directly where their signature suits scripts. The wrappers stand in
// where arguments are optional or where a script callback must first be converted.
void TweenWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  using W = Tween;
  r.Class<W>("Tween")
      .Fn("SetEase", Form<&SetEase1>, Form<&SetEase2>, Form<&SetEase3>)
      .Fn<&W::SetDelay>()
      .Fn("SetLoops", Form<&SetLoops1>, Form<&SetLoops2>)
      .Fn<&W::SetUpdate>()
      .Fn<&W::SetAutoKill>()
      .Fn<&OnComplete>()
      .Fn<&OnKill>()
      .Fn<&OnUpdate>()
      .Fn("Kill", Form<&Kill0>, Form<&Kill1>)
      .Fn<&W::Pause>()
      .Fn<&W::Play>()
      .Fn("Restart", Form<&Restart0>, Form<&Restart1>)
      .Fn<&W::IsActive>()
      .Fn<&W::IsPlaying>()
      .Fn<&W::IsComplete>()
      .Fn<&W::Duration>()
      .Fn<&W::Delay>()
      .Fn<&W::Loops>()
      .Fn<&W::CompletedLoops>()
      .End();
}

// Only the building steps and the count are listed here; easing, loops, callbacks and playback
// control are registered on Tween.
void SequenceWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  using W = Sequence;
  r.Class<W>("Sequence")
      .Fn<&Append>()
      .Fn<&Join>()
      .Fn<&Insert>()
      .Fn<&Prepend>()
      .Fn<&AppendInterval>()
      .Fn<&PrependInterval>()
      .Fn<&W::Count>()
      .End();
}

// Registers the type by name with no members of its own, as do the typed tweeners at the end of
// the file.
void TweenerWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  r.Class<host::Tweener>("Tweener").End();
}

void LoopTypeWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  r.Enum<LoopType>("LoopType")
      .Value("Restart", LoopType::Restart)
      .Value("Yoyo", LoopType::Yoyo)
      .End();
}

void EaseWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  static constexpr const char* kNames[] = {
      "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
      "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
      "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
      "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
      "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
      "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash"};
  // Each name's position is its enum value, but this check covers only the length: 36 names
  // against a last value of 35. Two swapped names would still compile and give scripts the wrong
  // curves, so a new ease must go in at the same place in both lists.
  static_assert(std::size(kNames) == static_cast<size_t>(Ease::InOutFlash) + 1);
  auto e = r.Enum<Ease>("Ease");
  int n = 0;
  // Counting starts at zero, which gives Unset 0, Linear 1 and InSine 2, and relies on Ease having
  // no gaps in its numbering.
  for (const char* name : kNames) e.Value(name, static_cast<Ease>(n++));
  e.End();
}

// Here each name is paired with its enumerator directly, so, unlike the Ease list, the order of
// the lines doesn't affect the values.
void PathModeWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  using host::PathMode;
  r.Enum<PathMode>("PathMode")
      .Value("Ignore", PathMode::Ignore)
      .Value("Full3D", PathMode::Full3D)
      .Value("TopDown2D", PathMode::TopDown2D)
      .Value("Sidescroller2D", PathMode::Sidescroller2D)
      .End();
}

void PathTypeWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  using host::PathType;
  r.Enum<PathType>("PathType")
      .Value("Linear", PathType::Linear)
      .Value("CatmullRom", PathType::CatmullRom)
      .End();
}

// These are the values that the four-argument forms of DORotate and DOLocalRotate take as their
// last argument.
void RotateModeWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  using host::RotateMode;
  r.Enum<RotateMode>("RotateMode")
      .Value("Fast", RotateMode::Fast)
      .Value("FastBeyond360", RotateMode::FastBeyond360)
      .End();
}

// The typed tweeners get no members here, yet each type still needs its own registration to have a
// script class.
void FloatTweenerWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  r.Class<host::FloatTweener>("FloatTweener").End();
}

void ColorTweenerWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  r.Class<host::ColorTweener>("ColorTweener").End();
}

void Vector3TweenerWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  r.Class<host::Vector3Tweener>("Vector3Tweener").End();
}

void RotationTweenerWrap::Register(host::lua::Registrar& r) {
  using namespace tween_wraps_local;
  r.Class<host::RotationTweener>("RotationTweener").End();
}
