// Runs every tween from the engine's tween frame phase; tweens by target for kill and pause.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/tween/Tween.h"

namespace host {

class Engine;

class TweenManager {
 public:
  // The process-wide manager; it drives its tweens from the current engine's tween phase,
  // hooking itself into a new engine (and dropping the old engine's tweens) when it changes.
  static TweenManager& Instance();

  // Starts running the tween from the next tween phase on; never steps it inside this call.
  TweenPtr Add(TweenPtr tween);
  // One step of every running tween: scaled and unscaled seconds. Tweens added while it runs
  // (from completion callbacks) wait for the next step.
  void Update(float deltaTime, float unscaledDeltaTime);

  // Kills every tween on target (a handle or component); returns how many.
  int Kill(const Object* target, bool complete = false);
  int Pause(const Object* target);
  int Play(const Object* target);
  void KillAll(bool complete = false);
  // Tweens that are still running or waiting (killed ones are swept at the next step).
  int ActiveCount();
  int ActiveCount(const Object* target);

 private:
  TweenManager() = default;
  void AttachToCurrentEngine();
  // Forgets the tweens of an engine that has been destroyed.
  void DropIfEngineGone();

  std::vector<TweenPtr> m_tweens;
  std::vector<TweenPtr> m_added;
  bool m_updating = false;
  Engine* m_engine = nullptr;
  uint64_t m_hook = 0;
  std::weak_ptr<int> m_engineAlive;  // expires when the hooked engine (and its hook) is gone
};

}  // namespace host
