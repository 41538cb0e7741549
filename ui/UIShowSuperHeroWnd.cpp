// Reward window staging.
#include "ui/UIShowSuperHeroWnd.h"

#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTweens.h"
#include "script/LuaBridge.h"
#include "ui/WindowSupport.h"
#include "util/PublicFunction.h"

namespace {

// Stages the reward windows as chains of tweens in which the completion of one starts the next. A
// hero runs through the numbered stages of Step while IsShow is false, and a tap moves on only
// once it is true again. The task list adds up finished slides in curCount and asks Lua for a
// refresh when they reach allCount, so ShowPlay has to set the total before showMove runs. The
// colour pulse restarts itself while its component and image exist. Completion callbacks hold weak
// pointers, so a running tween does not keep a closed window alive.
void Pause(const std::shared_ptr<host::Object>& target) {
  if (target) host::TweenManager::Instance().Pause(target.get());
}

// Takes alpha on a 0 to 255 scale: 100 becomes about 0.39 and 140 about 0.55.
host::Color WhiteAlpha(float alpha255) {
  return {1, 1, 1, alpha255 / 255.0f};
}

}  // namespace

void UIShowSuperHeroWnd::Start() {
  mask = ui::FindChild(GameObjectPtr(), "M1/mask");
  effect = ui::FindChild(GameObjectPtr(), "M1/effect");
  effect1 = ui::FindChild(GameObjectPtr(), "M1/effect1");
  if (auto go = ui::FindChild(GameObjectPtr(), "M1/bgBtn"))
    if (auto btn = go->GetComponent<host::Button>()) {
      // The button sits below this component's own object, so a strong capture could tie the two
      // into an ownership cycle.
      std::weak_ptr<UIShowSuperHeroWnd> weak = SharedAs<UIShowSuperHeroWnd>();
      btn->onClick.AddListener([weak] {
        if (auto self = weak.lock()) self->PlayNextSuperHero();
      });
    }
}

void UIShowSuperHeroWnd::setSuperCount(int count) {
  superHeroCount = count;
  // Hero 1 counts as current from the start: with a count of 3, two taps ask for heroes 2 and 3
  // and the third opens the confirm step.
  curSuperHeroIndex = 1;
}

void UIShowSuperHeroWnd::ShowPlaySuperHero(const std::shared_ptr<host::GameObject>& obj, int) {
  if (host::Object::IsNull(obj)) {
    // With nothing to present the window counts as shown at once, otherwise taps would stay
    // blocked.
    IsShow = true;
    return;
  }
  // Blocks taps until Step sets the flag again at the end of the sequence.
  IsShow = false;
  Step(obj, 1);
}

// Runs one stage and hands the next number to a tween's completion. Stages that return are still
// in progress; those that break, and number 7 after the last stage, fall through to the line that
// marks the hero as shown.
void UIShowSuperHeroWnd::Step(const std::shared_ptr<host::GameObject>& obj, int step) {
  if (host::Object::IsNull(obj)) {
    IsShow = true;
    return;
  }
  auto t = obj->GetTransform();
  std::weak_ptr<UIShowSuperHeroWnd> weak = SharedAs<UIShowSuperHeroWnd>();
  std::weak_ptr<host::GameObject> weakObj = obj;
  auto next = [weak, weakObj, step] {
    // If the hero object was freed meanwhile, lock gives null and Step ends the sequence as shown
    // instead of leaving taps blocked.
    if (auto self = weak.lock()) self->Step(weakObj.lock(), step + 1);
  };
  auto maskImage = mask ? mask->GetComponent<host::Image>() : nullptr;
  switch (step) {
    case 1:
      // Stops tweens left on the transform, which would compete with the new scale and rotation.
      Pause(t);
      host::DOScale(t, 0.5f, 0.2f);
      // Only the rotation carries the completion; the scale beside it has the same length, so one
      // callback is enough and the next stage starts once. The three turning stages take 0.2 + 0.2
      // + 0.1 = 0.5 s.
      host::DORotate(t, {0, 0, -45}, 0.2f)
          ->SetUpdate(true)
          .SetEase(host::Ease::OutCubic)
          .OnComplete(next);
      return;
    case 2:
      host::DOScale(t, 0.7f, 0.2f);
      host::DORotate(t, {0, 0, -315}, 0.2f)->OnComplete(next);
      return;
    case 3:
      host::DOScale(t, 1.0f, 0.1f);
      host::DORotate(t, {0, 0, -360}, 0.1f)->OnComplete(next);
      return;
    case 4: {
      auto objImage = obj->GetComponent<host::Image>();
      if (maskImage) maskImage->color = WhiteAlpha(100);
      if (objImage) objImage->color = WhiteAlpha(100);
      auto icon = t->Find("Icon/IconSupernew");
      // A hero without the icon ends its sequence here, shown, so the next tap moves on.
      if (!icon) break;
      if (auto parent = icon->GetParent()) parent->GetGameObject()->SetActive(true);
      if (mask) mask->SetActive(true);
      auto group = icon->GetComponent<host::CanvasGroup>();
      if (group) group->alpha = 1;
      // Earlier tweens on these targets are paused before new ones start, so that two do not write
      // the same colour or alpha.
      Pause(objImage);
      Pause(group);
      Pause(maskImage);
      if (objImage) host::DOColor(objImage, host::Color::White(), 0.7f);
      if (group) host::DOFade(group, 1, 0.7f);
      if (effect) effect->SetActive(true);
      if (effect1) effect1->SetActive(true);
      // Without a mask image there is no tween to carry the sequence on, so it ends here as shown.
      if (!maskImage) break;
      // The mask drives the rest: 0.2 s here, then 0.1 s and 0.5 s make 0.8 s, which outlasts the
      // 0.7 s fades started above.
      host::DOColor(maskImage, host::Color::White(), 0.2f)->OnComplete(next);
      return;
    }
    case 5:
      if (!maskImage) break;
      host::DOColor(maskImage, WhiteAlpha(140), 0.1f)->OnComplete(next);
      return;
    case 6:
      if (!maskImage) break;
      host::DOColor(maskImage, WhiteAlpha(0), 0.5f)->OnComplete(next);
      return;
    default:
      break;
  }
  IsShow = true;
}

