// Recruitment staging.
#include "ui/UIHeroRecruitWnd.h"

#include <charconv>
#include <cmath>

#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTweens.h"
#include "script/LuaBridge.h"
#include "ui/WindowSupport.h"
#include "util/PublicFunction.h"

namespace {

// Drives the card reveal and the experience count of a recruitment draw. addItem stores cards by
// index, and ShowPlay reveals them at once when the draw has no super heroes; otherwise
// PlayNextSuperHero starts the reveal after the last one. DoScale grows and slides a card,
// DoRestore shrinks it back, and CardSettled counts it. Once curCardCount reaches allCardCount,
// setChange marks the changed cards and DoScaleTop starts the count-up. setSuperCpount and addItem
// have to run before ShowPlay, which relies on what they store.
const char* const kModule = "UI.HeroRecruitWnd";

// Holds the tweens running on target where they are, so they do not work against a new tween or a
// value set directly; null is ignored.
void Pause(const std::shared_ptr<host::Object>& target) {
  if (target) host::TweenManager::Instance().Pause(target.get());
}

}  // namespace

UIHeroRecruitWnd::UIHeroRecruitWnd() {
  // InvokeRepeating, IsInvoking and CancelInvoke address the step by this name, so it has to match
  // the string used in showAdd and RepeatAdd.
  RegisterStep("RepeatAdd", [this] { RepeatAdd(); });
}

UIHeroRecruitWnd::ObjectRef UIHeroRecruitWnd::Child(const std::string& path) const {
  return ui::FindChild(GameObjectPtr(), path);
}

void UIHeroRecruitWnd::Start() {
  if (auto btnGo = Child("RecruitPanel/playSuperHero/bgBtn"))
    if (auto btn = btnGo->GetComponent<host::Button>()) {
      // The listener holds a weak pointer, so the button does not keep the window alive and a late
      // click does nothing.
      std::weak_ptr<UIHeroRecruitWnd> weak = SharedAs<UIHeroRecruitWnd>();
      btn->onClick.AddListener([weak] {
        if (auto self = weak.lock()) self->PlayNextSuperHero();
      });
    }
  if (auto go = Child("Down/TipsTop/showCoin/shillExp/shillExp"))
    shillExp = go->GetComponent<host::Text>();
  mask = Child("RecruitPanel/playSuperHero/mask");
  effect = Child("RecruitPanel/playSuperHero/effect");
  effect1 = Child("RecruitPanel/playSuperHero/effect1");
  TopRight = Child("TopRight");
  TipsTop = Child("Down/TipsTop");
  DownBg = Child("Down/Image");
  RecruitPanel = Child("RecruitPanel");
  playSuperHero = Child("RecruitPanel/playSuperHero");
  EffectsList = Child("RecruitPanel/showCardList/EffectsList");
  if (auto canvas = GetComponent<host::Canvas>()) initH = canvas->sortingOrder;
}

void UIHeroRecruitWnd::setSuperCpount(int count) {
  superHeroCount = count;
  curSuperHeroIndex = 1;
  curSuperObj = nullptr;
}

void UIHeroRecruitWnd::addItem(std::shared_ptr<host::Transform> obj, int index, int changeState,
                               int Quality) {
  if (obj) {
    Pause(obj);
    if (auto t = obj->Find("bg/HaveChanged/Text")) Pause(t);
  }
  // An index used before is replaced, but entries beyond the new draw stay, which is why setChange
  // has to tolerate dead cards.
  curList[index] = std::move(obj);
  changeStateList[index] = changeState;
  QualityList[index] = Quality;
}

void UIHeroRecruitWnd::ShowPlay(int count) {
  needShow = false;
  addValue = 0;
  allCardCount = count;
  if (superHeroCount == 0) ShowAllScale();
}

// Indices start at 1 and fill rows of five from left to right, so every fifth card has remainder 0
// and takes the rightmost slot. In a draw of 10, index 7 gives column 2 and x -202; in a draw of
// 5, index 5 gives column 0 and x 424.
float UIHeroRecruitWnd::setX(int index, int count) {
  if (count == 1) return 0;
  int column = index % 5;
  if (column < 0) return 0;
  static constexpr float kWide[5] = {404, -404, -202, 0, 202};
  static constexpr float kNarrow[5] = {424, -424, -212, 0, 212};
  if (count >= 6) return kWide[column];
  if (count >= 2) return kNarrow[column];
  return 0;
}

// Reads what stands between the first and second plus sign: "Exp+12+3" is cut to "12+3", then to
// "12", and gives 12.
int UIHeroRecruitWnd::GainOf(const std::string& label) {
  auto plus = label.find('+');
  if (plus == std::string::npos) return 0;
  std::string piece = label.substr(plus + 1);
  auto next = piece.find('+');
  if (next != std::string::npos) piece = piece.substr(0, next);
  return ui::ParseIntOrZero(piece);
}

std::shared_ptr<host::Text> UIHeroRecruitWnd::Label() const {
  auto go = Child("Down/TipsTop/showCoin/AddExp");
  return go ? go->GetComponent<host::Text>() : nullptr;
}

