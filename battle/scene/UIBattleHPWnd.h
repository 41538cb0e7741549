// A troop's name plate in the battle window: position label, HP bar and trailing bar.
#pragma once

#include <cstdint>
#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/ui/Slider.h"

class UIBattleHPWnd : public host::ScriptComponent {
  HOST_CLASS(UIBattleHPWnd, host::ScriptComponent, "UIBattleHPWnd")

 public:
  int32_t playerid = 0;
  std::shared_ptr<host::Slider> mHPSlider;
  std::shared_ptr<host::Slider> mHPSliderH;

  void InitData(int32_t id);
  void SetId(int32_t id) { playerid = id; }
  // A living troop's bar never looks empty: shares in (0, 0.1] show as 0.1.
  void SetHP(float share);
  void JDie();
  void Die();
  // The trailing bar's step with dt seconds of scaled time.
  void Step(float dt);

 protected:
  void Update() override;
};
