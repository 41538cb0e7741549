// Frame-by-frame sprite clip on a UI image, with ping-pong, restart and an interspersed clip.
#include "battle/anim/HostUIImageAnimation.h"

#include "battle/anim/SpriteClip.h"
#include "host/content/Assets.h"
#include "host/object/RectTransform.h"
#include "host/object/Time.h"
#include "host/object/TypeRegistry.h"

// Steps through a list of sprites and writes the current one to a UI image. Update passes the
// frame time to Step, which asks SpriteClip::Advance where the clip has landed and then shows a
// frame, turns round, wraps or ends the pass. The control methods change the playing flag,
// direction and frame index that Step reads. Awake looks for an image on the same object only if
// none was assigned.
void HostUIImageAnimation::Awake() {
  if (!ImageSource) ImageSource = GetComponent<host::Image>();
}

void HostUIImageAnimation::Start() {
  if (AutoPlay) {
    IsPlaying = true;
    Foward = true;
  }
}

void HostUIImageAnimation::Update() {
  Step(host::Time::DeltaTime());
}

int32_t HostUIImageAnimation::FrameCount() const {
  if (useInterspersedNum && !SpriteFrames1.empty())
    return static_cast<int32_t>(SpriteFrames1.size());
  return static_cast<int32_t>(SpriteFrames.size());
}

void HostUIImageAnimation::Play() {
  IsPlaying = true;
  Foward = true;
}

// With no main frames the index becomes -1, which SetSprite ignores.
void HostUIImageAnimation::PlayReverse() {
  IsPlaying = true;
  mCurFrame = static_cast<int32_t>(SpriteFrames.size()) - 1;
  SetSprite(mCurFrame);
  Foward = false;
}

// Does not jump to the first frame: the current pass plays on, and EndPass then uses the flag up
// to start one more.
void HostUIImageAnimation::restart() {
  Isrestart = true;
  IsPlaying = true;
  Foward = true;
}

void HostUIImageAnimation::Stop() {
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = false;
}

void HostUIImageAnimation::Rewind() {
  mCurFrame = 0;
  SetSprite(0);
  IsPlaying = true;
  Foward = true;
}

void HostUIImageAnimation::SetSprite(int32_t index) {
  if (host::Object::IsNull(ImageSource) || index < 0) return;
  const size_t i = static_cast<size_t>(index);
  // An index past the end of the alternate clip falls through to the main clip.
  if (useInterspersedNum && !SpriteFrames1.empty() && i < SpriteFrames1.size())
    ImageSource->sprite = SpriteFrames1[i];
  else if (i < SpriteFrames.size())
    ImageSource->sprite = SpriteFrames[i];
  if (!IsSetNativeSize) return;
  // The native size of a sprite is the size of its texture.
  auto sprite = std::dynamic_pointer_cast<host::Sprite>(ImageSource->sprite);
  auto rect = ImageSource->GetComponent<host::RectTransform>();
  if (sprite && sprite->GetTexture() && rect)
    rect->SetSizeDelta({static_cast<float>(sprite->GetTexture()->GetWidth()),
                        static_cast<float>(sprite->GetTexture()->GetHeight())});
}

// With InterspersedNum 2 and the counter at 0, the first wrap loads 2, the second leaves 1, and
// the third reaches 0 and selects the alternate clip. The wrap after that loads 2 again and
// returns to the main clip.
void HostUIImageAnimation::CountInterspersed() {
  if (InterspersedNum < 1) return;
  if (nowInterspersedNum - 1 < 0) {
    nowInterspersedNum = InterspersedNum;
    useInterspersedNum = false;
  } else if (--nowInterspersedNum == 0) {
    useInterspersedNum = true;
  }
}

void HostUIImageAnimation::EndPass() {
  if (Isrestart) {
    Isrestart = false;
    mCurFrame = 0;
    SetSprite(0);
  } else {
    // No sprite is set here, so the image keeps the last one shown.
    IsPlaying = false;
  }
}

void HostUIImageAnimation::Step(float dt) {
  if (!IsPlaying || FrameCount() == 0) return;
  const int32_t count = FrameCount();
  switch (SpriteClip::Advance(mCurFrame, mDelta, dt, FPS, Foward, count)) {
    case SpriteClip::Landing::Waiting:
      return;
    case SpriteClip::Landing::OnFrame:
      SetSprite(mCurFrame);
      return;
    case SpriteClip::Landing::BeforeFirst:
      if (PingPong) {
        Foward = true;
        mCurFrame = 0;
        SetSprite(0);
      } else if (Loop) {
        mCurFrame = count - 1;
        SetSprite(mCurFrame);
      } else {
        EndPass();
      }
      return;
    case SpriteClip::Landing::PastLast:
      // PingPong is tested before Loop at both ends, so it wins when both are set.
      if (PingPong) {
        Foward = false;
        mCurFrame = count - 1;
        SetSprite(mCurFrame);
      } else if (Loop) {
        mCurFrame = 0;
        // Must precede SetSprite, so that the first frame already comes from the clip chosen for
        // the new pass.
        CountInterspersed();
        SetSprite(0);
      } else {
        EndPass();
      }
      return;
  }
}

void HostUIImageAnimation::DeclareFields(host::FieldBuilder<HostUIImageAnimation>& f) {
  f.Field("ImageSource", &HostUIImageAnimation::ImageSource)
      .Field("FPS", &HostUIImageAnimation::FPS)
      .Field("SpriteFrames", &HostUIImageAnimation::SpriteFrames)
      .Field("SpriteFrames1", &HostUIImageAnimation::SpriteFrames1)
      .Field("AutoPlay", &HostUIImageAnimation::AutoPlay)
      .Field("PingPong", &HostUIImageAnimation::PingPong)
      .Field("Loop", &HostUIImageAnimation::Loop)
      .Field("IsSetNativeSize", &HostUIImageAnimation::IsSetNativeSize)
      .Field("InterspersedNum", &HostUIImageAnimation::InterspersedNum);
}