void UIHeroRecruitWnd::ShowAllScale() {
  if (allCardCount < 1) return;
  curCardCount = 0;
  for (int i = 1; i <= allCardCount; ++i) {
    if (DoScale(i)) continue;
    // The reveal stops at the first card the scripts never added (or one already gone); that
    // card and the rest count as settled at once, so the reveal still ends.
    host::Log::Warning("UIHeroRecruitWnd: no card under index " + std::to_string(i));
    // With 10 cards and none under index 4, this counts 7 at once and the 3 already moving add one
    // each, which makes 10.
    CardSettled(allCardCount - i + 1);
    return;
  }
}

bool UIHeroRecruitWnd::DoScale(int index) {
  auto it = curList.find(index);
  auto card = it == curList.end() ? nullptr : it->second;
  if (host::Object::IsNull(card)) return false;
  card->GetGameObject()->SetActive(true);
  if (QualityList[index] > 3)
    if (auto fx = card->Find("effect")) fx->GetGameObject()->SetActive(true);
  if (auto bg = card->Find("bg")) {
    if (!bg->GetGameObject()->ActiveSelf()) bg->GetGameObject()->SetActive(true);
    if (allCardCount == 1) ui::SetOwnSortingOrder(bg->GetGameObject(), initH + 2);
  }
  host::DOScale(card, host::Vector3{1.1f, 1.1f, 1.1f}, 0.3f)
      ->SetUpdate(true)
      .SetEase(host::Ease::OutCubic);
  if (auto group = card->GetComponent<host::CanvasGroup>()) {
    Pause(group);
    host::DOFade(group, 1, 0.3f);
  }
  std::weak_ptr<UIHeroRecruitWnd> weak = SharedAs<UIHeroRecruitWnd>();
  std::weak_ptr<host::Transform> weakCard = card;
  // The move carries the chain on to DoRestore. A card destroyed on the way is still counted,
  // because curCardCount has to reach allCardCount exactly for the reveal to finish.
  host::DOLocalMoveX(card, setX(index, allCardCount), 0.3f)->OnComplete([weak, weakCard, index] {
    auto self = weak.lock();
    auto c = weakCard.lock();
    if (!self) return;
    if (host::Object::IsNull(c)) {
      self->CardSettled();
      return;
    }
    self->DoRestore(index, c);
  });
  return true;
}

void UIHeroRecruitWnd::DoRestore(int, const std::shared_ptr<host::Transform>& card) {
  // Without super heroes the index of 1 does not equal the count of 0, so these effects belong to
  // draws whose last super hero has been shown.
  if (curSuperHeroIndex == superHeroCount && EffectsList) EffectsList->SetActive(true);
  // The growing tween may not have ended yet and would work against the shrink to normal size.
  Pause(card);
  std::weak_ptr<UIHeroRecruitWnd> weak = SharedAs<UIHeroRecruitWnd>();
  host::DOScale(card, host::Vector3::One(), 0.2f)
      ->SetUpdate(true)
      .SetEase(host::Ease::OutCubic)
      .OnComplete([weak] {
        if (auto self = weak.lock()) self->CardSettled();
      });
}

void UIHeroRecruitWnd::CardSettled(int32_t count) {
  curCardCount += count;
  if (curCardCount != allCardCount) return;
  // Without super heroes the counter and tips are prepared here; otherwise PlayNextSuperHero did
  // that before the reveal, and only the marks and the count-up are left.
  if (superHeroCount == 0) {
    RollBackExp();
    ShowTipsTop();
    if (auto tips = Child("RecruitPanel/TipsObj")) tips->SetActive(true);
    setChange();
  } else if (needShow) {
    setChange();
  }
}

// Sets the counter back by the gain so that RepeatAdd can count it up: with a gain of 30 and a
// text of 130, curshillExp and the text become 100. This relies on the text already including the
// gain.
void UIHeroRecruitWnd::RollBackExp() {
  auto label = Label();
  if (!label) return;
  int a = GainOf(label->text);
  // Only a gain is counted up; anything else leaves the counter as it is.
  if (a <= 0) return;
  curshillExp = (shillExp ? ui::ParseIntOrZero(shillExp->text) : 0) - a;
  if (shillExp) shillExp->text = std::to_string(curshillExp);
}

void UIHeroRecruitWnd::ShowTipsTop() {
  if (TipsTop) TipsTop->SetActive(true);
  if (DownBg) DownBg->SetActive(!(RecruitPanel && RecruitPanel->ActiveSelf()));
  if (TopRight) TopRight->SetActive(true);
}

void UIHeroRecruitWnd::setChange() {
  for (const auto& [index, card] : curList) {
    if (host::Object::IsNull(card)) continue;  // a card of an earlier draw that is gone
    auto state = changeStateList.find(index);
    if (state == changeStateList.end() || state->second != 1) continue;
    if (auto mark = card->Find("bg/HaveChanged")) mark->GetGameObject()->SetActive(true);
    if (auto t = card->Find("bg/HaveChanged/Text"))
      host::DOScale(t, host::Vector3::One(), 2)->SetUpdate(true).SetEase(host::Ease::OutElastic);
  }
  DoScaleTop();
}

