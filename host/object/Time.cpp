// Static time facade over the current engine.
#include "host/object/Time.h"

#include "host/object/Engine.h"

namespace host {

// Forwards each call to whichever engine is current at that moment and keeps no state of its own.
// Without an engine, readers return fixed defaults, so callers need no check.
float Time::DeltaTime() {
  Engine* e = Engine::Current();
  return e ? e->GetDeltaTime() : 0.0f;
}
float Time::UnscaledDeltaTime() {
  Engine* e = Engine::Current();
  return e ? e->GetUnscaledDeltaTime() : 0.0f;
}
float Time::FixedDeltaTime() {
  Engine* e = Engine::Current();
  // The default of 0.02 seconds amounts to 50 fixed steps per second.
  return e ? e->GetFixedDeltaTime() : 0.02f;
}
void Time::SetFixedDeltaTime(float seconds) {
  // Without an engine the value is dropped, not kept for a later one.
  if (Engine* e = Engine::Current()) e->SetFixedDeltaTime(seconds);
}
float Time::TimeScale() {
  Engine* e = Engine::Current();
  // Defaults to 1, not 0, so that multiplying by it leaves durations unchanged.
  return e ? e->GetTimeScale() : 1.0f;
}
void Time::SetTimeScale(float scale) {
  if (Engine* e = Engine::Current()) e->SetTimeScale(scale);
}
double Time::ScaledTime() {
  Engine* e = Engine::Current();
  return e ? e->GetTime() : 0.0;
}
double Time::UnscaledTime() {
  Engine* e = Engine::Current();
  return e ? e->GetUnscaledTime() : 0.0;
}
double Time::FixedTime() {
  Engine* e = Engine::Current();
  return e ? e->GetFixedTime() : 0.0;
}
int64_t Time::FrameCount() {
  Engine* e = Engine::Current();
  return e ? e->GetFrameCount() : 0;
}
double Time::RealtimeSinceStartup() {
  Engine* e = Engine::Current();
  return e ? e->GetRealtimeSinceStartup() : 0.0;
}
bool Time::InFixedTimeStep() {
  Engine* e = Engine::Current();
  return e && e->InFixedTimeStep();
}

}  // namespace host
