// Frame-by-frame sprite clip on a sprite renderer, advanced on scaled frame time.
#include "battle/anim/HostUISpriteAnimation.h"

#include "battle/anim/SpriteClip.h"
#include "battle/anim/SpriteSequence.h"
#include "host/math/Random.h"
#include "host/object/Time.h"
#include "host/object/TypeRegistry.h"

void HostUISpriteAnimation::Awake() {
  if (!ImageSource) ImageSource = GetComponent<host::SpriteRenderer>();
}

void HostUISpriteAnimation::Start() {
  if (AutoPlay)
    Play();
  else if (Loop)
    PickLoopStart();
}

void HostUISpriteAnimation::Update() {
  Step(host::Time::DeltaTime());
}

void HostUISpriteAnimation::PickLoopStart() {
  // Looping clips start anywhere but on the last frame, so a crowd does not march in step.
  mCurFrame = host::Random::Shared().Range(0, FrameCount() - 1);
}

void HostUISpriteAnimation::Play() {
  IsPlaying = true;
  if (Loop) PickLoopStart();
  Foward = true;
}

void HostUISpriteAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void HostUISpriteAnimation::Stop() {
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = false;
}

void HostUISpriteAnimation::Rewind() {
  mCurFrame = 0;
  SetSprite(0);
  Play();
}

void HostUISpriteAnimation::SetSprite(int32_t index) {
  if (SpriteFrames.empty() || index < 0 || index >= FrameCount()) return;
  if (!host::Object::IsNull(ImageSource)) ImageSource->sprite = SpriteFrames[index];
}

void HostUISpriteAnimation::Step(float dt) {
  const int32_t count = FrameCount();
  if (!IsPlaying || count == 0) return;
  if (LoopInterval >= 1 && mLoopInterval > 0) {
    mLoopInterval -= dt;
    return;
  }
  const auto landing = SpriteClip::Advance(mCurFrame, mDelta, dt, FPS, Foward, count);
  if (landing == SpriteClip::Landing::Waiting) return;
  if (landing == SpriteClip::Landing::OnFrame) {
    SetSprite(mCurFrame);
    return;
  }
  if (Loop) {
    mCurFrame = landing == SpriteClip::Landing::PastLast ? 0 : count - 1;
    if (LoopInterval >= 1) {
      // The last frame of the pass stays up during the pause.
      mLoopInterval = static_cast<float>(LoopInterval);
      return;
    }
    SetSprite(mCurFrame);
    return;
  }
  IsPlaying = false;
  if (auto sequence = GetComponent<SpriteSequence>()) sequence->PlayEnd();
}

void HostUISpriteAnimation::DeclareFields(host::FieldBuilder<HostUISpriteAnimation>& f) {
  f.Field("ImageSource", &HostUISpriteAnimation::ImageSource)
      .Field("FPS", &HostUISpriteAnimation::FPS)
      .Field("SpriteFrames", &HostUISpriteAnimation::SpriteFrames)
      .Field("AutoPlay", &HostUISpriteAnimation::AutoPlay)
      .Field("Loop", &HostUISpriteAnimation::Loop)
      .Field("LoopInterval", &HostUISpriteAnimation::LoopInterval);
}
