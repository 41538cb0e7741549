// Reward windows: super heroes presented one by one, a rising reward label, the task list's
// shrink-and-slide, and an endless colour pulse of two images.
#pragma once

#include <map>
#include <memory>

#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/tween/Tween.h"
#include "host/ui/Graphic.h"

// Declares reward components that keep their progress in private fields between a public call and
// the tween callbacks that finish it. They share no state with each other. In the hero window
// IsShow links the two sides, and in the task window the total and the running count do.
class UIShowSuperHeroWnd : public host::ScriptComponent {
  HOST_CLASS(UIShowSuperHeroWnd, host::ScriptComponent, "UIShowSuperHeroWnd")

 public:
  void setSuperCount(int count);
  void ShowPlaySuperHero(const std::shared_ptr<host::GameObject>& obj, int Quality);
  void PlayNextSuperHero();
  bool GetIsShow() const { return IsShow; }

 protected:
  void Start() override;

 private:
  void Step(const std::shared_ptr<host::GameObject>& obj, int step);

  std::shared_ptr<host::GameObject> mask, effect, effect1;
  // False until a first presentation has ended, so earlier taps do nothing.
  bool IsShow = false;
  int32_t superHeroCount = 0;
  // Counts from 1 and is compared with superHeroCount to find the last hero.
  int32_t curSuperHeroIndex = 1;
};

class UIShowPaly : public host::ScriptComponent {
  HOST_CLASS(UIShowPaly, host::ScriptComponent, "UIShowPaly")

 public:
  void ShowPlay(bool bol);

 protected:
  void Awake() override;

 private:
  host::Routine Rise();
  // Set in Awake; ShowPlay does nothing while it is null.
  std::shared_ptr<host::GameObject> obj;
};

// Call order for a round: ShowPlay with the number of rows, addItem for each of them, then
// showMove.
class UITaskAndRewardWnd : public host::ScriptComponent {
  HOST_CLASS(UITaskAndRewardWnd, host::ScriptComponent, "UITaskAndRewardWnd")

 public:
  void ShowPlay(int value);
  void addItem(std::shared_ptr<host::Transform> obj, float value, int index);
  void addScaleItem(std::shared_ptr<host::Transform> obj);
  void DoScale();
  void showMove();
  void DoMove(const std::shared_ptr<host::Transform>& obj, float value);

 private:
  // A count above 1 settles several missing rows in one call.
  void Slid(int32_t count = 1);
  void Refresh();

  int32_t allCount = 0;
  int32_t curCount = 0;
  // Shares its 1-based keys with curVecList, which holds the local y each row slides to; addItem
  // fills both together.
  std::map<int, std::shared_ptr<host::Transform>> curList;
  std::map<int, float> curVecList;
  std::shared_ptr<host::Transform> curNeedTra;
};

class UIEffectTask : public host::ScriptComponent {
  HOST_CLASS(UIEffectTask, host::ScriptComponent, "UIEffectTask")

 public:
  float Delay = 0;
  std::shared_ptr<host::Image> sImage2;
  // Seconds for one direction of the colour change, so a full pulse takes twice as long.
  float speed_Color = 0;
  // Restored after each growth to vecto, but not applied before the first one.
  host::Vector3 vecfrom;
  host::Vector3 vecto;
  host::Color clofrom{0, 0, 0, 0};
  host::Color cloto{0, 0, 0, 0};

 protected:
  void Start() override;

 private:
  host::Routine Begin();
  void Pulse(const std::weak_ptr<host::Image>& image, bool withScale);
  std::shared_ptr<host::Image> sImage1;
};
