// Static view of the running engine's clock, as game code reads it; defaults without one.
#pragma once

#include <cstdint>

namespace host {

struct Time {
  // Scaled seconds of the current frame (the fixed step inside FixedUpdate).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float TimeScale();
  static void SetTimeScale(float scale);
  // Scaled seconds since start-up, as of this frame's start.
  static double ScaledTime();
  static double UnscaledTime();
  static double FixedTime();
  static int64_t FrameCount();
  // Real seconds since the engine started, read from its clock now.
  static double RealtimeSinceStartup();
  static bool InFixedTimeStep();
};

}  // namespace host
