// One troop on the battlefield: a hero and a block of soldiers standing for its strength, its
// layout, losses, charges, volleys and attached effects.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"

// Holds a troop's objects, its busy flags and its attached effects, which the actions read and
// write over many frames. ActionHeroIng and ActionSoldierIng go up when that part starts an
// attack, reaction or charge and come down when it ends. In a charge the attacker writes into its
// targets: it sets their isType2 and mHitGameObject, and a target's own Step then notices the
// charger passing and tells the script. The scene is held weakly, so the actions fetch it through
// Scene() and must handle null.
class BattleSceneSys;

class BattleRole : public host::ScriptComponent {
  HOST_CLASS(BattleRole, host::ScriptComponent, "BattleRole")

 public:
  using ObjectPtr = std::shared_ptr<host::GameObject>;
  using Callback = std::function<void()>;

  std::weak_ptr<BattleSceneSys> mBattleSceneSys;
  ObjectPtr mObjHero;
  ObjectPtr mObjSoldier;
  float addUp = -3;
  float addx = -0.5f;
  float addz = -1;
  float addupdey = 1;
  float addindey = 1;
  float addupdeyMove = 0;
  float addindeyMove = 0;
  host::Vector3 HeroVector3;
  host::Vector3 SkeletonVector3;
  int32_t Playerid = 0;
  int32_t Hp = 0;
  int32_t MaxHp = 0;
  // Set on the targets of a charge, not on the charger. Step clears it when the watched object has
  // passed, so one charge gives one report; an in-place attack by this troop clears it too.
  bool isType2 = false;
  bool ActionDieIng = false;
  bool ActionHeroIng = false;
  bool ActionSoldierIng = false;
  bool TextSoldierIng = false;
  // Counted down by Step while positive; it can end slightly below zero, so compare it with > 0
  // and not with equality.
  float FlyTime = 0;
  ObjectPtr clone;
  std::map<int32_t, ObjectPtr> mSoldierDic;
  // The charging hero or soldier whose x Step compares with this troop's. It is null from the
  // start of a charge until TargetsWatch sets it, and Step reports nothing meanwhile.
  ObjectPtr mHitGameObject;
  // Counts down as charging soldiers reach the far point. The one that brings it to zero also
  // lowers ActionSoldierIng when it is home again.
  int32_t Type2GoAndBackmax = 0;
  // Keyed by position and effect id, so position 2 with effect 15 is "2_15". One key can hold
  // several copies, for instance one per soldier.
  std::map<std::string, std::vector<ObjectPtr>> MainEffectDic;
  int32_t MaxNumber = 0;
  float SoldierPosAdd = 0;

  bool IsSelf() const { return Playerid < 3; }
  // What moves for the current action: the troop, its hero or its soldiers.
  ObjectPtr GetOutObj() const;
  std::shared_ptr<BattleSceneSys> Scene() const;

  void InitData(const std::shared_ptr<BattleSceneSys>& scene, int32_t position, int32_t troops,
                int32_t heroId, int32_t arm);
  int32_t GetSoldierNum(int32_t troops) const;
  host::Vector3 GetVector3byi(int32_t i) const;
  void SetHeroAnim(const std::string& clip, bool turn);
  void SetSoldierAnim(const std::string& clip, bool turn);
  void GetHitSoldier(int32_t troops);
  void Do_ShowSoldierChange(int32_t change, bool heroDies);
  void Do_ShowSoldierChangeEnd();

  static void SetlocalEulerAngles(const ObjectPtr& obj, bool turn);
  static void SetSpriteSequence(const ObjectPtr& obj, const std::string& clip, Callback callback);
  void OneDoDie(const ObjectPtr& soldier);
  void OneDoMove(int32_t key, const ObjectPtr& soldier);

  // Actions.
  void HitAction1(int32_t position, int32_t sign, const std::string& clip);
  // The reaction of a target; the scene runs it on its own component.
  host::Routine Do_GetHit(int32_t sign, const std::string& clip);
  void HitAction2(int32_t position, int32_t sign, const std::string& clip, const std::string& clip1,
                  float time);
  void Do_SetBowEffect(float time1, float time2, const ObjectPtr& heroArrow,
                       const ObjectPtr& soldierArrow, int32_t sign, int32_t target,
                       const std::string& callback, float Arc, float Arc1, float Spe, float Spe1);
  void AddEffect(int32_t effectId, const ObjectPtr& obj, int32_t sign, int32_t position,
                 int32_t heroType, int32_t TalentType, int32_t DummyPoint);
  void RemoveEffect(int32_t effectId, int32_t position);
  void ResetEffectRot(const ObjectPtr& obj) const;
  // Charge passing and floating-text spacing for dt seconds of scaled time.
  void Step(float dt);

  // Length of a clip in the hero's clip set; 0 when there is none.
  float HeroClipLength(const std::string& clip) const;

  static void DeclareFields(host::FieldBuilder<BattleRole>& f);

 protected:
  void Update() override;

 private:
  host::Routine CloseRanks(std::vector<int32_t> moves);
  host::Routine InPlaceAttack(int32_t position, int32_t sign, std::string clip);
  static host::Routine Reaction(std::weak_ptr<BattleRole> self, int32_t sign, std::string clip);
  host::Routine SoldierCharge(ObjectPtr soldier, host::Vector3 start, float delay,
                              std::string clip);
  host::Routine HeroVolley(float wait, ObjectPtr arrow, int32_t target, bool withCallback,
                           std::string callback, float Arc, float Spe);
  host::Routine SoldierVolley(float wait, ObjectPtr arrow, int32_t target, std::string callback,
                              float Arc, float Spe);
  void TargetsWatch(const ObjectPtr& watched) const;
  void VolleyLanded(const std::string& callback, int32_t target) const;
  ObjectPtr PlaceEffect(const ObjectPtr& effect, const ObjectPtr& owner,
                        const std::string& anchorPath) const;
};
