// Resumption rules for routines; see Routine.h for what each wait means.
#include "host/object/RoutineScheduler.h"

#include <algorithm>

#include "host/object/Engine.h"
#include "host/object/ScriptComponent.h"

namespace host {

namespace {
// Drives started coroutines from their first resume to their destruction. Launch wraps a frame in
// a RoutineState, lists it and runs it to its first suspension; after that the two step methods
// pick routines whose recorded wait is over and pass them to Resume. Resume leads to Complete when
// the body has ended, which also wakes a parent awaiting it, or to Kill when the routine was
// stopped or its owner is gone. Routine bodies may start or stop other routines, so m_routines
// only grows during a step and is compacted after the outermost one.
constexpr double kTimeSlack = 1e-6;

void ReportRoutineError(const std::shared_ptr<Object>& owner, const std::exception_ptr& err) {
  std::string what = "unknown exception";
  try {
    std::rethrow_exception(err);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (owner)
    ReportHookException(*owner, "Routine", what);
  else
    ReportHookException(Object("(destroyed)"), "Routine", what);
}
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  StopEverything();
}

RoutineHandle RoutineScheduler::Start(ScriptComponent& owner, Routine routine) {
  if (!routine.Valid()) return nullptr;
  // Release empties the parameter, so from here on Complete or Kill destroys the frame, not
  // ~Routine.
  return Launch(&owner, owner.weak_from_this(), routine.Release(), false);
}

RoutineHandle RoutineScheduler::Launch(const ScriptComponent* owner, std::weak_ptr<Object> ownerRef,
                                       Routine::Handle h, bool nested) {
  auto r = std::make_shared<RoutineState>();
  r->m_handle = h;
  r->m_scheduler = this;
  r->m_ownerRef = std::move(ownerRef);
  r->m_owner = owner;
  r->m_nested = nested;
  r->m_self = r;
  // Must precede the first resume: the waits find the scheduler through the promise and would
  // record nothing with a null state.
  h.promise().state = r.get();
  m_routines.push_back(r);
  Resume(r);
  return r;
}

void RoutineScheduler::Resume(const RoutineHandle& r) {
  if (r->IsOver() || r->m_running || !r->m_handle) return;
  // The locked pointer also keeps the component alive while its routine runs.
  auto owner = r->m_ownerRef.lock();
  if (!owner || owner->IsDestroyed()) {
    Kill(*r);
    return;
  }
  r->m_wait = {};
  r->m_running = true;
  ++m_depth;
  r->m_handle.resume();
  --m_depth;
  r->m_running = false;
  // A routine stopped from within its own body runs on to its next suspension or its end; its
  // frame is destroyed here, and Complete is skipped.
  if (r->m_stopped) {
    Kill(*r);
    return;
  }
  if (r->m_handle.done()) Complete(r);
}

void RoutineScheduler::Complete(const RoutineHandle& r) {
  // Copied out first because the promise dies with the frame.
  std::exception_ptr err = r->m_handle.promise().error;
  // Set before the frame is destroyed, so a Stop called from a local's destructor finds the
  // routine over.
  r->m_done = true;
  r->m_handle.destroy();
  r->m_handle = {};
  auto waiter = r->m_waiter.lock();
  const bool waited = waiter && !waiter->IsOver() &&
                      waiter->m_wait.kind == RoutineWait::Kind::Nested && waiter->m_wait.child == r;
  if (err) {
    // A nested routine's failure belongs to the routine awaiting it; one that failed before
    // its first wait has no waiter yet and hands the error back through the awaiter.
    if (r->m_nested && (waited || r->m_waiter.expired()))
      r->m_error = err;
    else
      ReportRoutineError(r->m_ownerRef.lock(), err);
  }
  // Comes last because the parent's await_resume reads m_error as soon as it runs.
  if (waited) Resume(waiter);
}

void RoutineScheduler::Kill(RoutineState& r) {
  if (!r.m_done) r.m_stopped = true;
  RoutineWait wait = std::move(r.m_wait);
  r.m_wait = {};
  // A running frame cannot be destroyed under itself; Resume does it when it returns.
  if (r.m_handle && !r.m_running) {
    r.m_handle.destroy();
    r.m_handle = {};
  }
  // Stopping runs down the chain: if A awaits B and B awaits C, killing A also kills B and C.
  if (wait.kind == RoutineWait::Kind::Nested && wait.child && wait.child->m_nested)
    Kill(*wait.child);
}

void RoutineScheduler::Stop(const RoutineHandle& routine) {
  if (routine && !routine->IsOver() && routine->m_scheduler == this) Kill(*routine);
}

void RoutineScheduler::StopAll(const ScriptComponent* owner) {
  // Iterates over a copy, since destroying a frame runs its locals' destructors, which may start
  // routines and reallocate m_routines.
  std::vector<RoutineHandle> all = m_routines;
  for (const auto& r : all)
    if (r->m_owner == owner && !r->IsOver()) Kill(*r);
}

void RoutineScheduler::StopEverything() {
  std::vector<RoutineHandle> all = m_routines;
  for (const auto& r : all)
    if (!r->IsOver()) Kill(*r);
  if (m_depth == 0) Compact();
}

void RoutineScheduler::SetWait(RoutineState& r, RoutineWait wait) {
  wait.frame = m_engine.GetFrameCount();
  wait.stamp = m_nextStamp++;
  r.m_wait = std::move(wait);
}

bool RoutineScheduler::WaitOver(RoutineState& r) {
  const RoutineWait& w = r.m_wait;
  const int64_t frame = m_engine.GetFrameCount();
  switch (w.kind) {
    case RoutineWait::Kind::NextFrame:
      return frame > w.frame;
    case RoutineWait::Kind::ScaledSeconds:
      // The slack absorbs rounding: with until at 0.5, a clock of 0.4999995 already counts as due.
      return frame > w.frame && m_engine.GetTime() + kTimeSlack >= w.until;
    case RoutineWait::Kind::UnscaledSeconds:
      return frame > w.frame && m_engine.GetUnscaledTime() + kTimeSlack >= w.until;
    case RoutineWait::Kind::Until:
      return frame > w.frame && (!w.predicate || w.predicate());
    // EndOfFrame waits end in RunEndOfFrameStep and Nested ones in Complete, so neither is over
    // here.
    default:
      return false;
  }
}

void RoutineScheduler::RunFrameStep() {
  ++m_depth;
  // Routines started during the step are appended; their waits began this frame, so they
  // are skipped naturally.
  for (size_t i = 0; i < m_routines.size(); ++i) {
    RoutineHandle r = m_routines[i];
    if (r->IsOver() || r->m_running) continue;
    bool over = false;
    try {
      over = WaitOver(*r);
    } catch (...) {
      ReportRoutineError(r->m_ownerRef.lock(), std::current_exception());
      Kill(*r);
      continue;
    }
    if (over) Resume(r);
  }
  --m_depth;
  if (m_depth == 0) Compact();
}

void RoutineScheduler::RunEndOfFrameStep() {
  ++m_depth;
  // If m_nextStamp is 7 here, waits stamped up to 6 may resume; a routine that awaits EndOfFrame
  // again gets 7 or more and stays for the next step.
  const uint64_t limit = m_nextStamp;
  for (size_t i = 0; i < m_routines.size(); ++i) {
    RoutineHandle r = m_routines[i];
    if (r->IsOver() || r->m_running) continue;
    if (r->m_wait.kind == RoutineWait::Kind::EndOfFrame && r->m_wait.stamp < limit) Resume(r);
  }
  --m_depth;
  if (m_depth == 0) Compact();
}

void RoutineScheduler::Compact() {
  m_routines.erase(
      std::remove_if(m_routines.begin(), m_routines.end(),
                     [](const RoutineHandle& r) { return r->IsOver() && !r->m_running; }),
      m_routines.end());
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(m_routines.begin(), m_routines.end(),
                                           [](const RoutineHandle& r) { return !r->IsOver(); }));
}

}  // namespace host
