// A battle unit's named clips, started on request with an end callback, and the unit's death;
// the scene-wide pump of deferred clip requests.
#include "battle/anim/SpriteSequence.h"

#include <cmath>

#include "battle/anim/ExParabola.h"
#include "battle/scene/BattleSceneSysShared.h"
#include "host/math/Random.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

// Maps clip names to sprite lists and rates, and plays them through the object's frame player.
// Start or InitData fills the dictionaries that Play looks names up in; Start only leaves a
// request, which SpriteSequenceMain starts through DoUpdate. When a clip that does not loop runs
// out, the player calls PlayEnd, which runs the stored callback or falls back to Idle. Death is
// final: IsDie blocks later Play calls, and the endings that report to a callback go through
// DeathEnding. This table also drives ClipNames, InitData and DeclareFields, so a new clip needs
// its entry here.
const std::vector<std::pair<std::string, SpriteSequence::Clip>>& SpriteSequence::Clips() {
  using S = SpriteSequence;
  static const std::vector<std::pair<std::string, Clip>> clips = {
      {"Attack01", {&S::Attack01, &S::Attack01rate}},
      {"Attack02", {&S::Attack02, &S::Attack02rate}},
      {"Attack03", {&S::Attack03, &S::Attack03rate}},
      {"Attack04", {&S::Attack04, &S::Attack04rate}},
      {"Attack05", {&S::Attack05, &S::Attack05rate}},
      {"Attack06", {&S::Attack06, &S::Attack06rate}},
      {"Attack07", {&S::Attack07, &S::Attack07rate}},
      {"Attack08", {&S::Attack08, &S::Attack08rate}},
      {"Die", {&S::Die, &S::Dierate}},
      {"Die2", {&S::Die2, &S::Die2rate}},
      {"Hit", {&S::Hit, &S::Hitrate}},
      {"Idle", {&S::Idle, &S::Idlerate}},
      {"SpeIdle", {&S::SpeIdle, &S::SpeIdlerate}},
      {"Run", {&S::Run, &S::Runrate}},
      {"Run2", {&S::Run2, &S::Run2rate}},
  };
  return clips;
}

const std::vector<std::string>& SpriteSequence::ClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, clip] : Clips()) out.push_back(name);
    return out;
  }();
  return names;
}

void SpriteSequence::Awake() {
  Player();
}

HostUISpriteAnimation* SpriteSequence::Player() {
  // The lookup is repeated whenever the cached player is null or destroyed. Callers get a borrowed
  // pointer and must expect null.
  if (host::Object::IsNull(mHostUISpriteAnimation))
    mHostUISpriteAnimation = GetComponent<HostUISpriteAnimation>();
  return host::Object::IsNull(mHostUISpriteAnimation) ? nullptr : mHostUISpriteAnimation.get();
}

void SpriteSequence::Start() {
  // Play sets IsMove, so a clip started before Start, for example by InitData, is not replaced by
  // this idle request.
  if (!Idle.empty() && !IsMove) {
    if (auto* p = Player()) FPS = p->FPS;
    MainSpriteDic["Idle"] = Idle;
    MainRateDic["Idle"] = Idlerate;
    T_ActLoop = true;
    T_ActName = "Idle";
    Do = true;
    IsMove = true;
  }
  auto self = SharedAs<SpriteSequence>();
  // This tests for a prefix: "Monster_3" matches, "BigMonster_3" does not.
  if (GetName().rfind("Monster_", 0) == 0) {
    // Monsters only ever idle: the player loops on alone and the set steps aside.
    Do = false;
    Play(T_ActName, T_ActLoop, nullptr);
    host::Object::Destroy(self);
  }
  SpriteSequenceMain::AddList(self);
}

void SpriteSequence::Play(const std::string& actname, bool loop, Callback callback) {
  if (IsDie) return;
  if (actname == "Die") {
    IsDie = true;
    // The upper bound is exclusive, so the draw is 0 or 1 and about half of the deaths fly off
    // instead of playing the Die clip.
    if (host::Random::Shared().Range(0, 2) == 1) {
      FlyOff(std::move(callback));
      return;
    }
  }
  auto sprites = MainSpriteDic.find(actname);
  auto rate = MainRateDic.find(actname);
  const bool known = sprites != MainSpriteDic.end() && rate != MainRateDic.end();
  if (IsDie && (!known || sprites->second.empty())) {
    // A death without pictures still has to end, or whoever waits for it waits for ever.
    mCallBack = nullptr;
    StartRoutine(DeathEnding(false, std::move(callback)));
    return;
  }
  if (!known) {
    host::Log::Warning("actname Error = " + actname);
    return;
  }
  IsMove = true;
  FPS = static_cast<float>(rate->second);
  auto* player = Player();
  // Run2 plays half as fast again: a rate of 10 gives the player 15, while this set's FPS stays
  // 10.
  if (player) player->FPS = actname == "Run2" ? FPS * 1.5f : FPS;
  LastActname = actname;
  if (IsDie && callback) {
    // The callback is stored in the set itself, so a strong pointer here would make the set keep
    // itself alive.
    std::weak_ptr<SpriteSequence> weak = SharedAs<SpriteSequence>();
    mCallBack = [weak, callback = std::move(callback)] {
      if (auto self = weak.lock(); self && !host::Object::IsNull(self))
        self->StartRoutine(self->DeathEnding(false, callback));
    };
  } else {
    mCallBack = std::move(callback);
  }
  if (!player) return;
  player->Loop = loop;
  player->SpriteFrames = sprites->second;
  // Rewind comes last because it calls Play on the player, which picks a looping clip's start from
  // Loop and the new frame count.
  player->Rewind();
}

