// The loading bar of a battle's first entry: counts requested and finished template loads.
#pragma once

#include <memory>
#include <vector>

#include "battle/report/wirep.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/Slider.h"

class BattleSceneSys;

class BattleLoading : public host::ScriptComponent {
  HOST_CLASS(BattleLoading, host::ScriptComponent, "BattleLoading")

 public:
  using HeroList = std::vector<std::shared_ptr<battle::report::heroinfo>>;

  std::weak_ptr<BattleSceneSys> mBattleSceneSys;
  std::shared_ptr<host::Slider> mSlider;
  float mianfloat = 0;
  float bStart = 0;
  float bEnd = 0;

  // Asks scripts for every effect and model the battle needs and empties the bar.
  void InitData(const std::shared_ptr<BattleSceneSys>& scene, const std::vector<int32_t>& skills,
                const HeroList& atk, const HeroList& def);
  void BuildStartEffect() {}
  void BuildEndEffect() {}
  // The bar's step with dt seconds of real time.
  void Step(float dt);

 protected:
  void Update() override;
};
