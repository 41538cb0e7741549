/*
 * Runs the home window components against a Lua state whose window tables are stubs that record a
 * line when called, so a test can check both the C++ state and what reached the script. Node
 * builds the object tree, and frames of 0.05 s drive glides, scaling and repeating ticks. The
 * record is shared within a test, so later checks must allow for earlier lines.
 */
#include "ui/UIHomeWnd.h"

#include "host/object/RectTransform.h"
#include "host/ui/UiTypes.h"
#include "tests/script/ScriptFixture.h"

namespace ui_home_wnd_test_local {
namespace {

using kvltest::Recorded;

class UIHomeWndTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    host::RegisterUiTypes();
    BuildBundle({{"Main", "function Main() end"}, {"bridge", kBridge}});
    InitBundleState();
    ASSERT_TRUE(lua->DoString(R"lua(
      UIHomeWnd = {
        SecondRun = function() record("home tick") end,
        Arrived = function(obj, id) record("arrived " .. obj.name .. " " .. id) end,
        Scaled = function() record("scaled") end }
      UIActivityCenterWnd = { SecondRun = function() record("activity tick") end }
      UISchoolWnd = { AddModel = function(id, t) record("model " .. id) end }
    )lua"));
    lua->InitStart();
    Recorded().clear();
  }
  static std::shared_ptr<host::GameObject> Node(const std::string& name,
                                                std::shared_ptr<host::GameObject> parent,
                                                host::Vector2 size = {100, 100},
                                                host::Vector2 pos = {}) {
    auto go = host::GameObject::Create(name);
    auto rt = go->AddComponent<host::RectTransform>();
    if (parent) rt->SetParent(parent->GetTransform(), false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
  }
  // The 1e-9 margin absorbs rounding in t: eight steps of 0.05 can sum to just under 0.4, which
  // would otherwise cost Run(0.4) a ninth frame.
  void Run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame(0.05);
  }
};

TEST_F(UIHomeWndTest, PanIsClampedToThePictureAndCallsBackWithTheSpot) {
  auto view = Node("view", nullptr, {800, 600});
  auto picture = Node("picture", view, {1200, 600});
  auto home = Node("HomeWnd", nullptr)->AddComponent<UIHomeWnd>();
  // The picture is 1200 wide in an 800 view, so it may shift by (1200 - 800) / 2 = 200 either way.
  // Centring a spot at 350 asks for -350 and is held at -200, -50 gives 50 unchanged, and -260
  // asks for 260 and is held at 200.
  struct Case {
    float spotX, expected;
  } cases[] = {{350, -200}, {-50, 50}, {-260, 200}};
  int n = 1;
  for (const auto& c : cases) {
    auto spot = Node(std::to_string(n++), picture, {10, 10}, {c.spotX, 0});
    auto target = Node("target", spot);
    // A duration of 0 places the picture within the call, so the checks need no frame. The script
    // receives the target's parent: the recorded names are 1, 2 and 3, not target.
    home->DOMove(picture, target, 0, "Arrived");
    EXPECT_FLOAT_EQ(home->mRectContent->GetAnchoredPosition().x, c.expected) << c.spotX;
    EXPECT_FLOAT_EQ(picture->GetComponent<host::RectTransform>()->GetAnchoredPosition().x,
                    c.expected);
  }
  EXPECT_FALSE(home->mRectContent->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"arrived 1 1", "arrived 2 2", "arrived 3 3"}));
}

