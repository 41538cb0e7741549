// The stepping core the frame players share, whatever renderer shows their frames.
#pragma once

#include <cstdint>

// Time builds up until one period of the rate has passed, then the frame moves one step in the
// clip's direction and the surplus time is dropped. What happens past either end is each
// player's own (ping-pong, loop, pause, stop), as is the showing of the frame.
class SpriteClip {
 public:
  enum class Landing {
    Waiting,      // the period has not passed; the frame did not move
    OnFrame,      // the frame moved onto one of the clip
    BeforeFirst,  // the frame moved back past the first one
    PastLast,     // the frame moved on past the last one
  };

  // One step of dt seconds over a clip of count frames; the players keep frame and delta as
  // their own script-visible fields, so the step works on them in place.
  static Landing Advance(int32_t& frame, float& delta, float dt, float fps, bool forward,
                         int32_t count);
};
