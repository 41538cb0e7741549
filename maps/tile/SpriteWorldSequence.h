// Animates the 2D sprite of a world map army or monster: one of ten frame sequences by facing
// and movement, mirrored for the eastern facings.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/object/ScriptComponent.h"
#include "host/render/Renderer.h"
#include "util/SpriteSequencePlayer.h"

class MonsterLookTo;
class WorldMapNPC;

class SpriteWorldSequence : public host::ScriptComponent {
  HOST_CLASS(SpriteWorldSequence, host::ScriptComponent, "SpriteWorldSequence")

 public:
  using SpriteList = SpriteSequencePlayer::SpriteList;
  struct flyType {
    static inline const std::string n = "n", nw = "nw", w = "w", sw = "sw", s = "s";
  };

  float FPS = 13;
  SpriteSequencePlayer* mHostUISpriteAnimation = nullptr;
  std::shared_ptr<host::SpriteRenderer> sSpriteRenderer;
  std::string nowact;
  int32_t isMove = 0;
  bool LockisMove = false;
  SpriteList Idle_n, Idle_nw, Idle_s, Idle_sw, Idle_w;
  SpriteList Move_n, Move_nw, Move_s, Move_sw, Move_w;
  std::map<std::string, SpriteList> MainSpriteDic;
  bool hasreq = false;
  std::shared_ptr<WorldMapNPC> sWorldMapNPC;
  std::shared_ptr<MonsterLookTo> sMonsterLookTo;

  void DoStart();
  void DoPlay();
  // The direction of the grandparent's yaw; sets the renderer's flip.
  std::string GetNowEnumFlyByTran();
  // The direction of a yaw in degrees and whether it is mirrored.
  static const std::string& DirectionOf(float yaw, bool& flip);

  static void DeclareFields(host::FieldBuilder<SpriteWorldSequence>& f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void PlaySequence(const std::string& key);
  std::shared_ptr<SpriteSequencePlayer> m_player;  // the player reached through the finder
};
