/*
 * Checks the recruit window, which first plays the super heroes one by one and then reveals the
 * drawn cards while a counter runs up. SetUp builds the window's child tree and its script
 * functions. A test sets the number of heroes, adds cards by a 1-based index and calls ShowPlay;
 * with no heroes the cards start at once, otherwise taps through PlayNextSuperHero lead to them.
 * Frames advance the animation, and the outcome is read from the objects, the getters and the
 * recorded script calls.
 */
#include "ui/UIHeroRecruitWnd.h"

#include "host/object/RectTransform.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTypes.h"
#include "tests/script/ScriptFixture.h"

namespace ui_hero_recruit_wnd_test_local {
namespace {

// Returns the recorded script calls in order, leaving out lines that begin with "toid ".
std::vector<std::string> Calls() {
  std::vector<std::string> out;
  for (const auto& line : kvltest::Recorded())
    if (line.rfind("toid ", 0) != 0) out.push_back(line);
  return out;
}

// The window template with the child paths the component reads, and its script.
class UIHeroRecruitWndTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    host::RegisterUiTypes();
    BuildBundle({{"Main", "function Main() end"}, {"bridge", kBridge}});
    InitBundleState();
    ASSERT_TRUE(lua->DoString(R"lua(
      UI = { HeroRecruitWnd = {
        showSuperHero = function(i) record("showSuperHero " .. i) end,
        RefreshRecruitSetting = function(v) record("RefreshRecruitSetting " .. v) end } }
    )lua"));
    lua->InitStart();
    kvltest::Recorded().clear();
    wnd = host::GameObject::Create("HeroRecruitWnd");
    // The window stays inactive while its children are built, since the component reads them by
    // path when it starts. A path left out here would be missing at that moment.
    wnd->SetActive(false);
    // The window's order is the base for the cards': the reveal test expects 42, two above it.
    wnd->AddComponent<host::Canvas>()->sortingOrder = 40;
    for (const char* p :
         {"TopRight", "Down/Image", "RecruitPanel/TipsObj", "RecruitPanel/playSuperHero/effect",
          "RecruitPanel/playSuperHero/effect1", "RecruitPanel/showCardList/EffectsList"})
      Make(p);
    Make("RecruitPanel/playSuperHero/bgBtn")->AddComponent<host::Button>();
    Make("RecruitPanel/playSuperHero/mask")->AddComponent<host::Image>();
    counter = Make("Down/TipsTop/showCoin/shillExp/shillExp")->AddComponent<host::Text>();
    label = Make("Down/TipsTop/showCoin/AddExp")->AddComponent<host::Text>();
    recruit = wnd->AddComponent<UIHeroRecruitWnd>();
    wnd->SetActive(true);
    Frame();  // Start
  }
  // The object at path under the window, made with any missing parents.
  std::shared_ptr<host::GameObject> Make(const std::string& path,
                                         std::shared_ptr<host::GameObject> root = nullptr) {
    auto parent = root ? root : wnd;
    size_t from = 0;
    while (true) {
      size_t slash = path.find('/', from);
      // With no slash left the length is npos, which takes the rest of the string. "Down/Image"
      // gives "Down" and then "Image".
      std::string name = path.substr(from, slash == std::string::npos ? slash : slash - from);
      // An existing child is reused, so "Down/Image" and "Down/TipsTop" share one "Down" and a
      // later Find meets the right one.
      auto t = parent->GetTransform()->Find(name);
      std::shared_ptr<host::GameObject> child;
      if (t) {
        child = t->GetGameObject();
      } else {
        child = host::GameObject::Create(name);
        child->AddComponent<host::RectTransform>()->SetParent(parent->GetTransform(), false);
      }
      if (slash == std::string::npos) return child;
      parent = child;
      from = slash + 1;
    }
  }
  // Builds a card as it is before the reveal: fully transparent, with its background and itself
  // switched off, so that each visible change comes from the window.
  std::shared_ptr<host::Transform> Card(int index) {
    auto card = host::GameObject::Create("card" + std::to_string(index));
    card->AddComponent<host::RectTransform>();
    card->AddComponent<host::CanvasGroup>()->alpha = 0;
    Make("bg/HaveChanged/Text", card);
    card->GetTransform()->Find("bg")->GetGameObject()->SetActive(false);
    card->SetActive(false);  // shown by the reveal
    return card->GetTransform();
  }
  // Builds a hero with the image and the icon group that the hero's animation works on.
  std::shared_ptr<host::GameObject> Hero() {
    auto hero = host::GameObject::Create("hero");
    hero->AddComponent<host::RectTransform>();
    hero->AddComponent<host::Image>();
    Make("Icon/IconSupernew", hero)->AddComponent<host::CanvasGroup>();
    return hero;
  }
  void Run(double seconds) {
    // Runs at least the given time; rounding in the sum can add one more frame, so the tests check
    // settled states after it.
    for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
  }
  std::shared_ptr<host::GameObject> wnd;
  std::shared_ptr<UIHeroRecruitWnd> recruit;
  std::shared_ptr<host::Text> counter, label;
};

TEST_F(UIHeroRecruitWndTest, ColumnSlots) {
  // One card sits in the middle and five lie 212 apart. With seven the step is 202 and a row holds
  // five, so cards 6 and 7 start again at -404 and -202.
  struct Case {
    int count;
    std::vector<float> xs;
  } cases[] = {
      {1, {0}}, {5, {-424, -212, 0, 212, 424}}, {7, {-404, -202, 0, 202, 404, -404, -202}}};
  for (const auto& c : cases)
    for (int i = 1; i <= c.count; ++i)
      EXPECT_EQ(UIHeroRecruitWnd::setX(i, c.count), c.xs[static_cast<size_t>(i - 1)])
          << c.count << " #" << i;
  // An index below 1 has no column and gives 0.
  EXPECT_EQ(UIHeroRecruitWnd::setX(-3, 7), 0);
}

TEST_F(UIHeroRecruitWndTest, RevealRollsBackAndCountsTheGainUp) {
  // The counter already includes the gain in the label, so counting up by 250 must end at 1000
  // again and not at 1250.
  counter->text = "1000";
  label->text = "exp+250";
  // With no heroes to play, ShowPlay reveals the cards directly.
  recruit->setSuperCpount(0);
  auto card = Card(1);
  recruit->addItem(card, 1, 1, 4);
  recruit->ShowPlay(1);
  EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(card->Find("bg")->GetGameObject()->ActiveSelf());
  EXPECT_EQ(card->Find("bg")->GetComponent<host::Canvas>()->sortingOrder, 42);
  Run(0.6);
  // The card has settled by now, which brings the count to the number given to ShowPlay and lets
  // the tips appear.
  EXPECT_EQ(recruit->GetCurCardCount(), 1);
  EXPECT_EQ(card->GetLocalPosition().x, 0);
  EXPECT_TRUE(card->Find("bg/HaveChanged")->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(wnd->GetTransform()->Find("RecruitPanel/TipsObj")->GetGameObject()->ActiveSelf());
  Run(2.0);
  EXPECT_EQ(counter->text, "1000");
  EXPECT_EQ(recruit->GetAddValue(), 0);
  EXPECT_EQ(recruit->GetRate(), 1);
  EXPECT_EQ(label->text, "");
  // The repeating call has to stop itself once the gain is used up, leaving the added value at 0
  // and the rate at 1.
  EXPECT_FALSE(recruit->IsInvoking("RepeatAdd"));
}

TEST_F(UIHeroRecruitWndTest, LabelsWithoutAGainChangeNothing) {
  // None of these gives a positive number after a plus sign: the sign is missing, the number is
  // zero, the text is no number, or the value is negative. The counter must not move and the
  // repeating call must not be running.
  struct Case {
    const char* label;
  } cases[] = {{"no plus"}, {"+0"}, {"+abc"}, {"+-5"}};
  for (const auto& c : cases) {
    counter->text = "500";
    label->text = c.label;
    recruit->setSuperCpount(0);
    recruit->addItem(Card(1), 1, 0, 1);
    recruit->ShowPlay(1);
    Run(1.0);
    EXPECT_EQ(counter->text, "500") << c.label;
    EXPECT_FALSE(recruit->IsInvoking("RepeatAdd")) << c.label;
  }
}

TEST_F(UIHeroRecruitWndTest, TapsWalkTheSuperHeroesAndQualityFourCanBeCutShort) {
  // Two heroes hold back the cards: ShowPlay leaves the card hidden until both have been shown.
  recruit->setSuperCpount(2);
  auto card = Card(1);
  recruit->addItem(card, 1, 0, 5);
  recruit->ShowPlay(1);
  EXPECT_FALSE(card->GetGameObject()->ActiveSelf());  // heroes first
  auto hero = Hero();
  recruit->ShowPlaySuperHero(hero, 3);
  Frame(0.05);
  // The animation has only begun, so a tap has nothing finished to move on from, and quality 3
  // does not allow skipping it.
  recruit->PlayNextSuperHero();  // quality 3: ignored
  EXPECT_FALSE(recruit->GetIsShow());
  Run(2.0);
  EXPECT_TRUE(recruit->GetIsShow());
  EXPECT_NEAR(hero->GetTransform()->GetLocalScale().x, 1, 1e-4);
  // The first hero is done, so this tap asks the script for number 2; the script would then supply
  // the next hero, which the test does itself below.
  recruit->PlayNextSuperHero();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"showSuperHero 2"}));
  auto hero2 = Hero();
  recruit->ShowPlaySuperHero(hero2, 4);
  Frame(0.05);
  Frame(0.05);
  // This tap only finishes the running animation: scale, effect and mask take their final values
  // at once. It does not also move on, so a further tap is needed.
  recruit->PlayNextSuperHero();  // quality 4: cut short
  EXPECT_TRUE(recruit->GetIsShow());
  EXPECT_EQ(hero2->GetTransform()->GetLocalScale(), host::Vector3::One());
  EXPECT_TRUE(wnd->GetTransform()
                  ->Find("RecruitPanel/playSuperHero/effect")
                  ->GetGameObject()
                  ->ActiveSelf());
  auto maskImage =
      wnd->GetTransform()->Find("RecruitPanel/playSuperHero/mask")->GetComponent<host::Image>();
  EXPECT_EQ(maskImage->color.a, 0);
  recruit->PlayNextSuperHero();  // after the last: the reveal
  // No hero is left to ask for, so the script is not called again and the cards follow.
  EXPECT_EQ(Calls().size(), 1u);
  EXPECT_TRUE(card->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(
      wnd->GetTransform()->Find("RecruitPanel/playSuperHero")->GetGameObject()->ActiveSelf());
}

