// The frame loop and its clock.
#include "host/object/Engine.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "host/object/DestroyQueue.h"
#include "host/object/GameObject.h"
#include "host/object/RoutineScheduler.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TimerQueue.h"
#include "host/system/Application.h"
#include "host/system/Log.h"

namespace host {

namespace {
// Runs the game frame by frame: time advances first, then starts, fixed steps, updates, timers,
// routines, late updates and destroys follow in that order. Enabled script components sit in
// m_live and know their own slot; one that leaves turns its slot to null, and Compact closes the
// gaps at the end of the frame, so slots hold still while the loops run. RunFrames passes a given
// delta and RunFor measures real ones, but both end in Frame(double). g_current is the engine that
// Current returns.
Engine* g_current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 1000;
// Frame deltas are doubles, waits and steps often single floats (0.1f); a microsecond of
// slack lets what is due "now" fire despite the rounding.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Engine::Engine(ClockPtr clock)
    : m_clock(clock ? std::move(clock) : std::make_shared<SteadyClock>()),
      m_routines(std::make_unique<RoutineScheduler>(*this)),
      m_timers(std::make_unique<TimerQueue>()),
      m_destroys(std::make_unique<DestroyQueue>()) {
  // Both start from one reading, so the first measured frame covers the time since construction.
  m_startTime = m_lastFrameClock = m_clock->Now();
  m_keptScene = std::make_shared<Scene>("DontDestroyOnLoad", -1, "", m_nextSceneHandle++);
  // A later engine does not take over by itself; it has to call MakeCurrent.
  if (!g_current) MakeCurrent();
}

Engine::~Engine() {
  Engine* previous = g_current;
  // This engine is current during the teardown, so destroy hooks that ask for Engine::Current
  // reach it and not another one.
  g_current = this;
  std::vector<ScenePtr> scenes = m_scenes;
  scenes.push_back(m_keptScene);
  for (const auto& s : scenes) {
    // The local list holds the roots alive and stays unchanged while destroying them alters the
    // scene.
    std::vector<std::shared_ptr<GameObject>> roots = s->GetRootGameObjects();
    for (const auto& r : roots) DestroyQueue::DestroyObject(*r);
    s->m_loaded = false;
  }
  m_routines->StopEverything();
  m_timers->Clear();
  m_destroys->Clear();
  // Components outside every scene outlive the engine; they must forget it.
  for (ScriptComponent* c : m_live) {
    if (!c) continue;
    c->m_engine = nullptr;
    c->m_liveIndex = -1;
  }
  m_live.clear();
  m_graveyard.clear();
  g_current = previous == this ? nullptr : previous;
  // The log's clock callback captures an engine pointer, so it is removed once no engine is
  // current.
  if (!g_current) Log::SetClock(nullptr);
}

Engine* Engine::Current() {
  return g_current;
}

void Engine::MakeCurrent() {
  g_current = this;
  Log::SetMainThread();
  Log::SetClock([this] { return GetRealtimeSinceStartup(); });
}

void Engine::Frame() {
  const double now = m_clock->Now();
  Frame(now - m_lastFrameClock);
}

void Engine::AdvanceTime(double unscaledDelta) {
  // The negated test catches NaN along with negative values. Such a frame still runs and counts,
  // but no time passes in it.
  if (!(unscaledDelta >= 0) || !std::isfinite(unscaledDelta)) unscaledDelta = 0;
  ++m_frameCount;
  m_unscaledDelta = static_cast<float>(unscaledDelta);
  m_unscaledTime += unscaledDelta;
  // The cap applies before the scale: with a cap of 0.25 and a scale of 2, a delta of 1 adds 0.5
  // to scaled time but the full 1 to unscaled time.
  const double scaled = std::min(unscaledDelta, static_cast<double>(m_maxDelta)) * m_timeScale;
  m_delta = static_cast<float>(scaled);
  m_time += scaled;
}

void Engine::Frame(double unscaledDelta) {
  // A nested frame would compact m_live while the outer frame's loops are still walking it.
  if (m_inFrame) {
    Log::Error("Engine::Frame called from inside a frame; ignored.");
    return;
  }
  m_inFrame = true;
  m_lastFrameClock = m_clock->Now();
  AdvanceTime(unscaledDelta);
  Log::DeliverPending();
  RunHooks(FramePhase::Input);
  // Runs ahead of the fixed steps and updates because those skip components that have not started.
  // One that is enabled later in the frame gets its Start and first update in the next frame.
  RunStarts();

  m_inFixedStep = true;
  // With a fixed step of 0.02, m_fixedTime at 0 and m_time at 0.05, two steps run, and the
  // remaining 0.01 counts towards the next frame.
  for (int steps = 0; m_fixedTime + m_fixedDelta <= m_time + kTimeSlack; ++steps) {
    if (steps == kMaxFixedStepsPerFrame) {
      // Far behind (a huge time scale): drop the backlog rather than stall the frame.
      m_fixedTime = m_time;
      break;
    }
    m_fixedTime += m_fixedDelta;
    // The count is taken up front, so components registered by a hook wait for the next pass.
    // Indexing stays valid when m_live grows, and each slot is read afresh because a hook may have
    // emptied it.
    for (size_t i = 0, n = m_live.size(); i < n; ++i) {
      ScriptComponent* c = m_live[i];
      if (c && c->m_started) CallGuarded(*c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
    RunHooks(FramePhase::FixedStep);
  }
  m_inFixedStep = false;

  RunHooks(FramePhase::EarlyUpdate);
  for (size_t i = 0, n = m_live.size(); i < n; ++i) {
    ScriptComponent* c = m_live[i];
    if (c && c->m_started) CallGuarded(*c, "Update", [c] { c->Update(); });
  }
  m_timers->Run(m_time + kTimeSlack);
  m_routines->RunFrameStep();
  RunHooks(FramePhase::Tween);
  for (size_t i = 0, n = m_live.size(); i < n; ++i) {
    ScriptComponent* c = m_live[i];
    if (c && c->m_started) CallGuarded(*c, "LateUpdate", [c] { c->LateUpdate(); });
  }
  RunHooks(FramePhase::PostLateUpdate);
  m_routines->RunEndOfFrameStep();
  // Destroys come after the last hooks of the frame and before Compact, which then closes the
  // slots they empty.
  m_destroys->Run(m_time + kTimeSlack);
  Compact();
  m_graveyard.clear();
  m_inFrame = false;
}

int Engine::RunFrames(int count, double delta) {
  int ran = 0;
  // The cast relies on IsManual being true only for a ManualClock.
  auto* manual = m_clock->IsManual() ? static_cast<ManualClock*>(m_clock.get()) : nullptr;
  for (; ran < count && !Application::IsQuitRequested(); ++ran) {
    if (manual) manual->Advance(delta);
    Frame(delta);
  }
  return ran;
}

int Engine::RunFor(double seconds) {
  const double start = m_clock->Now();
  double next = start;
  int ran = 0;
  while (!Application::IsQuitRequested() && m_clock->Now() - start < seconds) {
    Frame();
    ++ran;
    // Read every frame: game code sets the frame rate while running.
    next += 1.0 / Application::EffectiveFrameRate();
    // A slow frame does not buy a burst of fast ones afterwards.
    next = std::max(next, m_clock->Now());
    m_clock->SleepUntil(next);
  }
  return ran;
}

float Engine::GetDeltaTime() const {
  // FixedUpdate and the fixed-step hooks thus see the fixed step through the same getter that
  // gives other code the frame's delta.
  return m_inFixedStep ? m_fixedDelta : m_delta;
}

void Engine::SetFixedDeltaTime(float seconds) {
  // A zero step would never move m_fixedTime forward. NaN fails the test as well, and the former
  // value stays in force.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Log::Warning(
        fmt::format("Fixed delta time {} refused; it must be a positive number.", seconds));
    return;
  }
  m_fixedDelta = seconds;
}

void Engine::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Log::Warning(
        fmt::format("Maximum delta time {} refused; it must be a positive number.", seconds));
    return;
  }
  m_maxDelta = seconds;
}

