// Routine frames and the scheduler that resumes them.
#include "host/object/Routine.h"

#include <algorithm>

#include "host/object/Engine.h"
#include "host/object/RoutineScheduler.h"
#include "host/object/ScriptComponent.h"

namespace host {

// Turns each co_await into a RoutineWait stored on the suspending routine's RoutineState. A
// Routine owns its coroutine frame until Release hands it to the scheduler, which links the
// promise to that state. Most waits fill in a RoutineWait and pass it through RoutineSuspend::Set
// to SetWait, to be tested in later steps. Awaiting another Routine launches it at once and parks
// the parent only if the child has to wait.
Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (m_handle) m_handle.destroy();
    // Emptying the source keeps its destructor from destroying the same frame again.
    m_handle = std::exchange(o.m_handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (m_handle) m_handle.destroy();
}

bool Routine::NestedAwaiter::await_suspend(Handle parent) {
  RoutineState* p = parent.promise().state;
  RoutineScheduler* s = p ? p->m_scheduler : nullptr;
  // Without a scheduler the child's body never runs, and returning false lets the parent continue
  // at once.
  if (!s) {
    child.destroy();
    child = {};
    return false;
  }
  childState = s->Launch(p->m_owner, p->m_ownerRef, std::exchange(child, {}), true);
  if (!childState || childState->IsOver()) return false;  // finished without waiting
  // Complete wakes the parent through this link; a child that finished inside Launch never gets
  // it.
  childState->m_waiter = p->m_self;
  RoutineWait w;
  w.kind = RoutineWait::Kind::Nested;
  w.child = childState;
  s->SetWait(*p, std::move(w));
  return true;
}

void Routine::NestedAwaiter::await_resume() {
  if (childState && childState->m_error)
    std::rethrow_exception(std::exchange(childState->m_error, nullptr));
}

void RoutineSuspend::Set(Routine::Handle h, RoutineWait wait) {
  RoutineState* r = h.promise().state;
  if (r && r->m_scheduler) r->m_scheduler->SetWait(*r, std::move(wait));
}

Engine* RoutineSuspend::EngineOf(Routine::Handle h) {
  RoutineState* r = h.promise().state;
  return r && r->m_scheduler ? &r->m_scheduler->m_engine : nullptr;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineWait w;
  w.kind = RoutineWait::Kind::NextFrame;
  RoutineSuspend::Set(h, std::move(w));
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  RoutineWait w;
  w.kind = RoutineWait::Kind::EndOfFrame;
  RoutineSuspend::Set(h, std::move(w));
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineWait w;
  w.kind = RoutineWait::Kind::ScaledSeconds;
  Engine* e = RoutineSuspend::EngineOf(h);
  // An absolute due time: at clock 12.0, waiting 0.5 seconds gives 12.5.
  w.until = (e ? e->GetTime() : 0) + seconds;
  RoutineSuspend::Set(h, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  RoutineWait w;
  w.kind = RoutineWait::Kind::UnscaledSeconds;
  Engine* e = RoutineSuspend::EngineOf(h);
  w.until = (e ? e->GetUnscaledTime() : 0) + seconds;
  RoutineSuspend::Set(h, std::move(w));
}

void WaitUntil::Awaiter::await_suspend(Routine::Handle h) const {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  w.predicate = wait->predicate;
  RoutineSuspend::Set(h, std::move(w));
}

void WaitForRoutine::Awaiter::await_suspend(Routine::Handle h) const {
  RoutineWait w;
  w.kind = RoutineWait::Kind::Until;
  // The captured handle keeps the state alive; await_ready has already let a null routine through.
  w.predicate = [r = wait->routine] { return r->IsOver(); };
  RoutineSuspend::Set(h, std::move(w));
}

}  // namespace host
