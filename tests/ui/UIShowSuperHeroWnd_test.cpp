/*
 * Exercises the reward components: the hero reveal, the task list, a label that removes itself and
 * a pulse. Script calls land in a shared record that Calls filters, and Run advances the
 * animations by frames of 0.05 s. The order of calls carries meaning: the reveal gets its count
 * before the taps, and the task list gets its row count through ShowPlay before rows are added and
 * before DoScale or showMove starts the motion.
 */
#include "ui/UIShowSuperHeroWnd.h"

#include "host/object/RectTransform.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTypes.h"
#include "tests/script/ScriptFixture.h"

namespace ui_show_super_hero_wnd_test_local {
namespace {

std::vector<std::string> Calls() {
  std::vector<std::string> out;
  for (const auto& line : kvltest::Recorded())
    if (line.rfind("toid ", 0) != 0) out.push_back(line);
  return out;
}

class RewardWindowsTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    host::RegisterUiTypes();
    BuildBundle({{"Main", "function Main() end"}, {"bridge", kBridge}});
    InitBundleState();
    ASSERT_TRUE(lua->DoString(R"lua(
      UI = {
        ShowSuperHeroWnd = {
          showSuperHero = function(i) record("showSuperHero " .. i) end,
          OpenSignInConfirm = function() record("OpenSignInConfirm") end },
        TaskAndRewardWnd = { reqRefresh = function() record("task refresh") end },
        SmallTask = { reqRefresh = function() record("small refresh") end } }
    )lua"));
    lua->InitStart();
    kvltest::Recorded().clear();
  }
  static std::shared_ptr<host::GameObject> Node(const std::string& name,
                                                const std::shared_ptr<host::GameObject>& parent) {
    auto go = host::GameObject::Create(name);
    go->AddComponent<host::RectTransform>();
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
  }
  static std::shared_ptr<host::GameObject> Hero(bool withIcon) {
    auto hero = Node("hero", nullptr);
    hero->AddComponent<host::Image>();
    if (withIcon) Node("IconSupernew", Node("Icon", hero))->AddComponent<host::CanvasGroup>();
    return hero;
  }
  // With no rounding margin this may step one frame past seconds, so treat it as a minimum wait.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
  }
};

TEST_F(RewardWindowsTest, TapsAskForEachHeroThenConfirmEveryTime) {
  auto wnd = Node("ShowSuperHeroWnd", nullptr);
  auto m1 = Node("M1", wnd);
  Node("mask", m1)->AddComponent<host::Image>();
  Node("effect", m1);
  Node("effect1", m1);
  Node("bgBtn", m1)->AddComponent<host::Button>();
  auto show = wnd->AddComponent<UIShowSuperHeroWnd>();
  Frame();
  // With a count of 3, hero 1 is already the one on show, so the taps ask for 2 and 3; once the
  // count is reached, a tap asks for the confirm instead.
  show->setSuperCount(3);
  auto tap = [&] { m1->GetTransform()->Find("bgBtn")->GetComponent<host::Button>()->Press(); };
  show->ShowPlaySuperHero(Hero(true), 5);
  Frame(0.05);
  tap();  // during the sequence: ignored
  EXPECT_TRUE(Calls().empty());
  Run(2.0);
  ASSERT_TRUE(show->GetIsShow());
  tap();
  show->ShowPlaySuperHero(Hero(false), 5);  // without the icon the sequence still ends shown
  Run(2.0);
  EXPECT_TRUE(show->GetIsShow());
  tap();
  // A null hero starts no wait: both taps count with no frame in between, and the confirm is not
  // limited to one.
  show->ShowPlaySuperHero(nullptr, 5);
  tap();
  tap();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"showSuperHero 2", "showSuperHero 3",
                                               "OpenSignInConfirm", "OpenSignInConfirm"}));
}

