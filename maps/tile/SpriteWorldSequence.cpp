// Facing and movement of world map unit sprites.
#include "maps/tile/SpriteWorldSequence.h"

#include <cmath>

#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "maps/tile/TargetPoint.h"
#include "maps/world/WorldMapNPC.h"

// Chooses a unit sprite's frame sequence from its movement and the yaw of the transform two levels
// up. Awake fills MainSpriteDic and finds a player, so it must run before anything is played.
// Update then builds a key from the movement digit and the direction, such as "1sw", and hands
// frames to the player only when the key differs from nowact. Mirroring is set on the renderer
// separately and is not part of the key.
void SpriteWorldSequence::DeclareFields(host::FieldBuilder<SpriteWorldSequence>& f) {
  f.Field("FPS", &SpriteWorldSequence::FPS).Field("LockisMove", &SpriteWorldSequence::LockisMove);
  f.Field("Idle_n", &SpriteWorldSequence::Idle_n).Field("Idle_nw", &SpriteWorldSequence::Idle_nw);
  f.Field("Idle_s", &SpriteWorldSequence::Idle_s).Field("Idle_sw", &SpriteWorldSequence::Idle_sw);
  f.Field("Idle_w", &SpriteWorldSequence::Idle_w).Field("Move_n", &SpriteWorldSequence::Move_n);
  f.Field("Move_nw", &SpriteWorldSequence::Move_nw).Field("Move_s", &SpriteWorldSequence::Move_s);
  f.Field("Move_sw", &SpriteWorldSequence::Move_sw).Field("Move_w", &SpriteWorldSequence::Move_w);
}

void SpriteWorldSequence::DoStart() {
  MainSpriteDic = {{"0n", Idle_n},   {"0nw", Idle_nw}, {"0s", Idle_s},   {"0sw", Idle_sw},
                   {"0w", Idle_w},   {"1n", Move_n},   {"1nw", Move_nw}, {"1s", Move_s},
                   {"1sw", Move_sw}, {"1w", Move_w}};
}

void SpriteWorldSequence::Awake() {
  DoStart();
  sSpriteRenderer = GetComponent<host::SpriteRenderer>();
  // The loop runs to the end, so the last matching component is the one used.
  if (auto go = GetGameObject())
    for (auto& c : go->GetAllComponents())
      if (auto* p = dynamic_cast<SpriteSequencePlayer*>(c.get())) mHostUISpriteAnimation = p;
  if (!mHostUISpriteAnimation) {
    auto go = GetGameObject();
    // m_player keeps the found player alive, since mHostUISpriteAnimation is only a raw pointer.
    if (go && SpriteSequencePlayer::Finder()) m_player = SpriteSequencePlayer::Finder()(*go);
    mHostUISpriteAnimation = m_player.get();
  }
  if (mHostUISpriteAnimation) {
    // FPS is passed on only here, so a later change to it does not reach the player.
    mHostUISpriteAnimation->SetFrameRate(FPS);
    mHostUISpriteAnimation->SetLooping(true);
  }
}

const std::string& SpriteWorldSequence::DirectionOf(float yaw, bool& flip) {
  flip = false;
  // A positive remainder for every yaw, so turns far below -3600 land in range too.
  double a = std::fmod(static_cast<double>(yaw), 360.0);
  // fmod keeps the sign, so -90 becomes 270, which is w mirrored.
  if (a < 0) a += 360;
  // Angles just short of a full turn go negative to meet the first range: 350 becomes -10, which
  // is n.
  if (a > 348.75) a -= 360;
  struct Range {
    double lo, hi;
    const std::string* dir;
    bool flip;
  } static const kRanges[] = {
      {-11.25, 11.25, &flyType::n, false},  {11.25, 56.25, &flyType::nw, false},
      {56.25, 101.25, &flyType::w, false},  {101.25, 146.25, &flyType::sw, false},
      {146.25, 191.25, &flyType::s, false}, {191.25, 236.25, &flyType::sw, true},
      {236.25, 281.25, &flyType::w, true},  {281.25, 326.25, &flyType::nw, true},
      {326.25, 348.75, &flyType::n, false},
  };
  // Neighbouring ranges share their borders and the first match wins, so 11.25 is n and 56.25 is
  // nw.
  for (auto& r : kRanges)
    if (a >= r.lo && a <= r.hi) {
      flip = r.flip;
      return *r.dir;
    }
  // The ranges cover every finite yaw, so only a NaN or infinite one gets here.
  host::Log::Error("ou Error = " + std::to_string(yaw));
  return flyType::n;
}

std::string SpriteWorldSequence::GetNowEnumFlyByTran() {
  host::Transform* parent = TransformPtr()->ParentPtr();
  host::Transform* grand = parent ? parent->ParentPtr() : nullptr;
  float yaw = grand ? grand->GetLocalEulerAngles().y : 0;
  bool flip = false;
  const std::string& dir = DirectionOf(yaw, flip);
  // The flip is set on every call because yaws 30 and 300 both give nw: Update sees the same key
  // and returns, yet the mirroring has to change.
  if (sSpriteRenderer) sSpriteRenderer->flipX = flip;
  return dir;
}

void SpriteWorldSequence::PlaySequence(const std::string& key) {
  if (!mHostUISpriteAnimation) return;
  // Indexing adds an empty list for a key that DoStart has not filled in.
  mHostUISpriteAnimation->SetFrames(MainSpriteDic[key]);
  mHostUISpriteAnimation->PlayFrames();
}

void SpriteWorldSequence::DoPlay() {
  // Restarts the sequence even if the key is unchanged, and leaves nowact alone.
  PlaySequence(std::to_string(isMove) + GetNowEnumFlyByTran());
}

void SpriteWorldSequence::Update() {
  host::Transform* parent = TransformPtr()->ParentPtr();
  host::Transform* grand = parent ? parent->ParentPtr() : nullptr;
  if (!grand) return;
  // The lookup repeats each frame until one of the two components is found.
  if (!hasreq) {
    auto unit = grand->GetGameObject();
    sWorldMapNPC = unit->GetComponent<WorldMapNPC>();
    sMonsterLookTo = unit->GetComponent<MonsterLookTo>();
    if (sWorldMapNPC || sMonsterLookTo) hasreq = true;
  }
  // A WorldMapNPC decides first, then a MonsterLookTo always stands idle; with neither, the unit
  // moves unless LockisMove preserves the isMove already set.
  if (sWorldMapNPC)
    isMove = sWorldMapNPC->isEndSign ? 1 : 0;
  else if (sMonsterLookTo)
    isMove = 0;
  else if (!LockisMove)
    isMove = 1;
  std::string key = std::to_string(isMove) + GetNowEnumFlyByTran();
  // Without this return the sequence would be started again every frame.
  if (key == nowact) return;
  nowact = key;
  PlaySequence(key);
}
