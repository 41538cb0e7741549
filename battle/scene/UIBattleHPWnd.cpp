// A troop's name plate in the battle window: position label, HP bar and trailing bar.
#include "battle/scene/UIBattleHPWnd.h"

#include "battle/scene/BattleSceneSys.h"
#include "host/object/Time.h"
#include "host/system/Log.h"

// The id is stored before any lookup, because Die uses it as its key even when the plate has no
// object. A slider that is not found stays null, which SetHP and Step check for.
void UIBattleHPWnd::InitData(int32_t id) {
  playerid = id;
  auto go = GetGameObject();
  if (!go) return;
  auto hp = go->FindChild("HPSlider");
  auto trail = go->FindChild("HPSliderH");
  mHPSlider = hp ? hp->GetComponent<host::Slider>() : nullptr;
  mHPSliderH = trail ? trail->GetComponent<host::Slider>() : nullptr;
}

void UIBattleHPWnd::SetHP(float share) {
  if (!mHPSlider) return;
  // A share of exactly 0 passes unchanged, so the bar can still empty.
  if (share > 0 && share <= 0.1f) share = 0.1f;
  mHPSlider->SetValue(share);
}

// Only hides the plate; its PlayerUIList entry stays until Die removes it.
void UIBattleHPWnd::JDie() {
  if (auto go = GetGameObject()) go->SetActive(false);
}

void UIBattleHPWnd::Die() {
  if (auto go = GetGameObject()) host::Object::Destroy(go);
  auto scene = BattleSceneSys::Current();
  if (!scene || !scene->PlayerUIList.erase(playerid))
    host::Log::Error("id error = " + std::to_string(playerid));
}

void UIBattleHPWnd::Update() {
  Step(host::Time::DeltaTime());
}

// Moves the trailing bar towards the HP bar by dt, stopping at the target so it cannot swing
// around it: with target 0.5 and dt 0.1, 0.8 becomes 0.7, while 0.55 becomes 0.5.
void UIBattleHPWnd::Step(float dt) {
  if (!mHPSlider || !mHPSliderH) return;
  const float target = mHPSlider->GetValue(), now = mHPSliderH->GetValue();
  if (now < target) {
    const float next = now + dt;
    mHPSliderH->SetValue(next >= target ? target : next);
  } else if (now > target) {
    const float next = now - dt;
    mHPSliderH->SetValue(next <= target ? target : next);
  }
}