void UIShowSuperHeroWnd::PlayNextSuperHero() {
  // Ignores taps during a presentation, so a hero cannot be skipped halfway.
  if (!IsShow) return;
  if (curSuperHeroIndex != superHeroCount) {
    curSuperHeroIndex += 1;
    LuaBridge::call("UI.ShowSuperHeroWnd", "showSuperHero", curSuperHeroIndex);
    return;
  }
  if (mask) mask->SetActive(false);
  LuaBridge::call("UI.ShowSuperHeroWnd", "OpenSignInConfirm");
}

void UIShowPaly::Awake() {
  obj = GetGameObject();
}

void UIShowPaly::ShowPlay(bool bol) {
  if (host::Object::IsNull(obj)) return;
  obj->SetActive(true);
  auto t = obj->GetTransform();
  // Paused before the position is reset, as a running tween would move the object away again.
  Pause(t);
  // When bol is false the object rises from wherever it is now.
  if (bol) t->SetLocalPosition({0, 0, 0});
  StartRoutine(Rise());
}

host::Routine UIShowPaly::Rise() {
  co_await host::WaitForSeconds(0.3f);
  // The object may have gone during the wait, so the check from ShowPlay is repeated.
  if (host::Object::IsNull(obj)) co_return;
  auto rect = std::dynamic_pointer_cast<host::RectTransform>(obj->GetTransform());
  // The target is worked out after the wait, so it follows the place the object has by then: a y
  // of -40 gives 120.
  float y =
      (rect ? rect->GetAnchoredPosition().y : obj->GetTransform()->GetLocalPosition().y) + 160;
  std::weak_ptr<host::GameObject> weak = obj;
  host::DOLocalMoveY(obj->GetTransform(), y, 0.8f)
      ->SetUpdate(true)
      .SetEase(host::Ease::InCubic)
      .OnComplete([weak] {
        auto go = weak.lock();
        if (host::Object::IsNull(go)) return;
        KVL::PublicFunction::DestoryTargeAllChildren(go);
        host::Object::Destroy(go);
      });
}

// Starts a new count. Rows of an earlier round stay in curList until addItem replaces them under
// the same index.
void UITaskAndRewardWnd::ShowPlay(int value) {
  allCount = value;
  curCount = 0;
}

void UITaskAndRewardWnd::addItem(std::shared_ptr<host::Transform> obj, float value, int index) {
  // Comes before the move below, which leaves obj empty.
  Pause(obj);
  curList[index] = std::move(obj);
  curVecList[index] = value;
}