void Engine::SetTimeScale(float scale) {
  // Zero is allowed and stops scaled time, while unscaled time and frames go on.
  if (!(scale >= 0) || !std::isfinite(scale)) {
    Log::Warning(fmt::format("Time scale {} refused; it must be zero or positive.", scale));
    return;
  }
  m_timeScale = scale;
}

double Engine::GetRealtimeSinceStartup() const {
  return m_clock->Now() - m_startTime;
}

Engine::HookId Engine::AddHook(FramePhase phase, std::string name, std::function<void()> fn) {
  HookId id = m_nextHook++;
  m_hooks.push_back(std::make_shared<Hook>(Hook{id, phase, std::move(name), std::move(fn)}));
  return id;
}

bool Engine::RemoveHook(HookId id) {
  for (auto it = m_hooks.begin(); it != m_hooks.end(); ++it) {
    if ((*it)->id != id || (*it)->removed) continue;
    (*it)->removed = true;
    // Inside a frame the hook may be running; the entry goes when the frame ends.
    if (!m_inFrame) m_hooks.erase(it);
    return true;
  }
  return false;
}

void Engine::RunHooks(FramePhase phase) {
  // The size is read on each turn, so a hook added during its own phase still runs in that phase,
  // unlike components added to m_live.
  for (size_t i = 0; i < m_hooks.size(); ++i) {
    if (m_hooks[i]->phase != phase || m_hooks[i]->removed) continue;
    // This copy keeps the hook alive through its own call, whatever the call does to m_hooks.
    std::shared_ptr<Hook> h = m_hooks[i];
    try {
      h->fn();
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Frame hook '{}' threw: {}", h->name, e.what()));
    } catch (...) {
      Log::Error(fmt::format("Frame hook '{}' threw: unknown exception", h->name));
    }
  }
}

