// What a frame sequence driver needs of the frame player on its object, so the map scenes need
// not know the battle's player.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "host/object/GameObject.h"

class SpriteSequencePlayer {
 public:
  using SpriteList = std::vector<std::shared_ptr<host::Object>>;
  virtual ~SpriteSequencePlayer() = default;
  virtual void SetFrameRate(float fps) = 0;
  virtual void SetLooping(bool loop) = 0;
  virtual void SetFrames(const SpriteList& frames) = 0;
  // Starts the frames; a looping sequence starts at a random frame.
  virtual void PlayFrames() = 0;

  // The frame player on an object, as the layer that owns the player provides it; null when
  // the object has none.
  using FinderFn = std::function<std::shared_ptr<SpriteSequencePlayer>(host::GameObject&)>;
  static FinderFn& Finder() {
    static FinderFn find;
    return find;
  }
};
