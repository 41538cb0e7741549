// Frame-by-frame sprite clip on a sprite renderer, advanced on scaled frame time.
#include "battle/anim/HostUISpriteAnimation.h"

#include "battle/anim/SpriteClip.h"
#include "battle/anim/SpriteSequence.h"
#include "host/math/Random.h"
#include "host/object/Time.h"
#include "host/object/TypeRegistry.h"
#include "util/SpriteSequencePlayer.h"

namespace {

// The world map's sequence driver steers the clip through this.
class PlayerOfSequences final : public SpriteSequencePlayer {
 public:
  // The adapter holds the component weakly, so a driver that outlives it does not keep it alive;
  // the calls then find nothing to lock and do nothing.
  explicit PlayerOfSequences(std::weak_ptr<HostUISpriteAnimation> p) : m_player(std::move(p)) {}
  void SetFrameRate(float fps) override {
    if (auto p = m_player.lock()) p->FPS = fps;
  }
  void SetLooping(bool loop) override {
    if (auto p = m_player.lock()) p->Loop = loop;
  }
  void SetFrames(const SpriteList& frames) override {
    auto p = m_player.lock();
    if (!p) return;
    p->SpriteFrames = frames;
    // A frame index past the end of the new list goes back to 0, say frame 7 on a list of 5. A
    // lower index is kept, so a running clip goes on from where it is.
    if (p->mCurFrame >= p->FrameCount()) p->mCurFrame = 0;
  }
  void PlayFrames() override {
    if (auto p = m_player.lock()) p->Play();
  }

 private:
  std::weak_ptr<HostUISpriteAnimation> m_player;
};

// The constant exists for its initialiser, which installs the finder during static initialisation.
// The finder returns null for an object without this component.
const bool kFinderInstalled = [] {
  SpriteSequencePlayer::Finder() =
      [](host::GameObject& go) -> std::shared_ptr<SpriteSequencePlayer> {
    auto player = go.GetComponent<HostUISpriteAnimation>();
    if (!player) return nullptr;
    return std::make_shared<PlayerOfSequences>(player);
  };
  return true;
}();

}  // namespace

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
  // Without Loop the clip goes on from mCurFrame; Rewind is the call that takes it back to 0
  // first.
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
  // With Loop set, Play picks a new start frame, so sprite 0 is up only until the first step
  // lands.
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
  // At FPS 5 the period is 0.2 s: with dt 0.06 the fourth call reaches 0.24, moves one frame and
  // sets mDelta to 0. Past either end mCurFrame is left at -1 or count, which the loop branch
  // turns into a valid index.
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
  // Cleared before PlayEnd, which may start the next clip through Rewind and so set IsPlaying
  // again; clearing it afterwards would stop that clip.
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