void Engine::RunStarts() {
  std::vector<std::weak_ptr<Object>> pending;
  // Swapping empties the queue first, so components enabled by a Start hook are queued for the
  // next frame instead of changing the list being walked.
  pending.swap(m_pendingStart);
  for (const auto& w : pending) {
    auto keep = w.lock();
    if (!keep) continue;
    auto* c = static_cast<ScriptComponent*>(keep.get());
    // Cleared before the checks, so a component that was disabled before its Start is queued again
    // when it is next enabled.
    c->m_startQueued = false;
    if (c->IsDestroyed() || c->m_liveIndex < 0 || c->m_started) continue;
    c->m_started = true;
    CallGuarded(*c, "Start", [c] { c->Start(); });
  }
}

void Engine::Register(ScriptComponent* c) {
  if (c->m_liveIndex >= 0) return;
  c->m_engine = this;
  c->m_liveIndex = static_cast<int>(m_live.size());
  m_live.push_back(c);
  // Start runs once in a component's life, so enabling it again after that queues nothing.
  if (!c->m_started && !c->m_startQueued) {
    c->m_startQueued = true;
    m_pendingStart.push_back(c->weak_from_this());
  }
}

void Engine::Unregister(ScriptComponent* c) {
  if (c->m_liveIndex < 0 || c->m_engine != this) return;
  // Erasing the slot would shift the later components and falsify their m_liveIndex in the middle
  // of a loop.
  m_live[static_cast<size_t>(c->m_liveIndex)] = nullptr;
  c->m_liveIndex = -1;
  ++m_liveHoles;
}

void Engine::Compact() {
  if (m_liveHoles > 0) {
    size_t out = 0;
    // Moves the remaining components down in their old order: slots A, null, C become A, C, and
    // C's index goes from 2 to 1.
    for (size_t i = 0; i < m_live.size(); ++i) {
      if (!m_live[i]) continue;
      m_live[i]->m_liveIndex = static_cast<int>(out);
      m_live[out++] = m_live[i];
    }
    m_live.resize(out);
    m_liveHoles = 0;
  }
  m_hooks.erase(
      std::remove_if(m_hooks.begin(), m_hooks.end(), [](const auto& h) { return h->removed; }),
      m_hooks.end());
}

}  // namespace host
