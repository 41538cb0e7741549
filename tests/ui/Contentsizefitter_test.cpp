/*
 * Checks watchers that measure a fitted text label frame by frame and pass a size change on,
 * either to a content object's height or to a Lua function. The fixture starts a real script state
 * whose stub functions record their calls, and the tests change the label's text, run frames and
 * compare the recorded calls with the measured height.
 */
#include "ui/Contentsizefitter.h"

#include "host/object/RectTransform.h"
#include "host/system/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/Text.h"
#include "host/ui/UiTypes.h"
#include "tests/script/ScriptFixture.h"

namespace {

// What the scripts recorded, without the bridge's id lookups.
std::vector<std::string> Recorded() {
  std::vector<std::string> out;
  // Matches the prefix at position 0 only, so a line with "toid " further in is kept.
  for (const auto& line : kvltest::Recorded())
    if (line.rfind("toid ", 0) != 0) out.push_back(line);
  return out;
}

// Window scripts in a real state, reached through the bridge and by table name.
class ContentsizefitterTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    host::RegisterUiTypes();
    host::Screen::SetResolution(800, 600);
    BuildBundle({{"Main", "function Main() end"}, {"bridge", kBridge}});
    InitBundleState();
    // The names must match the fields the tests set: MailWnd is given as callUIName and MailTable
    // as module. Each stub records just its own name, so the tests can count calls.
    ASSERT_TRUE(lua->DoString(R"lua(
      UI = { MailWnd = { setObjRect = function() record("setObjRect") end } }
      MailTable = { setRect = function() record("setRect") end }
    )lua"));
    lua->InitStart();
    // Drops what start-up recorded, so tests see only the calls they cause.
    kvltest::Recorded().clear();
    auto canvas = host::GameObject::Create("Canvas");
    canvas->AddComponent<host::Canvas>();
    label = host::GameObject::Create("label");
    auto rt = label->AddComponent<host::RectTransform>();
    rt->SetParent(canvas->GetTransform(), false);
    text = label->AddComponent<host::Text>();
    text->fontSize = 10;  // one line is 12 high
    auto fitter = label->AddComponent<host::ContentSizeFitter>();
    fitter->horizontalFit = host::ContentSizeFitter::FitMode::PreferredSize;
    fitter->verticalFit = host::ContentSizeFitter::FitMode::PreferredSize;
    content = host::GameObject::Create("content");
    content->AddComponent<host::RectTransform>();
  }
  // A watcher that wakes with its fields set, as a template gives it.
  template <class T, class F>
  std::shared_ptr<T> Watch(F setUp) {
    auto go = host::GameObject::Create("watch");
    // Inactive while the component is added, so it wakes only after obj and the test's own fields
    // are set.
    go->SetActive(false);
    auto w = go->AddComponent<T>();
    w->obj = label;
    setUp(*w);
    go->SetActive(true);
    return w;
  }
  std::shared_ptr<host::GameObject> label, content;
  std::shared_ptr<host::Text> text;
};

// The content gets the measured height plus flag: 120 + 20 = 140. The later shrink to one line
// changes nothing, and callUIName has no effect in this mode.
TEST_F(ContentsizefitterTest, AutomaticModeSetsTheContentHeightOnceWithoutScripts) {
  text->text = "a\nb\nc\nd\ne\nf\ng\nh\ni\nj";  // 10 lines: 120
  auto w = Watch<Contentsizefitter>([&](Contentsizefitter& c) {
    c.setContent = content;
    c.flag = 20;
    c.callUIName = "MailWnd";
  });
  Frame();
  EXPECT_FLOAT_EQ(w->height, 120);
  EXPECT_EQ(content->GetComponent<host::RectTransform>()->GetSizeDelta(), (host::Vector2{0, 140}));
  text->text = "a";
  Frame();
  EXPECT_FLOAT_EQ(w->height, 120);
  EXPECT_TRUE(Recorded().empty());
}

TEST_F(ContentsizefitterTest, NotifyModeCallsTheWindowScriptOnEveryChange) {
  text->text = "a";
  auto w = Watch<Contentsizefitter>([&](Contentsizefitter& c) {
    c.IsAutomatic = false;
    c.callUIName = "MailWnd";
  });
  Frame();
  // The second frame measures the same size and must add no call.
  Frame();
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"setObjRect"}));
  text->text = "a\nb";
  Frame();
  EXPECT_EQ(Recorded().size(), 2u);
  EXPECT_FLOAT_EQ(w->height, 24);
}

TEST_F(ContentsizefitterTest, PresetHeightSkipsTheStartStep) {
  text->text = "a";
  auto w = Watch<Contentsizefitter>([&](Contentsizefitter& c) {
    c.IsAutomatic = false;
    c.callUIName = "MailWnd";
    // Equals the height of the one-line text, so only the width is left to differ.
    c.height = 12;
  });
  Frame();
  EXPECT_EQ(Recorded().size(), 1u);  // the width still differed in the first frame
  Frame();
  EXPECT_EQ(Recorded().size(), 1u);
}

// Unlike the window watcher, a change of width alone is not reported here; only a new height is.
TEST_F(ContentsizefitterTest, MailFitterTellsItsTableAtStartAndOnHeightChanges) {
  text->text = "a";
  Watch<MailContentsizefitter>([&](MailContentsizefitter& m) { m.module = "MailTable"; });
  Frame();
  Frame();
  EXPECT_EQ(Recorded(), (std::vector<std::string>{"setRect"}));
  text->text = "abc";  // wider, same height
  Frame();
  EXPECT_EQ(Recorded().size(), 1u);
  text->text = "a\nb";
  Frame();
  EXPECT_EQ(Recorded().size(), 2u);
}

// Each axis follows its own fit mode: the width keeps its preferred size, while the height takes
// the text's minimum, 0.
TEST_F(ContentsizefitterTest, MinimumFitMeasuresTheMinimum) {
  text->text = "abc";
  label->GetComponent<host::ContentSizeFitter>()->verticalFit =
      host::ContentSizeFitter::FitMode::MinSize;
  host::Vector2 size = Contentsizefitter::GetPreferredSize(label);
  EXPECT_GT(size.x, 0);
  EXPECT_EQ(size.y, 0);
}

}  // namespace
