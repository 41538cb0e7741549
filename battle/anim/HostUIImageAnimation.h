// Frame-by-frame sprite clip on a UI image, with ping-pong, restart and an interspersed clip.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/object/ScriptComponent.h"
#include "host/ui/Graphic.h"

class HostUIImageAnimation : public host::ScriptComponent {
  HOST_CLASS(HostUIImageAnimation, host::ScriptComponent, "HostUIImageAnimation")

 public:
  using SpriteList = std::vector<std::shared_ptr<host::Object>>;

  std::shared_ptr<host::Image> ImageSource;
  int32_t mCurFrame = 0;
  float mDelta = 0;
  bool Isrestart = false;
  float FPS = 5;
  SpriteList SpriteFrames;
  // The alternate clip of the interspersed passes.
  SpriteList SpriteFrames1;
  bool IsPlaying = false;
  bool Foward = true;
  bool AutoPlay = false;
  bool PingPong = false;
  bool Loop = false;
  bool IsSetNativeSize = false;
  // Main passes between two alternate passes; 0 or less switches the alternate clip off.
  int32_t InterspersedNum = 0;
  int32_t nowInterspersedNum = 0;
  bool useInterspersedNum = false;

  int32_t FrameCount() const;

  void Play();
  void PlayReverse();
  void restart();
  void Pause() { IsPlaying = false; }
  void Resume() { IsPlaying = true; }
  void Stop();
  void Rewind();
  void SetSprite(int32_t index);

  // One frame's step with dt seconds of scaled time; Update runs it with the frame time.
  void Step(float dt);

  static void DeclareFields(host::FieldBuilder<HostUIImageAnimation>& f);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void CountInterspersed();
  void EndPass();
};
