// The hero recruitment window: stages a draw's super heroes one by one, reveals the drawn
// cards into five column slots, marks changed cards and counts up the gained experience.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/tween/Tween.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

class UIHeroRecruitWnd : public host::ScriptComponent {
  HOST_CLASS(UIHeroRecruitWnd, host::ScriptComponent, "UIHeroRecruitWnd")

 public:
  using ObjectRef = std::shared_ptr<host::GameObject>;

  UIHeroRecruitWnd();

  void setSuperCpount(int count);
  void addItem(std::shared_ptr<host::Transform> obj, int index, int changeState, int Quality);
  void ShowPlay(int count);
  void ShowPlaySuperHero(ObjectRef obj, int Quality);
  void SetDropdown(const ObjectRef& obj, int index, const std::string& str);
  void SetDropdownValue(const ObjectRef& obj, int value);
  void PlayNextSuperHero();

  // Local x of a card's column slot for a draw of count cards.
  static float setX(int index, int count);
  // The gain a label "…+N" carries; 0 without "+" or without a whole number after it.
  static int GainOf(const std::string& label);

  bool GetIsShow() const { return IsShow; }
  int GetCurshillExp() const { return curshillExp; }
  int GetAddValue() const { return addValue; }
  int GetRate() const { return rate; }
  int GetCurCardCount() const { return curCardCount; }
  std::shared_ptr<host::Dropdown> DropdownAt(int index) const;

 protected:
  void Start() override;

 private:
  ObjectRef Child(const std::string& path) const;
  void ShowAllScale();
  // False, doing nothing, when no card is stored under index.
  bool DoScale(int index);
  void DoRestore(int index, const std::shared_ptr<host::Transform>& card);
  void CardSettled(int32_t count = 1);
  void RollBackExp();
  void ShowTipsTop();
  void setChange();
  void DoScaleTop();
  host::Routine ShowHide(std::shared_ptr<host::Text> label);
  void showAdd();
  void RepeatAdd();
  void SuperStep(int step);
  std::shared_ptr<host::Text> Label() const;

  std::map<int, std::shared_ptr<host::Dropdown>> mDropdown;
  std::map<int, std::shared_ptr<host::Transform>> curList;
  std::map<int, int> changeStateList;
  std::map<int, int> QualityList;
  int32_t curCardCount = 0;
  int32_t allCardCount = 0;
  int32_t superHeroCount = 0;
  int32_t curSuperHeroIndex = 1;
  int32_t addValue = 0;
  int32_t curshillExp = 0;
  std::shared_ptr<host::Text> shillExp;
  bool needShow = false;
  int32_t initH = 0;
  ObjectRef mask, effect, effect1;
  ObjectRef TopRight, TipsTop, DownBg, RecruitPanel, playSuperHero, EffectsList;
  bool IsShow = false;
  int32_t rate = 1;
  int32_t curQuality = 0;
  ObjectRef curSuperObj;
  host::TweenPtr curtweener;
};

// Passes every value of the window's recruitment setting slider to the window script.
class RecruitSettingSlider : public host::ScriptComponent {
  HOST_CLASS(RecruitSettingSlider, host::ScriptComponent, "RecruitSettingSlider")

 protected:
  void Start() override;

 private:
  std::shared_ptr<host::Slider> mSlider;
};
