// Walking clip of a war-map unit, chosen among nine directions (mirrored for the other half)
// from the heading of the unit's grandparent.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/anim/HostUISpriteAnimation.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Renderer.h"

class SpriteWarSequence : public host::ScriptComponent {
  HOST_CLASS(SpriteWarSequence, host::ScriptComponent, "SpriteWarSequence")

 public:
  using SpriteList = HostUISpriteAnimation::SpriteList;

  float FPS = 13;
  std::shared_ptr<HostUISpriteAnimation> mHostUISpriteAnimation;
  std::shared_ptr<host::SpriteRenderer> sSpriteRenderer;
  std::string nowact;
  SpriteList Move_n01, Move_nw01, Move_nw02, Move_s01, Move_s02, Move_sw01, Move_sw02, Move_w01,
      Move_w02;
  std::map<std::string, SpriteList> MainSpriteDic;

  void DoStart();
  // The clip key for the grandparent's heading; also sets the renderer's mirror flag.
  std::string GetNowEnumFlyByTran();

  static void DeclareFields(host::FieldBuilder<SpriteWarSequence>& f);

 protected:
  void Start() override;
  void Update() override;
};