TEST_F(UIHomeWndTest, ShortPansDoNotMoveButCallBackAndLongOnesGlide) {
  auto view = Node("view", nullptr, {800, 600});
  auto picture = Node("picture", view, {1200, 600});
  auto home = Node("HomeWnd", nullptr)->AddComponent<UIHomeWnd>();
  auto row = Node("row", view)->AddComponent<UIHomeRow>();
  row->speed = 0.5f;
  row->MainRowObj = picture->GetComponent<host::RectTransform>();
  home->UIHomeRowList.push_back(row);
  auto spot = Node("7", picture, {10, 10}, {-100, 0});
  auto target = Node("target", spot);
  home->MoveSize = 100;
  home->DOMove(picture, target, 1, "Arrived");  // d is exactly 100
  EXPECT_EQ(picture->GetComponent<host::RectTransform>()->GetAnchoredPosition().x, 0);
  // A pan no longer than MoveSize is skipped, yet the callback still fires within the call. The id
  // 7 comes from the spot's name, as this is the first call.
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"arrived 7 7"}));
  home->MoveSize = 10;
  home->DOMove(picture, target, 1, "Arrived");
  EXPECT_EQ(Recorded().size(), 1u);
  Run(1.2);
  EXPECT_NEAR(picture->GetComponent<host::RectTransform>()->GetAnchoredPosition().x, 100, 1e-3);
  // The row follows at its own speed: 100 * 0.5 = 50.
  EXPECT_NEAR(row->GetComponent<host::RectTransform>()->GetAnchoredPosition().x, 50, 1e-3);
  EXPECT_EQ(Recorded().size(), 2u);
}

TEST_F(UIHomeWndTest, DurationTexts) {
  struct Case {
    int second;
    const char* text;
  } cases[] = {{0, "00:00:00"},
               {59, "00:00:59"},
               {3725, "01:02:05"},
               {36000, "10:00:00"},
               {40000, "11:06:40"}};
  for (const auto& c : cases) EXPECT_EQ(UIHomeWnd::TransTimeSecondIntToString(c.second), c.text);
  // z is left out: 3 and -4 give 5, while the z gap of 4 would raise it to about 6.4.
  EXPECT_DOUBLE_EQ(UIHomeWnd::GetDistance({0, 0, 5}, {3, -4, 9}), 5.0);
}

TEST_F(UIHomeWndTest, TicksScaleCallbackAndFlag) {
  auto home = Node("HomeWnd", nullptr)->AddComponent<UIHomeWnd>();
  home->InitData();
  home->InitData();  // no guard: two ticks a second
  Frame(0.05);
  EXPECT_EQ(Recorded().size(), 2u);
  Recorded().clear();
  auto act = Node("Activity", nullptr)->AddComponent<UIActivityCenterWnd>();
  act->InitData();
  act->InitData();
  Frame(0.05);
  int activity = 0;
  // The two home repeats are still running, so their lines may be mixed in and activity lines are
  // counted by text.
  for (const auto& l : Recorded()) activity += l == "activity tick";
  EXPECT_EQ(activity, 1);
  // Clearing must also lift the guard against a second start, or the next InitData would leave the
  // window without a tick.
  act->clearData();
  EXPECT_FALSE(act->IsInvoking("SecondRun"));
  act->InitData();
  EXPECT_TRUE(act->IsInvoking("SecondRun"));

  Recorded().clear();
  auto thing = Node("thing", nullptr);
  home->DOScale(thing, 0.5f, 2, 0.2f, "Scaled");
  EXPECT_EQ(thing->GetTransform()->GetLocalScale().x, 0.5f);
  Run(0.4);
  EXPECT_EQ(thing->GetTransform()->GetLocalScale().x, 2);
  int scaled = 0;
  for (const auto& l : Recorded()) scaled += l == "scaled";
  EXPECT_EQ(scaled, 1);

  auto flag = Node("flag", nullptr)->AddComponent<UIFlag>();
  flag->InitData(4);
  flag->InitLevel(9);
  EXPECT_EQ(flag->curId, 4);
  EXPECT_EQ(flag->curLevel, 9);
}

TEST_F(UIHomeWndTest, SchoolReportsSlotsUnderPositiveNumbersIncludingInactiveOnes) {
  auto school = Node("SchoolWnd", nullptr);
  // Only 3 and 12 qualify: abc is no number, 0 is not positive, and 5 has no child named model.
  Node("model", Node("3", school));
  auto hidden = Node("12", school);
  Node("model", hidden);
  hidden->SetActive(false);
  Node("model", Node("abc", school));
  Node("model", Node("0", school));
  Node("other", Node("5", school));
  school->AddComponent<UISchoolWnd>()->InitData("model");
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"model 3", "model 12"}));
}

}  // namespace
}  // namespace ui_home_wnd_test_local
