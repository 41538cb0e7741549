// The frame loop: clock, time, lifecycle calls, routines, timers, scenes and deferred destroys.
//
// One Frame() runs, in order:
//   1. time: frame count + 1, unscaled delta from the clock (or given), scaled delta =
//      min(unscaled, maximum delta) * time scale
//   2. log messages queued by other threads reach the log receivers
//   3. Input hooks
//   4. Start of every component enabled since the last frame, in enable order
//   5. fixed steps: while fixed time + fixed delta <= scaled time, FixedUpdate of every
//      started component, then the FixedStep hooks
//   6. EarlyUpdate hooks (queues of other threads drained here)
//   7. Update of every started component
//   8. timers (Invoke) that are due, then routines whose wait is over
//   9. Tween hooks
//  10. LateUpdate of every started component, then the PostLateUpdate hooks
//  11. routines waiting for the end of the frame
//  12. deferred destroys that are due; destroyed objects are released
// Every call into a component or hook is guarded: an exception is logged at error level and
// the frame goes on. Engine::Current() is the engine that game code's static facilities
// (Time, scenes, Destroy) use: the first one constructed, or the one made current.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/object/Clock.h"
#include "host/object/Object.h"
#include "host/object/Scene.h"

namespace host {

class ScriptComponent;
class GameObject;
class RoutineScheduler;
class TimerQueue;
class DestroyQueue;

enum class FramePhase { Input, FixedStep, EarlyUpdate, Tween, PostLateUpdate };

class Engine {
 public:
  // Without a clock the engine runs on the real steady clock.
  explicit Engine(ClockPtr clock = nullptr);
  // Destroys every object of every scene (their disable and destroy hooks run).
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  void MakeCurrent();

  // One frame with the delta measured on the clock since the previous frame.
  void Frame();
  // One frame with a given unscaled delta (seconds, >= 0); the clock is not read for it.
  void Frame(double unscaledDelta);
  // count frames of a fixed delta as fast as possible (a manual clock advances with them);
  // stops early on a quit request. Returns the frames run.
  int RunFrames(int count, double delta);
  // Frames paced at the application's frame rate for the given seconds of clock time; stops
  // early on a quit request. Returns the frames run.
  int RunFor(double seconds);

  float GetDeltaTime() const;
  float GetUnscaledDeltaTime() const { return m_unscaledDelta; }
  float GetFixedDeltaTime() const { return m_fixedDelta; }
  // Values <= 0 or not finite are refused with a warning.
  void SetFixedDeltaTime(float seconds);
  float GetMaximumDeltaTime() const { return m_maxDelta; }
  void SetMaximumDeltaTime(float seconds);
  float GetTimeScale() const { return m_timeScale; }
  // Negative or not-finite scales are refused with a warning; 0 pauses scaled time.
  void SetTimeScale(float scale);
  double GetTime() const { return m_time; }
  double GetUnscaledTime() const { return m_unscaledTime; }
  double GetFixedTime() const { return m_fixedTime; }
  int64_t GetFrameCount() const { return m_frameCount; }
  double GetRealtimeSinceStartup() const;
  bool InFixedTimeStep() const { return m_inFixedStep; }
  Clock& GetClock() { return *m_clock; }

  using HookId = uint64_t;
  // Extension points for other parts of the host (input, tweens, queues). name appears in
  // the error line when the hook throws.
  HookId AddHook(FramePhase phase, std::string name, std::function<void()> fn);
  bool RemoveHook(HookId id);

  // Scenes. The first scene created becomes the active one.
  ScenePtr CreateScene(std::string name, int buildIndex = -1, std::string path = {});
  const std::vector<ScenePtr>& LoadedScenes() const { return m_scenes; }
  ScenePtr GetActiveScene() const { return m_activeScene; }
  // Refused for scenes that are not loaded.
  bool SetActiveScene(const ScenePtr& scene);
  ScenePtr GetSceneByName(std::string_view name) const;
  ScenePtr GetSceneByBuildIndex(int buildIndex) const;
  ScenePtr GetSceneAt(int index) const;
  // Destroys the scene's objects now and removes it from the loaded list; objects kept
  // across loads live in another scene and are untouched. The next loaded scene becomes
  // active when this one was.
  void UnloadScene(const ScenePtr& scene);
  // The scene of objects kept across scene loads; not in LoadedScenes().
  const ScenePtr& DontDestroyOnLoadScene() const { return m_keptScene; }
  // The active scene, made on demand ("Untitled") when none is loaded.
  Scene* DefaultSceneForNewObjects();

  void Destroy(const ObjectPtr& object, float delaySeconds);
  // Holds a destroyed object until the frame ends, so code running inside it stays valid.
  void KeepUntilFrameEnd(ObjectPtr object);

  RoutineScheduler& Routines() { return *m_routines; }
  TimerQueue& Timers() { return *m_timers; }
  size_t UpdatedComponentCount() const { return m_live.size() - m_liveHoles; }

 private:
  friend class ScriptComponent;

  struct Hook {
    HookId id;
    FramePhase phase;
    std::string name;
    std::function<void()> fn;
    bool removed = false;
  };

  void Register(ScriptComponent* c);
  void Unregister(ScriptComponent* c);
  void RunHooks(FramePhase phase);
  void RunStarts();
  void Compact();
  void AdvanceTime(double unscaledDelta);

  ClockPtr m_clock;
  double m_startTime = 0;
  double m_lastFrameClock = 0;
  double m_time = 0, m_unscaledTime = 0, m_fixedTime = 0;
  float m_delta = 0, m_unscaledDelta = 0;
  float m_fixedDelta = 0.02f;
  float m_maxDelta = 1.0f / 3.0f;
  float m_timeScale = 1;
  int64_t m_frameCount = 0;
  bool m_inFixedStep = false;
  bool m_inFrame = false;

  std::vector<ScriptComponent*> m_live;  // enable order; null where one left
  size_t m_liveHoles = 0;
  std::vector<std::weak_ptr<Object>> m_pendingStart;

  std::vector<std::shared_ptr<Hook>> m_hooks;
  HookId m_nextHook = 1;

  std::vector<ScenePtr> m_scenes;
  ScenePtr m_activeScene;
  ScenePtr m_keptScene;
  int m_nextSceneHandle = 1;

  std::unique_ptr<RoutineScheduler> m_routines;
  std::unique_ptr<TimerQueue> m_timers;
  std::unique_ptr<DestroyQueue> m_destroys;
  std::vector<ObjectPtr> m_graveyard;
};

}  // namespace host