void UIHeroRecruitWnd::DoScaleTop() {
  auto label = Label();
  if (!label) return;
  int a = GainOf(label->text);
  // A hidden window starts neither the routine nor the count, and addValue stays at the 0 set by
  // ShowPlay.
  if (a <= 0 || !GameObjectPtr() || !GameObjectPtr()->ActiveInHierarchy()) return;
  // ShowHide waits 0.6 s and then fades for 0.4 s, so the label has faded out about when its 1 s
  // rise ends and switches it off. The fade-in below takes the first 0.5 s.
  StartRoutine(ShowHide(label));
  auto rect = label->GetTransform();
  Pause(rect);
  rect->SetLocalPosition({-406, -291, 0});
  label->color = host::Color(199 / 255.0f, 74 / 255.0f, 28 / 255.0f, 0);
  label->GetGameObject()->SetActive(true);
  Pause(label);
  std::weak_ptr<host::GameObject> weakLabel = label->GetGameObject();
  host::DOLocalMoveY(rect, -251, 1)
      ->SetUpdate(true)
      .SetEase(host::Ease::OutCubic)
      .OnComplete([weakLabel] {
        if (auto g = weakLabel.lock(); g && !host::Object::IsNull(g)) g->SetActive(false);
      });
  host::DOFade(std::static_pointer_cast<host::Graphic>(label), 1, 0.5f)
      ->SetUpdate(true)
      .SetEase(host::Ease::OutCubic);
  addValue = a;
  showAdd();
}

host::Routine UIHeroRecruitWnd::ShowHide(std::shared_ptr<host::Text> label) {
  co_await host::WaitForSeconds(0.6f);
  if (host::Object::IsNull(label)) co_return;
  Pause(label);
  host::DOFade(std::static_pointer_cast<host::Graphic>(label), 0, 0.4f)
      ->SetUpdate(true)
      .SetEase(host::Ease::OutCubic);
}

void UIHeroRecruitWnd::showAdd() {
  if (addValue == 0) return;
  if (shillExp) {
    auto rect = shillExp->GetTransform();
    Pause(rect);
    std::weak_ptr<host::Transform> weak = rect;
    host::DOScale(rect, host::Vector3{2, 2, 2}, 0.2f)
        ->SetUpdate(true)
        .SetEase(host::Ease::OutCubic)
        .OnComplete([weak] {
          if (auto r = weak.lock(); r && !host::Object::IsNull(r))
            host::DOScale(r, host::Vector3::One(), 0.01f);
        });
  }
  if (IsInvoking("RepeatAdd")) return;
  // Aims at about a hundred ticks for large gains and rounds up so that small ones still advance:
  // 30 gives a rate of 1, 250 gives 3.
  rate = static_cast<int32_t>(std::ceil(static_cast<double>(addValue) / 100.0));
  InvokeRepeating("RepeatAdd", 0, 0.005f);
}

void UIHeroRecruitWnd::RepeatAdd() {
  // A count that cannot advance ends here rather than ticking for ever.
  if (addValue <= 0 || rate <= 0) {
    CancelInvoke("RepeatAdd");
    // With its text emptied the label yields a gain of 0, so the same gain is not rolled back or
    // counted twice.
    if (auto label = Label()) label->text.clear();
    return;
  }
  // The remainder goes one by one so that the sum comes out exact: 250 at rate 3 takes 83 steps of
  // 3 and then one of 1.
  if (addValue <= rate) rate = 1;
  addValue -= rate;
  curshillExp += rate;
  if (shillExp) shillExp->text = std::to_string(curshillExp);
}

void UIHeroRecruitWnd::SetDropdown(const ObjectRef& obj, int index, const std::string& str) {
  auto dd = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (!dd) {
    host::Log::Error("obj have not Dropdown   name = " + (obj ? obj->GetName() : std::string()));
    return;
  }
  dd->options.push_back({str, nullptr});
  mDropdown[index] = dd;
}

void UIHeroRecruitWnd::SetDropdownValue(const ObjectRef& obj, int value) {
  auto dd = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (!dd) {
    host::Log::Error("obj have not Dropdown   name = " + (obj ? obj->GetName() : std::string()));
    return;
  }
  dd->SetValue(value);
}

std::shared_ptr<host::Dropdown> UIHeroRecruitWnd::DropdownAt(int index) const {
  auto it = mDropdown.find(index);
  return it == mDropdown.end() ? nullptr : it->second;
}

void RecruitSettingSlider::Start() {
  mSlider = KVL::PublicFunction::GetComponentByLocalPath<host::Slider>(GetGameObject(), "Slider");
  if (!mSlider) return;
  // Reset before the listener is added, so this 0 is not reported to the script.
  mSlider->SetValue(0);
  mSlider->onValueChanged.AddListener(
      [](float v) { LuaBridge::call(kModule, "RefreshRecruitSetting", v); });
}
