// Frame-by-frame sprite clip on a sprite renderer, advanced on scaled frame time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/object/ScriptComponent.h"
#include "host/render/Renderer.h"

class HostUISpriteAnimation : public host::ScriptComponent {
  HOST_CLASS(HostUISpriteAnimation, host::ScriptComponent, "HostUISpriteAnimation")

 public:
  using SpriteList = std::vector<std::shared_ptr<host::Object>>;

  std::shared_ptr<host::SpriteRenderer> ImageSource;
  int32_t mCurFrame = 0;
  float mDelta = 0;
  float FPS = 5;
  SpriteList SpriteFrames;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;
  // Whole seconds between two passes of a looping clip; below 1 there is no pause.
  int32_t LoopInterval = 0;
  float mLoopInterval = 0;

  int32_t FrameCount() const { return static_cast<int32_t>(SpriteFrames.size()); }

  void Play();
  void PlayReverse();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();
  void SetSprite(int32_t index);

  // One frame's step with dt seconds of scaled time; Update runs it with the frame time.
  void Step(float dt);

  static void DeclareFields(host::FieldBuilder<HostUISpriteAnimation>& f);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void PickLoopStart();
};