TEST_F(RewardWindowsTest, TaskListRefreshesOnceAfterTheShrinkOrTheLastSlide) {
  auto list = Node("TaskList", nullptr)->AddComponent<UITaskAndRewardWnd>();
  auto done = Node("done", nullptr)->GetTransform();
  list->addScaleItem(done);
  // With no rows to slide, the end of the shrink is what brings the refresh.
  list->ShowPlay(0);
  list->DoScale();
  Run(1.0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"task refresh", "small refresh"}));
  EXPECT_NEAR(done->GetLocalScale().x, 0, 1e-4);

  kvltest::Recorded().clear();
  auto rowA = Node("a", nullptr)->GetTransform();
  auto rowB = Node("b", nullptr)->GetTransform();
  list->addScaleItem(Node("done2", nullptr)->GetTransform());
  list->ShowPlay(2);
  // Row numbers start at 1, and the second argument is the y to reach.
  list->addItem(rowA, 100, 1);
  list->addItem(rowB, 200, 2);
  list->DoScale();
  list->showMove();
  Run(1.0);
  // Shrink and slide both ran, yet each refresh function is called once.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"task refresh", "small refresh"}));
  EXPECT_NEAR(rowB->GetLocalPosition().y, 200, 1e-3);

  kvltest::Recorded().clear();
  list->ShowPlay(2);
  list->addItem(nullptr, 0, 1);  // a missing row still lets the refresh come
  list->showMove();
  Run(1.0);
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(RewardWindowsTest, TheSlideStopsAtTheFirstMissingRow) {
  auto list = Node("TaskList", nullptr)->AddComponent<UITaskAndRewardWnd>();
  auto first = Node("first", nullptr)->GetTransform();
  auto third = Node("third", nullptr)->GetTransform();
  list->ShowPlay(3);
  list->addItem(first, 100, 1);
  list->addItem(third, 300, 3);  // row 2 never came
  list->showMove();
  Run(1.0);
  EXPECT_NEAR(first->GetLocalPosition().y, 100, 1e-3);
  // Row 3 stays at 0 because the walk ends at the gap, and the refresh still follows the last row
  // that moved.
  EXPECT_NEAR(third->GetLocalPosition().y, 0, 1e-3);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"task refresh", "small refresh"}));

  // A script-supplied count far past the rows is no loop over that count.
  kvltest::Recorded().clear();
  // This is the largest 32-bit int, so the walk has to end at the missing row 2 and not at the
  // count.
  list->ShowPlay(2147483647);
  list->showMove();  // row 1 slides again; row 2 is still missing
  Run(1.0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"task refresh", "small refresh"}));
}

TEST_F(RewardWindowsTest, RewardLabelRisesThenGoes) {
  auto label = Node("label", nullptr);
  auto rect = label->GetComponent<host::RectTransform>();
  rect->SetAnchoredPosition({5, 40});
  auto child = Node("child", label);
  auto paly = label->AddComponent<UIShowPaly>();
  paly->ShowPlay(true);
  // The label starts from the local origin whatever its earlier place, here {5, 40}.
  EXPECT_EQ(label->GetTransform()->GetLocalPosition(), (host::Vector3{0, 0, 0}));
  Run(0.3);
  Run(1.0);
  // The shared pointers still hold the objects, so destruction is tested with IsNull; the child
  // goes with its parent.
  EXPECT_TRUE(host::Object::IsNull(label));
  EXPECT_TRUE(host::Object::IsNull(child));
}

TEST_F(RewardWindowsTest, PulseGainsItsScalePartFromTheSecondCycle) {
  auto go = Node("pulse", nullptr);
  // Inactive while the fields are set, so the component wakes with its colours and scales filled
  // in.
  go->SetActive(false);
  auto image = go->AddComponent<host::Image>();
  auto pulse = go->AddComponent<UIEffectTask>();
  pulse->speed_Color = 0.5f;
  pulse->vecfrom = {1, 1, 1};
  pulse->vecto = {2, 2, 2};
  pulse->cloto = host::Color(1, 0, 0, 1);
  pulse->clofrom = host::Color(1, 1, 1, 1);
  go->SetActive(true);
  Run(0.9);  // the first cycle: colour only
  // After 0.9 s the scale is still exactly 1; by 1.5 s it has left vecfrom for vecto and passed
  // 1.1.
  EXPECT_EQ(go->GetTransform()->GetLocalScale().x, 1);
  Run(0.6);  // into the second cycle
  EXPECT_GT(go->GetTransform()->GetLocalScale().x, 1.1f);
  (void)image;
}

}  // namespace
}  // namespace ui_show_super_hero_wnd_test_local
