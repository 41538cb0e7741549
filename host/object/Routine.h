// Routines: C++20 coroutines that run across frames on a script component.
//
//   host::Routine Blink() {
//     co_await host::WaitForSeconds(0.5f);       // scaled time; never ends at time scale 0
//     co_await host::WaitForSecondsRealtime(1);  // unscaled time
//     co_await host::NextFrame{};                // the next frame's routine step
//     co_await host::EndOfFrame{};               // the end of this frame
//     auto loaded = host::WaitFor(request);      // anything with IsDone(), awaited by name
//     co_await loaded;
//     co_await Other();                          // a nested routine, run to its end
//   }
//   StartRoutine(Blink());
//
// A started routine runs at once up to its first wait. Every wait lasts at least until the
// next frame, except EndOfFrame (the end of the current frame) and a nested routine that
// finishes without waiting. An exception ends the routine and is logged at error level with
// the component's type and object; inside a nested routine it passes to the awaiting one.
// Routines end with their component's destruction and with the deactivation of its object.
// Write routines as member functions or as lambdas without captures: a lambda's captures
// live in the lambda object, not in the routine, and are gone when the lambda is.
//
// Nothing that owns anything is built inside a co_await expression: g++ 12 destroys an object
// made in place there (a lambda and its captures, a braced or constructed awaiter) once more
// when the routine goes on or ends, freeing what it holds twice. Bind such an operand, or the
// lambda it is made from, to a named local first; the waits that own something (WaitUntil,
// WaitFor, WaitForRoutine) refuse to be awaited as temporaries. A call's result itself, such as
// a nested routine, is destroyed once; lambdas among the call's arguments are not.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace host {

class Object;
class Engine;
class ScriptComponent;
class RoutineScheduler;
class RoutineState;
using RoutineHandle = std::shared_ptr<RoutineState>;

struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, ScaledSeconds, UnscaledSeconds, Until, Nested };
  Kind kind = Kind::None;
  double until = 0;
  int64_t frame = 0;   // frame count when the wait began
  uint64_t stamp = 0;  // order of waits, so end-of-frame waits begun during that step wait a frame
  std::function<bool()> predicate;
  RoutineHandle child;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(m_handle); }
  // Hands the coroutine frame to the caller (the scheduler).
  Handle Release() { return std::exchange(m_handle, {}); }

  struct NestedAwaiter {
    Handle child;
    RoutineHandle childState;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume();
  };
  NestedAwaiter operator co_await() && { return NestedAwaiter{Release(), nullptr}; }

 private:
  explicit Routine(Handle h) : m_handle(h) {}
  Handle m_handle;
};

// State of one started routine; the handle StartRoutine returns.
class RoutineState {
 public:
  bool IsDone() const { return m_done; }
  bool IsStopped() const { return m_stopped; }
  // Finished or stopped.
  bool IsOver() const { return m_done || m_stopped; }

 private:
  friend class RoutineScheduler;
  friend class Routine;
  friend struct RoutineSuspend;

  Routine::Handle m_handle;
  RoutineScheduler* m_scheduler = nullptr;
  std::weak_ptr<Object> m_ownerRef;
  const ScriptComponent* m_owner = nullptr;
  RoutineWait m_wait;
  std::weak_ptr<RoutineState> m_self;
  std::weak_ptr<RoutineState> m_waiter;  // the routine awaiting this one
  std::exception_ptr m_error;            // kept for the awaiting routine
  bool m_nested = false;
  bool m_done = false;
  bool m_stopped = false;
  bool m_running = false;
};

// Used by the wait types: records the wait on the suspending routine.
struct RoutineSuspend {
  static void Set(Routine::Handle h, RoutineWait wait);
  // The engine whose clock the waits read; null outside a scheduled routine.
  static Engine* EngineOf(Routine::Handle h);
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Awaited in place, so they own nothing.
static_assert(std::is_trivially_destructible_v<NextFrame> &&
              std::is_trivially_destructible_v<EndOfFrame> &&
              std::is_trivially_destructible_v<WaitForSeconds> &&
              std::is_trivially_destructible_v<WaitForSecondsRealtime>);

// Checked once per frame from the next frame on; an exception from the predicate ends the
// routine like one thrown in its body. Awaited by name only; each await checks a copy of the
// predicate, so the same wait may be awaited again.
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}

  struct Awaiter {
    const WaitUntil* wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& { return Awaiter{this}; }
  Awaiter operator co_await() const&& = delete;
};

// Waits for a pending operation (anything with IsDone()); a null operation counts as done.
template <class Op>
WaitUntil WaitFor(std::shared_ptr<Op> op) {
  return WaitUntil([op = std::move(op)] { return !op || op->IsDone(); });
}

// Waits for a routine started elsewhere with StartRoutine to finish or stop. Awaited by name
// only.
struct WaitForRoutine {
  RoutineHandle routine;
  explicit WaitForRoutine(RoutineHandle r) : routine(std::move(r)) {}

  struct Awaiter {
    const WaitForRoutine* wait;
    bool await_ready() const noexcept { return !wait->routine || wait->routine->IsOver(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& { return Awaiter{this}; }
  Awaiter operator co_await() const&& = delete;
};

}  // namespace host
