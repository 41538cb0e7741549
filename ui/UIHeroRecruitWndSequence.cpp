// The recruitment window's super-hero sequence and the taps that walk through it.
#include "host/object/GameObject.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTweens.h"
#include "script/LuaBridge.h"
#include "ui/UIHeroRecruitWnd.h"

namespace {

// Plays one super hero at a time and turns taps into the next hero or the card reveal.
// ShowPlaySuperHero stores the object and starts SuperStep, whose steps follow one another through
// the completion of curtweener; IsShow stays false until the chain ends. PlayNextSuperHero reads
// IsShow: while it is false a tap can only cut the animation short, and once it is true a tap
// moves on. After the last hero it rolls the experience back and starts ShowAllScale.
void Pause(const std::shared_ptr<host::Object>& target) {
  if (target) host::TweenManager::Instance().Pause(target.get());
}

host::Color WhiteAlpha(float alpha255) {
  return {1, 1, 1, alpha255 / 255.0f};
}

}  // namespace

void UIHeroRecruitWnd::ShowPlaySuperHero(ObjectRef obj, int Quality) {
  curQuality = Quality;
  IsShow = false;
  curSuperObj = std::move(obj);
  if (host::Object::IsNull(curSuperObj)) {
    // With nothing to animate the hero counts as shown, so the next tap can go on.
    IsShow = true;
    return;
  }
  SuperStep(1);
}

void UIHeroRecruitWnd::SuperStep(int step) {
  auto obj = curSuperObj;
  if (host::Object::IsNull(obj)) {
    IsShow = true;
    return;
  }
  auto t = obj->GetTransform();
  std::weak_ptr<UIHeroRecruitWnd> weak = SharedAs<UIHeroRecruitWnd>();
  // Step 6 leads to step 7, which falls into the default case and sets IsShow. The chained tweens
  // last 0.2, 0.2, 0.1, 0.2, 0.1 and 0.5 s, 1.3 s in all.
  auto next = [weak, step] {
    if (auto self = weak.lock()) self->SuperStep(step + 1);
  };
  auto maskImage = mask ? mask->GetComponent<host::Image>() : nullptr;
  switch (step) {
    case 1:
      Pause(t);
      host::DOScale(t, 0.5f, 0.2f);
      curtweener = host::DORotate(t, {0, 0, -45}, 0.2f);
      curtweener->SetUpdate(true).SetEase(host::Ease::OutCubic).OnComplete(next);
      if (effect1) effect1->SetActive(true);
      return;
    case 2:
      host::DOScale(t, 0.7f, 0.2f);
      curtweener = host::DORotate(t, {0, 0, -315}, 0.2f);
      curtweener->OnComplete(next);
      return;
    case 3:
      host::DOScale(t, 1.0f, 0.1f);
      curtweener = host::DORotate(t, {0, 0, -360}, 0.1f);
      curtweener->OnComplete(next);
      return;
    case 4: {
      auto objImage = obj->GetComponent<host::Image>();
      if (maskImage) maskImage->color = WhiteAlpha(100);
      if (objImage) objImage->color = WhiteAlpha(100);
      auto icon = t->Find("Icon/IconSupernew");
      std::shared_ptr<host::CanvasGroup> group;
      if (icon) {
        if (auto parent = icon->GetParent()) parent->GetGameObject()->SetActive(true);
        group = icon->GetComponent<host::CanvasGroup>();
      }
      if (mask) mask->SetActive(true);
      if (group) group->alpha = 0.39f;
      Pause(objImage);
      Pause(group);
      Pause(maskImage);
      if (objImage) host::DOColor(objImage, host::Color::White(), 0.7f);
      if (group) host::DOFade(group, 1, 0.7f);
      if (effect) effect->SetActive(true);
      if (!maskImage) break;  // nothing carries the chain: the sequence ends here
      curtweener = host::DOColor(maskImage, host::Color::White(), 0.2f);
      curtweener->OnComplete(next);
      return;
    }
    case 5:
      if (!maskImage) break;
      curtweener = host::DOColor(maskImage, WhiteAlpha(140), 0.1f);
      curtweener->OnComplete(next);
      return;
    case 6:
      if (!maskImage) break;
      curtweener = host::DOColor(maskImage, WhiteAlpha(0), 0.5f);
      curtweener->OnComplete(next);
      return;
    default:
      break;
  }
  IsShow = true;
}

void UIHeroRecruitWnd::PlayNextSuperHero() {
  if (IsShow) {
    if (curSuperHeroIndex != superHeroCount) {
      curSuperHeroIndex += 1;
      LuaBridge::call("UI.HeroRecruitWnd", "showSuperHero", curSuperHeroIndex);
      return;
    }
    if (playSuperHero) playSuperHero->SetActive(false);
    if (mask) mask->SetActive(false);
    RollBackExp();
    ShowTipsTop();
    if (auto tips = Child("RecruitPanel/TipsObj")) tips->SetActive(true);
    // Set before ShowAllScale, because a missing first card settles the whole reveal inside that
    // call and CardSettled reads needShow.
    needShow = true;
    ShowAllScale();
    return;
  }
  // Only a hero of quality 4 can be cut short; during any other the tap is ignored until the chain
  // ends.
  if (host::Object::IsNull(curSuperObj) || curQuality != 4) return;
  // Killed without completing, so its callback does not start the next step and animate over the
  // final pose set below.
  if (curtweener && curtweener->IsPlaying()) curtweener->Kill(false);
  auto t = curSuperObj->GetTransform();
  Pause(t);
  t->SetLocalScale(host::Vector3::One());
  t->SetLocalEulerAngles({0, 0, 0});
  if (auto icon = t->Find("Icon/IconSupernew"))
    if (auto parent = icon->GetParent()) parent->GetGameObject()->SetActive(true);
  if (effect1) effect1->SetActive(true);
  if (effect) effect->SetActive(true);
  if (mask)
    if (auto img = mask->GetComponent<host::Image>()) img->color = WhiteAlpha(0);
  IsShow = true;
}
