// The loading bar of a battle's first entry: counts requested and finished template loads.
#include "battle/scene/BattleLoading.h"

#include <algorithm>

#include "battle/scene/BattleSceneSys.h"
#include "host/object/Time.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

void BattleLoading::InitData(const std::shared_ptr<BattleSceneSys>& scene,
                             const std::vector<int32_t>& skills, const HeroList& atk,
                             const HeroList& def) {
  mBattleSceneSys = scene;
  host::Log::Info("atk Length = " + std::to_string(atk.size()) + "  def Length = " +
                  std::to_string(def.size()) + "  skill Length = " + std::to_string(skills.size()));
  bStart = 0;
  bEnd = 0;
  for (int32_t id : skills) LuaComponent::CallMethod("MainBattle", "BuildEffect", {id});
  for (const HeroList* side : {&atk, &def})
    for (const auto& h : *side)
      if (h) LuaComponent::CallMethod("MainBattle", "BuildRole", {h->heroid, h->pos, h->arm});
  mianfloat = bStart > 0 ? bEnd / bStart : 0;
  auto go = GetGameObject();
  auto slider = go ? go->FindChild("Slider") : nullptr;
  mSlider = slider ? slider->GetComponent<host::Slider>() : nullptr;
  if (mSlider) mSlider->SetValue(0);
}

void BattleLoading::Update() {
  Step(host::Time::UnscaledDeltaTime());
}

void BattleLoading::Step(float dt) {
  auto scene = mBattleSceneSys.lock();
  if (!scene || host::Object::IsNull(scene) || !mSlider) return;
  mianfloat = bStart > 0 ? bEnd / bStart : 0;
  const float value = mSlider->GetValue();
  if (!(mianfloat > value)) return;
  // Real time drives the bar, two per second, and it never runs ahead of what has arrived:
  // the battle opens only once every requested load is in.
  mSlider->SetValue(std::min(value + 2 * dt, mianfloat));
  if (mSlider->GetValue() >= 1 && bEnd >= bStart) scene->LoadOver();
}