TEST_F(UIHeroRecruitWndTest, MissingCardsCountAsSettled) {
  label->text = "";
  recruit->setSuperCpount(0);
  recruit->addItem(Card(1), 1, 0, 1);
  recruit->ShowPlay(2);  // card 2 was never added
  Run(1.0);
  // Card 2 is counted although it does not exist; otherwise the count would stay at 1 and the tips
  // would not appear.
  EXPECT_EQ(recruit->GetCurCardCount(), 2);
  EXPECT_TRUE(wnd->GetTransform()->Find("RecruitPanel/TipsObj")->GetGameObject()->ActiveSelf());
}

TEST_F(UIHeroRecruitWndTest, TheRevealStopsAtTheFirstMissingCardWithOneWarning) {
  label->text = "";
  recruit->setSuperCpount(0);
  auto first = Card(1);
  auto third = Card(3);
  recruit->addItem(first, 1, 0, 1);
  recruit->addItem(third, 3, 0, 1);  // card 2 never came
  // The largest int makes the test fail by time if the reveal visits each index up to the count.
  recruit->ShowPlay(2147483647);
  Run(1.0);
  EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
  // Card 3 was added but lies behind the gap, so it stays hidden.
  EXPECT_FALSE(third->GetGameObject()->ActiveSelf());
  EXPECT_EQ(log.Count(host::LogType::Warning, "UIHeroRecruitWnd: no card under index 2"), 1u);
  // All the cards from the gap onwards count as settled in one step, which lets the window reach
  // its end state.
  EXPECT_EQ(recruit->GetCurCardCount(), 2147483647);
  EXPECT_TRUE(wnd->GetTransform()->Find("RecruitPanel/TipsObj")->GetGameObject()->ActiveSelf());
}