void UITaskAndRewardWnd::addScaleItem(std::shared_ptr<host::Transform> obj) {
  curNeedTra = std::move(obj);
  if (host::Object::IsNull(curNeedTra)) return;
  // A reused item may still have scale 0 from the last shrink, so it is put back to full size.
  curNeedTra->SetLocalScale(host::Vector3::One());
  Pause(curNeedTra);
}

void UITaskAndRewardWnd::Refresh() {
  LuaBridge::call("UI.TaskAndRewardWnd", "reqRefresh");
  LuaBridge::call("UI.SmallTask", "reqRefresh");
}

void UITaskAndRewardWnd::DoScale() {
  if (host::Object::IsNull(curNeedTra)) return;
  std::weak_ptr<UITaskAndRewardWnd> weak = SharedAs<UITaskAndRewardWnd>();
  host::DOScale(curNeedTra, 0.0f, 0.5f)
      ->SetUpdate(true)
      .SetEase(host::Ease::OutQuint)
      .OnComplete([weak] {
        auto self = weak.lock();
        // With no rows to slide, Slid is never reached from showMove, so the shrink asks for the
        // refresh itself. Otherwise the last row does it.
        if (self && self->allCount == 0) self->Refresh();
      });
}

// Indices run from 1 to allCount. With 5 rows and row 3 missing, Slid(3) is counted at once and
// rows 1 and 2 bring the total to 5 when they land.
void UITaskAndRewardWnd::showMove() {
  for (int i = 1; i <= allCount; ++i) {
    auto it = curList.find(i);
    if (it == curList.end() || host::Object::IsNull(it->second)) {
      // Stop at the first missing row; it and the rest count as slid at once, so the refresh
      // still comes once the rows before it are done.
      Slid(allCount - i + 1);
      return;
    }
    DoMove(it->second, curVecList[i]);
  }
}

void UITaskAndRewardWnd::DoMove(const std::shared_ptr<host::Transform>& obj, float value) {
  // Returns without counting; showMove has already checked its rows, so its total is not left
  // short.
  if (host::Object::IsNull(obj)) return;
  std::weak_ptr<UITaskAndRewardWnd> weak = SharedAs<UITaskAndRewardWnd>();
  host::DOLocalMoveY(obj, value, 0.3f)
      ->SetUpdate(true)
      .SetEase(host::Ease::OutQuint)
      .OnComplete([weak] {
        if (auto self = weak.lock()) self->Slid();
      });
}

void UITaskAndRewardWnd::Slid(int32_t count) {
  curCount += count;
  // The comparison is for equality, so the refresh comes at the exact moment the counts add up to
  // the total.
  if (curCount == allCount) Refresh();
}

void UIEffectTask::Start() {
  sImage1 = GetComponent<host::Image>();
  StartRoutine(Begin());
}

host::Routine UIEffectTask::Begin() {
  Pulse(sImage1, false);
  // The second image starts Delay seconds after the first, which keeps the two pulses out of step.
  co_await host::WaitForSeconds(Delay);
  Pulse(sImage2, false);
}

// One cycle fades to cloto and back to clofrom, speed_Color seconds each way, then calls itself
// again. With 0.5 that is 1 s, the same time the scale tween takes. The first cycle of each image
// has no scaling; later ones do.
void UIEffectTask::Pulse(const std::weak_ptr<host::Image>& weakImage, bool withScale) {
  auto image = weakImage.lock();
  if (host::Object::IsNull(image)) return;
  if (withScale) {
    auto t = image->GetTransform();
    std::weak_ptr<host::Transform> weakT = t;
    // Copied so that the scale can be restored even if the component is gone by then.
    host::Vector3 from = vecfrom;
    host::DOScale(t, vecto, 2 * speed_Color)->SetEase(host::Ease::Linear).OnComplete([weakT, from] {
      if (auto tr = weakT.lock(); tr && !host::Object::IsNull(tr)) tr->SetLocalScale(from);
    });
  }
  std::weak_ptr<UIEffectTask> weak = SharedAs<UIEffectTask>();
  host::DOColor(image, cloto, speed_Color)
      ->SetEase(host::Ease::Linear)
      .OnComplete([weak, weakImage] {
        auto self = weak.lock();
        auto img = weakImage.lock();
        // The pulse ends here when the component or the image no longer exists.
        if (!self || host::Object::IsNull(img)) return;
        host::DOColor(img, self->clofrom, self->speed_Color)
            ->SetEase(host::Ease::Linear)
            .OnComplete([weak, weakImage] {
              if (auto s = weak.lock()) s->Pulse(weakImage, true);
            });
      });
}
