// Timing of one tween: delay, loops and completion.
#include "host/tween/Tween.h"

#include <cmath>

#include "host/object/Component.h"

namespace host {

// Turns time into eased progress and hands it to the apply function, taking care of delay, loops
// and completion. Step advances a tween by a time increment, while Seek places it at a position on
// its own timeline; both run m_begin before the first progress is applied and then go through
// ApplyLoop. A killed tween drops its begin and apply functions and cannot be restarted. A parked
// one has completed with auto kill off and waits for Restart.
Tween::Tween(std::weak_ptr<Object> target, float duration, std::function<void()> begin,
             std::function<void(float)> apply)
    : m_target(std::move(target)),
      m_duration(std::isfinite(duration) && duration > 0 ? duration : 0),
      m_begin(std::move(begin)),
      m_apply(std::move(apply)) {
  // A target that is already null leaves m_hasTarget false, and such a tween runs without the
  // check for a lost target.
  if (auto t = m_target.lock()) {
    m_targetKey = t.get();
    m_hasTarget = true;
  }
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
  m_ease = ease;
  m_overshoot = overshoot;
  m_period = period;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  m_delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  m_loops = count < 0 ? -1 : (count == 0 ? 1 : count);
  m_loopType = type;
  return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
  m_unscaled = independentOfTimeScale;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  m_onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  m_onKill = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  m_onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  m_autoKill = autoKill;
  return *this;
}

void Tween::Restart(bool includeDelay) {
  if (m_killed) return;
  m_parked = false;
  m_paused = false;
  m_completed = false;
  m_started = false;
  m_begun = false;
  m_elapsed = 0;
  // Counting the delay as already served lets the next Step begin at once.
  m_delayElapsed = includeDelay ? 0 : m_delay;
  m_completedLoops = 0;
}

void Tween::Complete() {
  if (m_autoKill) {
    Finish(true);
    return;
  }
  // Set before the callback, so that a Restart inside it clears the flags and the tween plays
  // again.
  m_parked = true;
  m_completed = true;
  if (auto fn = m_onComplete) fn();
}

bool Tween::HasTarget(const Object* target) const {
  return m_hasTarget && m_targetKey == target;
}

void Tween::ApplyLoop(int loop, float localTime) {
  float t = m_duration > 0 ? localTime / m_duration : 1;
  // Odd loops of a yoyo run backwards: three quarters through loop 1, the progress before easing
  // is 0.25.
  bool backwards = m_loopType == LoopType::Yoyo && loop % 2 == 1;
  float eased = Evaluate(m_ease, backwards ? 1 - t : t, m_overshoot, m_period);
  if (m_apply) m_apply(eased);
  if (auto fn = m_onUpdate) fn();
}

void Tween::Kill(bool complete) {
  if (m_killed) return;
  if (m_parked) complete = false;  // already at its end, its completion already ran
  if (complete) {
    // A tween killed during its delay has not read its start value yet, and the jump to the end
    // needs it.
    if (!m_begun) {
      m_begun = true;
      if (m_begin) m_begin();
    }
    // Loops count from zero. A yoyo of two loops ends in loop 1, which runs backwards, so the jump
    // lands on the start value.
    int last = m_loops < 0 ? m_completedLoops : m_loops - 1;
    ApplyLoop(last, m_duration);
    m_completedLoops = last + 1;
    Finish(true);
    return;
  }
  Finish(false);
}

void Tween::Finish(bool runCallback) {
  // Marked dead before the callbacks, so a Kill from inside one returns at once.
  m_killed = true;
  if (runCallback) {
    m_completed = true;
    if (auto fn = std::move(m_onComplete)) fn();
  }
  if (auto fn = std::move(m_onKill)) fn();
  // Dropping the functions also releases whatever they captured.
  m_apply = nullptr;
  m_begin = nullptr;
  m_onUpdate = nullptr;
}

void Tween::Step(float dt) {
  if (m_killed || m_paused || m_parked) return;
  if (m_hasTarget && Object::IsNull(m_target.lock())) {
    Finish(false);  // the target is gone: the tween dies quietly
    return;
  }
  if (!std::isfinite(dt) || dt < 0) dt = 0;
  // The frame that first sees a tween only starts it; time counts from the next one.
  if (!m_started) {
    m_started = true;
    dt = 0;
  }
  if (!m_begun) {
    m_delayElapsed += dt;
    if (m_delayElapsed < m_delay) return;
    // Time beyond the delay goes into the first loop: with a delay of 0.5 and 0.6 elapsed, 0.1 is
    // played.
    dt = m_delayElapsed - m_delay;
    m_begun = true;
    if (m_begin) m_begin();
    // The begin function may have killed the tween.
    if (m_killed) return;
  }
  m_elapsed += dt;
  if (m_duration <= 0) {
    // A zero-length tween completes here, on its first update, whatever its loop count.
    if (m_loops < 0) {
      // Endless loops have no last one, so the tween stays alive and applies full progress on each
      // step.
      ApplyLoop(0, 0);
      return;
    }
    ApplyLoop(m_loops - 1, 0);
    m_completedLoops = m_loops;
    Complete();
    return;
  }
  // Whole loops are taken out of the elapsed time as they pass, so endless tweens keep
  // their precision and yoyo parity however long they run.
  if (m_elapsed >= m_duration) {
    // One step can pass several loops: with a duration of 1 and 2.5 elapsed, two are counted and
    // 0.5 remains.
    double passed = std::floor(static_cast<double>(m_elapsed) / m_duration);
    double total = static_cast<double>(m_completedLoops) + passed;
    if (m_loops >= 0 && total >= m_loops) {
      ApplyLoop(m_loops - 1, m_duration);
      m_completedLoops = m_loops;
      Complete();
      return;
    }
    m_completedLoops =
        total > 1e9 ? static_cast<int>(std::fmod(total, 2.0)) : static_cast<int>(total);
    m_elapsed -= static_cast<float>(passed * m_duration);
    // Rounding can leave the remainder slightly below zero.
    if (m_elapsed < 0) m_elapsed = 0;
  }
  ApplyLoop(m_completedLoops, m_elapsed);
}

float Tween::FullDuration() const {
  return m_delay + m_duration * static_cast<float>(m_loops < 0 ? 1 : m_loops);
}

void Tween::Seek(float position) {
  if (m_killed) return;
  if (m_hasTarget && Object::IsNull(m_target.lock())) {
    Finish(false);
    return;
  }
  if (!std::isfinite(position)) position = 0;
  if (position < m_delay) {
    if (m_begun) ApplyLoop(0, 0);  // rewound before its start: back at its start value
    return;
  }
  if (!m_begun) {
    m_begun = true;
    m_started = true;
    if (m_begin) m_begin();
    if (m_killed) return;
  }
  int loops = m_loops < 0 ? 1 : m_loops;
  float local = position - m_delay;
  if (m_duration <= 0 || local >= m_duration * static_cast<float>(loops)) {
    ApplyLoop(loops - 1, m_duration);
    m_completedLoops = loops;
    // Seeking past the end again reapplies the end value, but the callback waits until Rearm or
    // Restart clears the flag.
    if (!m_completed) {
      m_completed = true;
      if (auto fn = m_onComplete) fn();
    }
    return;
  }
  // With a duration of 2, a local time of 5 falls in loop 2, one second in.
  int loop = static_cast<int>(local / m_duration);
  m_completedLoops = loop;
  ApplyLoop(loop, local - static_cast<float>(loop) * m_duration);
}

}  // namespace host
