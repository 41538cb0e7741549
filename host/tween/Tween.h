// One running tween: a value driven from its start to its end over time, with ease, delay,
// loops, time mode and completion callback.
#pragma once

#include <functional>
#include <memory>

#include "host/object/Object.h"
#include "host/tween/Ease.h"

namespace host {

enum class LoopType { Restart = 0, Yoyo = 1 };

class Tween : public Object {
  HOST_CLASS(Tween, Object, "HostTween.Tweening.Tween")

 public:
  // begin: reads the start value when the tween first runs (after its delay);
  // apply: sets the value for an eased progress (0 = start, 1 = end; may overshoot).
  Tween(std::weak_ptr<Object> target, float duration, std::function<void()> begin,
        std::function<void(float)> apply);

  // Setters return the tween so calls chain, as scripts do.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);
  Tween& SetDelay(float seconds);
  // count: how many times the tween plays (-1: for ever; 0 counts as 1).
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // True: runs on unscaled time, ignoring the global time scale.
  Tween& SetUpdate(bool independentOfTimeScale);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);
  // Runs after every update that moved the value.
  Tween& OnUpdate(std::function<void()> fn);
  // False: the tween stays alive when it completes (its completion callback still runs each
  // time), so Restart can replay it; it goes only when killed.
  Tween& SetAutoKill(bool autoKill);
  // Plays a live tween again from its beginning (reading its start value anew), with its
  // delay unless includeDelay is false. Killed tweens stay dead.
  void Restart(bool includeDelay = true);

  // Stops the tween. With complete, the value jumps to where the last loop ends and the
  // completion callback runs; endless tweens only jump to the end of their current loop.
  void Kill(bool complete = false);
  void Pause() { m_paused = true; }
  void Play() { m_paused = false; }

  bool IsActive() const { return !m_killed; }
  bool IsPlaying() const { return !m_killed && !m_paused && !m_parked; }
  bool IsComplete() const { return m_completed; }
  float Duration() const { return m_duration; }
  float Delay() const { return m_delay; }
  Ease GetEase() const { return m_ease; }
  int Loops() const { return m_loops; }
  LoopType GetLoopType() const { return m_loopType; }
  int CompletedLoops() const { return m_completedLoops; }
  bool IsIndependentUpdate() const { return m_unscaled; }
  // Null once the target is gone.
  ObjectPtr Target() const { return m_target.lock(); }
  bool HasTarget(const Object* target) const;

  // Advances by dt seconds of the tween's own time mode; called by the tween manager.
  void Step(float dt);

  // A tween placed in a sequence is driven by the sequence's timeline, never by the manager.
  bool IsNested() const { return m_nested; }
  void SetNested() { m_nested = true; }
  // Delay plus every loop; an endless tween counts one loop inside a sequence.
  float FullDuration() const;
  // Sets a nested tween to where it is at `position` seconds of its own timeline (delay
  // included), reading its start value when first reached and completing once at its end.
  void Seek(float position);
  // Lets a nested tween complete again on the next loop of its sequence.
  void Rearm() { m_completed = false; }

 protected:
  void SetDuration(float seconds) { m_duration = seconds; }

 private:
  void ApplyLoop(int loop, float localTime);
  void Finish(bool runCallback);
  // End of the last loop: finish, or park when the tween is kept alive.
  void Complete();

  std::weak_ptr<Object> m_target;
  const Object* m_targetKey = nullptr;
  bool m_hasTarget = false;
  float m_duration;
  std::function<void()> m_begin;
  std::function<void(float)> m_apply;
  std::function<void()> m_onComplete;
  std::function<void()> m_onKill;
  std::function<void()> m_onUpdate;
  Ease m_ease = kDefaultEase;
  float m_overshoot = kDefaultOvershoot;
  float m_period = 0;
  float m_delay = 0;
  int m_loops = 1;
  LoopType m_loopType = LoopType::Restart;
  bool m_unscaled = false;
  bool m_paused = false;
  bool m_started = false;  // first Step seen: the start value is read, time begins
  bool m_begun = false;    // delay over, begin() ran
  bool m_killed = false;
  bool m_completed = false;
  bool m_autoKill = true;
  bool m_parked = false;  // completed and kept alive
  bool m_nested = false;
  float m_elapsed = 0;  // since the end of the delay
  float m_delayElapsed = 0;
  int m_completedLoops = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace host
