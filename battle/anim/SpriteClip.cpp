// The stepping core the frame players share, whatever renderer shows their frames.
#include "battle/anim/SpriteClip.h"

#include <cmath>

namespace {
// A rate that is not a positive number never reaches its frame period.
bool PeriodPassed(float delta, float fps) {
  if (!(fps > 0) || !std::isfinite(fps)) return false;
  return delta > 1.0f / fps;
}
}  // namespace

SpriteClip::Landing SpriteClip::Advance(int32_t& frame, float& delta, float dt, float fps,
                                        bool forward, int32_t count) {
  delta += dt;
  if (!PeriodPassed(delta, fps)) return Landing::Waiting;
  delta = 0;
  frame += forward ? 1 : -1;
  if (frame < 0) return Landing::BeforeFirst;
  if (frame >= count) return Landing::PastLast;
  return Landing::OnFrame;
}
