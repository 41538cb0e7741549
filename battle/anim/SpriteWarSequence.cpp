// Walking clip of a war-map unit, chosen among nine directions (mirrored for the other half)
// from the heading of the unit's grandparent.
#include "battle/anim/SpriteWarSequence.h"

#include <cmath>

#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

// Picks a walking clip from the compass heading of the object two levels up. Start fills the
// key-to-frames dictionary and caches the renderer and player; each Update then asks
// GetNowEnumFlyByTran for a key and restarts the player only when that key changes. The 01 lists
// fill the main and diagonal directions, the 02 lists the steps between them.
void SpriteWarSequence::DoStart() {
  MainSpriteDic["up"] = Move_n01;
  MainSpriteDic["up1"] = Move_nw02;
  MainSpriteDic["up2"] = Move_nw01;
  MainSpriteDic["up3"] = Move_w02;
  MainSpriteDic["left"] = Move_w01;
  MainSpriteDic["down3"] = Move_sw02;
  MainSpriteDic["down2"] = Move_sw01;
  MainSpriteDic["down1"] = Move_s02;
  MainSpriteDic["down"] = Move_s01;
}

void SpriteWarSequence::Start() {
  DoStart();
  sSpriteRenderer = GetComponent<host::SpriteRenderer>();
  mHostUISpriteAnimation = GetComponent<HostUISpriteAnimation>();
  if (mHostUISpriteAnimation) {
    // FPS is handed over once here, so a later change to it does not reach the player.
    mHostUISpriteAnimation->FPS = FPS;
    mHostUISpriteAnimation->Loop = true;
  }
}

void SpriteWarSequence::Update() {
  auto* tr = TransformPtr();
  if (!tr || !tr->ParentPtr() || !tr->ParentPtr()->ParentPtr()) return;
  std::string key = GetNowEnumFlyByTran();
  // The mirror flag is already set by now, so a turn from 100 to 280 degrees keeps the key "left"
  // yet still flips the sprite.
  if (key == nowact) return;
  nowact = key;
  if (host::Object::IsNull(mHostUISpriteAnimation)) return;
  mHostUISpriteAnimation->SpriteFrames = MainSpriteDic[key];
  mHostUISpriteAnimation->Play();
}

std::string SpriteWarSequence::GetNowEnumFlyByTran() {
  auto* tr = TransformPtr();
  auto* grand = tr && tr->ParentPtr() ? tr->ParentPtr()->ParentPtr() : nullptr;
  float a = grand ? grand->GetLocalEulerAngles().y : 0;
  // Adding ten full turns lifts negative angles before the remainder: -90 becomes 3510, then 270,
  // which is sector 12, "left" mirrored.
  a = std::fmod(a <= 360 ? a + 3600 : a, 360.0f);
  // Sixteen sectors of 22.5 degrees; the second half mirrors the first.
  static const char* const kKeys[] = {"up",    "up1",   "up2",  "up3",   "left",  "down3",
                                      "down2", "down1", "down", "down1", "down2", "down3",
                                      "left",  "up3",   "up2",  "up1"};
  std::string key = "up";
  bool flip = false;
  if (a >= 0 && a < 360) {
    int sector = static_cast<int>(a / 22.5f);
    if (sector > 15) sector = 15;
    key = kKeys[sector];
    // Sector 8 is "down" and stays unmirrored; sectors 9 to 15 reuse the keys of sectors 7 to 1.
    flip = sector >= 9;
  }
  if (!host::Object::IsNull(sSpriteRenderer)) sSpriteRenderer->flipX = flip;
  return key;
}

void SpriteWarSequence::DeclareFields(host::FieldBuilder<SpriteWarSequence>& f) {
  f.Field("FPS", &SpriteWarSequence::FPS)
      .Field("Move_n01", &SpriteWarSequence::Move_n01)
      .Field("Move_nw01", &SpriteWarSequence::Move_nw01)
      .Field("Move_nw02", &SpriteWarSequence::Move_nw02)
      .Field("Move_s01", &SpriteWarSequence::Move_s01)
      .Field("Move_s02", &SpriteWarSequence::Move_s02)
      .Field("Move_sw01", &SpriteWarSequence::Move_sw01)
      .Field("Move_sw02", &SpriteWarSequence::Move_sw02)
      .Field("Move_w01", &SpriteWarSequence::Move_w01)
      .Field("Move_w02", &SpriteWarSequence::Move_w02);
}