void SpriteSequence::PlayEnd() {
  if (!mCallBack) {
    // After a death IsDie makes this call return at once, so the last picture stays up.
    Play("Idle", true, nullptr);
    return;
  }
  // Taken out first: the callback may start a clip with a callback of its own.
  Callback cb = std::move(mCallBack);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly before
  // the test above can see it again.
  mCallBack = nullptr;
  cb();
}

float SpriteSequence::Getduration(const std::string& actname) {
  auto it = MainSpriteDic.find(actname);
  if (it == MainSpriteDic.end()) {
    host::Log::Error("actname Error = " + actname);
    return 0;
  }
  auto* player = Player();
  // Without a positive rate the clip never ends; a length of 0 keeps callers from waiting.
  if (!player || !(player->FPS > 0) || !std::isfinite(player->FPS)) return 0;
  // The rate is the one the player has now, not the one stored for actname: 12 sprites at FPS 8
  // give 1.5 s. Ask after Play to get the clip's own timing.
  return static_cast<float>(it->second.size()) / player->FPS;
}

void SpriteSequence::InitData(const std::shared_ptr<SpriteSequence>& other) {
  if (host::Object::IsNull(other)) return;
  // Dropping the cached pointer makes Player look up the component on this object again.
  mHostUISpriteAnimation = nullptr;
  if (auto* p = Player()) FPS = p->FPS;
  for (const auto& [name, clip] : Clips()) {
    this->*clip.list = other.get()->*clip.list;
    MainSpriteDic[name] = this->*clip.list;
    MainRateDic[name] = other.get()->*clip.rate;
    this->*clip.rate = other.get()->*clip.rate;
  }
  Die2move = other->Die2move;
  Play("Idle", true, nullptr);
}

void SpriteSequence::DoUpdate() {
  if (!Do) return;
  // The request is cleared before it is played, so each one starts a clip only once.
  Do = false;
  Play(T_ActName, T_ActLoop, nullptr);
}

void SpriteSequence::ShowLastOf(const SpriteList& list) {
  auto* player = Player();
  if (!player) return;
  player->SpriteFrames.clear();
  if (!list.empty()) player->SpriteFrames.push_back(list.back());
  player->Loop = false;
  player->Rewind();
}

void SpriteSequence::FlyOff(Callback callback) {
  ShowLastOf(Die2);
  auto* tr = TransformPtr();
  if (!tr) return;
  const host::Vector3 at = tr->GetPosition();
  // The unit flies away from x = 0: from x = -3 it lands between -5 and -7, from x = 2 between 4
  // and 6.
  const float direction = at.x < 0 ? -1.0f : 1.0f;
  auto go = GetGameObject();
  auto arc = go->AddComponent<ExParabola>();
  auto& rnd = host::Random::Shared();
  arc->Arc = rnd.Range(1.0f, 4.0f);
  arc->Spe = 6;
  auto* parent = tr->ParentPtr();
  // The cast drops the fraction, so a parent turned by 0.4 degrees still counts as unturned, while
  // one turned by 180 does not.
  arc->isSelf = !parent || static_cast<int>(parent->GetLocalEulerAngles().y) == 0;
  arc->isBiu = false;
  std::weak_ptr<SpriteSequence> weak = SharedAs<SpriteSequence>();
  const host::Vector3 to = at + host::Vector3(direction * rnd.Range(2.0f, 4.0f), 0, 0);
  arc->Do(at, to, [weak, callback = std::move(callback)] {
    if (auto self = weak.lock(); self && !host::Object::IsNull(self))
      self->StartRoutine(self->DeathEnding(true, callback));
  });
}

host::Routine SpriteSequence::DeathEnding(bool shiftBack, Callback callback) {
  if (auto* tr = TransformPtr()) {
    tr->SetLocalEulerAngles({0, 0, 0});
    // Only a death that flew off is shifted, by Die2move along local x; one that played in place
    // keeps its position.
    if (shiftBack) tr->SetLocalPosition(tr->GetLocalPosition() - host::Vector3(Die2move, 0, 0));
  }
  ShowLastOf(Die);
  // The last Die sprite is held for 2 s times the speed factor, so a factor of 2 waits 4, and only
  // then is the callback told.
  co_await host::WaitForSeconds(2 * UIBattleWndShared::GetNowSpeedFloat());
  if (callback) callback();
  mCallBack = nullptr;
}

void SpriteSequence::DeclareFields(host::FieldBuilder<SpriteSequence>& f) {
  for (const auto& [name, clip] : Clips()) {
    f.Field(name, clip.list);
    // The rate is declared under the clip's name plus "rate", so Hit gives "Hitrate", matching the
    // member names.
    f.Field(name + "rate", clip.rate);
  }
  f.Field("Die2move", &SpriteSequence::Die2move)
      .Field("T_ActName", &SpriteSequence::T_ActName)
      .Field("T_ActLoop", &SpriteSequence::T_ActLoop)
      .Field("LastActname", &SpriteSequence::LastActname);
}

void SpriteSequenceMain::AddList(const std::shared_ptr<SpriteSequence>& set) {
  spr.push_back(set);
}

void SpriteSequenceMain::Update() {
  // Going backwards lets an entry be erased without skipping the next one, and sets added during
  // DoUpdate go to the end, where they wait for the next frame. The list holds weak pointers, so
  // destroyed sets are dropped here.
  for (size_t i = spr.size(); i-- > 0;) {
    auto set = spr[i].lock();
    if (host::Object::IsNull(set)) {
      spr.erase(spr.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    set->DoUpdate();
  }
}
