// Runs the routines of one engine: starts them, resumes them when their waits end, stops them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/object/Routine.h"

namespace host {

class Engine;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : m_engine(engine) {}
  ~RoutineScheduler();

  // Runs the routine up to its first wait; null when the routine is empty.
  RoutineHandle Start(ScriptComponent& owner, Routine routine);
  void Stop(const RoutineHandle& routine);
  void StopAll(const ScriptComponent* owner);
  void StopEverything();

  // The frame's routine step: frame, seconds and condition waits that are over.
  void RunFrameStep();
  // The end-of-frame step: routines that began waiting for it before this step.
  void RunEndOfFrameStep();
  size_t Count() const;

 private:
  friend class Routine;
  friend struct RoutineSuspend;

  RoutineHandle Launch(const ScriptComponent* owner, std::weak_ptr<Object> ownerRef,
                       Routine::Handle h, bool nested);
  void Resume(const RoutineHandle& r);
  void Complete(const RoutineHandle& r);
  void Kill(RoutineState& r);
  void Compact();
  bool WaitOver(RoutineState& r);
  void SetWait(RoutineState& r, RoutineWait wait);

  Engine& m_engine;
  std::vector<RoutineHandle> m_routines;
  uint64_t m_nextStamp = 1;
  int m_depth = 0;  // steps in progress; compaction waits for the outermost
};

}  // namespace host