TEST_F(UIHeroRecruitWndTest, DropdownsAndTheSettingSlider) {
  auto ddGo = Make("Drop");
  auto dd = ddGo->AddComponent<host::Dropdown>();
  // Each call adds one option, and the 2 is the key under which DropdownAt later finds the
  // drop-down.
  for (const char* s : {"a", "b", "c"}) recruit->SetDropdown(ddGo, 2, s);
  EXPECT_EQ(dd->options.size(), 3u);
  EXPECT_EQ(recruit->DropdownAt(2), dd);
  recruit->SetDropdownValue(ddGo, 1);
  EXPECT_EQ(dd->GetValue(), 1);
  auto plain = Make("Plain");
  recruit->SetDropdown(plain, 3, "x");
  recruit->SetDropdownValue(plain, 1);
  // The object has no Dropdown, and each of the two calls logs this once.
  EXPECT_EQ(log.Count(host::LogType::Error, "obj have not Dropdown   name = Plain"), 2u);

  auto holder = Make("Setting");
  holder->SetActive(false);
  auto slider = Make("Slider", holder)->AddComponent<host::Slider>();
  slider->maxValue = 10;
  // The value starts at 4 so that the reset to 0 on start can be seen; the maximum is raised first
  // to keep 4 in range.
  slider->SetValueWithoutNotify(4);
  holder->AddComponent<RecruitSettingSlider>();
  holder->SetActive(true);
  Frame();
  EXPECT_EQ(slider->GetValue(), 0);
  slider->SetValue(3);
  // Only the change to 3 reaches the script, so the reset to 0 was not reported.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"RefreshRecruitSetting 3"}));
}

}  // namespace
}  // namespace ui_hero_recruit_wnd_test_local
