// A battle unit's named clips, started on request with an end callback, and the unit's death;
// the scene-wide pump of deferred clip requests.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/anim/HostUISpriteAnimation.h"
#include "host/object/ScriptComponent.h"

class SpriteSequence : public host::ScriptComponent {
  HOST_CLASS(SpriteSequence, host::ScriptComponent, "SpriteSequence")

 public:
  using SpriteList = HostUISpriteAnimation::SpriteList;
  using Callback = std::function<void()>;

  float FPS = 0;
  std::shared_ptr<HostUISpriteAnimation> mHostUISpriteAnimation;
  SpriteList Attack01, Attack02, Attack03, Attack04, Attack05, Attack06, Attack07, Attack08;
  int32_t Attack01rate = 0, Attack02rate = 0, Attack03rate = 0, Attack04rate = 0, Attack05rate = 0,
          Attack06rate = 0, Attack07rate = 0, Attack08rate = 0;
  SpriteList Die;
  int32_t Dierate = 0;
  // Only the last sprite of Die2 is shown; Die2move is how far it shifts back after landing.
  SpriteList Die2;
  float Die2move = 0;
  int32_t Die2rate = 0;
  SpriteList Hit;
  int32_t Hitrate = 0;
  SpriteList Idle;
  int32_t Idlerate = 0;
  SpriteList SpeIdle;
  int32_t SpeIdlerate = 0;
  SpriteList Run;
  int32_t Runrate = 0;
  SpriteList Run2;
  int32_t Run2rate = 0;
  bool IsMove = false;
  std::map<std::string, SpriteList> MainSpriteDic;
  std::map<std::string, int32_t> MainRateDic;
  Callback mCallBack;
  std::string T_ActName = "Idle";
  bool T_ActLoop = true;
  bool Do = false;
  std::string LastActname;
  bool IsDie = false;

  // The fifteen clip names, in declaration order.
  static const std::vector<std::string>& ClipNames();

  void Play(const std::string& actname, bool loop, Callback callback);
  void PlayEnd();
  float Getduration(const std::string& actname);
  void InitData(const std::shared_ptr<SpriteSequence>& other);
  void DoUpdate();

  static void DeclareFields(host::FieldBuilder<SpriteSequence>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct Clip {
    SpriteList SpriteSequence::*list;
    int32_t SpriteSequence::*rate;
  };
  static const std::vector<std::pair<std::string, Clip>>& Clips();

  HostUISpriteAnimation* Player();
  // Puts up a clip of one sprite (none when the list is empty) that plays once.
  void ShowLastOf(const SpriteList& list);
  void FlyOff(Callback callback);
  host::Routine DeathEnding(bool shiftBack, Callback callback);
};

// Starts the deferred clip requests of every registered set once per frame.
class SpriteSequenceMain : public host::ScriptComponent {
  HOST_CLASS(SpriteSequenceMain, host::ScriptComponent, "SpriteSequenceMain")

 public:
  static inline std::vector<std::weak_ptr<SpriteSequence>> spr;
  static void AddList(const std::shared_ptr<SpriteSequence>& set);

 protected:
  void Update() override;
};
