/*
 * Checks form components that pass UI events on to Lua: drop-down lists, a name input with its
 * animation, and a slider that reports its value. SetUp builds a script bundle whose functions
 * write to a record, the tests act on host components, and Calls gives back what the scripts were
 * asked to do. The order in SetUp matters: the script tables must exist before a component calls
 * them, and the record is cleared last so that only the test's own calls count.
 */
#include "ui/UIChangeNameWnd.h"

#include "host/object/RectTransform.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTypes.h"
#include "script/LuaEntry.h"
#include "tests/script/ScriptFixture.h"

namespace {

// Returns the recorded lines in order, without those that begin with "toid ", which are not calls
// the tests look for.
std::vector<std::string> Calls() {
  std::vector<std::string> out;
  for (const auto& line : kvltest::Recorded())
    if (line.rfind("toid ", 0) != 0) out.push_back(line);
  return out;
}

class FormWindowsTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    host::RegisterUiTypes();
    BuildBundle({{"Main", "function Main() end"},
                 {"bridge", kBridge},
                 {"UI/HeroDisintegrationWnd",
                  "return { DropDownOnClick = function() record('dropdown click') end }"}});
    InitBundleState();
    ASSERT_TRUE(lua->DoString(R"lua(
      UI = { ChangeNameWnd = { UpdateInputField = function() record("name input") end } }
      UIHeroDisintegrationWnd = { ShowSelectDropDown = function(i) record("select " .. i) end }
      Settings = { Volume = function(v) record("volume " .. v) end }
    )lua"));
    lua->InitStart();
    // DropdownClick gets its module through this function; the test that empties it sees no script
    // function kept.
    HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess = lua->GetFunction("require");
    kvltest::Recorded().clear();
  }
  void TearDown() override {
    // The static field would otherwise carry a function of this Lua state past the base class's
    // clean-up and into the next test.
    HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess = {};
    ScriptFixture::TearDown();
  }
  static std::shared_ptr<host::GameObject> Node(
      const std::string& name, std::shared_ptr<host::GameObject> parent = nullptr) {
    auto go = host::GameObject::Create(name);
    go->AddComponent<host::RectTransform>();
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
  }
  void Run(double seconds) {
    // Adding 0.05 ten times can end just under 0.5, so the small margin prevents an extra frame.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) Frame(0.05);
  }
};

TEST_F(FormWindowsTest, DropDownListSetsTheCaptionAndReportsChoices) {
  auto wnd = Node("Dismantling")->AddComponent<UIDismantlingWnd>();
  auto go = Node("drop");
  auto dd = go->AddComponent<host::Dropdown>();
  // The caption text has to be attached before the list is set, as SetDropDownList writes the
  // first option into it.
  dd->captionText = Node("Label", go)->AddComponent<host::Text>();
  wnd->SetDropDownList(go, 1, {"A", "B"});
  EXPECT_EQ(dd->options.size(), 2u);
  EXPECT_EQ(dd->captionText->text, "A");
  EXPECT_EQ(dd->onValueChanged.ListenerCount(), 1);
  dd->SetValue(1);
  // Filling the list must not report a choice, so this one line comes from SetValue alone.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"select 1"}));
  EXPECT_EQ(dd->captionText->text, "B");
  // An empty list changes nothing: the two options and the caption stay.
  wnd->SetDropDownList(go, 1, {});
  EXPECT_EQ(dd->captionText->text, "B");
  EXPECT_EQ(dd->options.size(), 2u);
  wnd->SetDropdownValue(Node("plain"), 1);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "obj have not Dropdown name = plain"));
}

TEST_F(FormWindowsTest, DropdownClickOpensTheListThenCallsTheKeptFunction) {
  auto go = Node("drop");
  // The object stays inactive until both components are on it, so the click component finds its
  // Dropdown when it starts.
  go->SetActive(false);
  auto dd = go->AddComponent<host::Dropdown>();
  auto click = go->AddComponent<DropdownClick>();
  go->SetActive(true);
  Frame();
  ASSERT_TRUE(click->HasScriptFunction());
  click->OnPointerClick(std::make_shared<host::PointerEventData>());
  EXPECT_TRUE(dd->IsExpanded());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"dropdown click"}));
}

TEST_F(FormWindowsTest, DropdownClickWithoutTheModuleOnlyOpensTheList) {
  // Emptied before the component is added, so no script function can be looked up; the list must
  // still open on a click.
  HostQuarnFramework::Runtime::LuaEntry::LoadLuaSuccess = {};
  auto go = Node("drop");
  auto dd = go->AddComponent<host::Dropdown>();
  auto click = go->AddComponent<DropdownClick>();
  Frame();
  EXPECT_FALSE(click->HasScriptFunction());
  click->OnPointerClick(std::make_shared<host::PointerEventData>());
  EXPECT_TRUE(dd->IsExpanded());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(FormWindowsTest, NameWindowMovesThenFadesInAndForwardsInput) {
  auto wnd = Node("ChangeNameWnd")->AddComponent<UIChangeNameWnd>();
  auto input = Node("input")->AddComponent<host::InputField>();
  wnd->InitData(input);
  input->SetText("new name");
  // One change of the text gives exactly one script call.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"name input"}));
  auto mover = Node("mover");
  auto create = Node("create");
  // Starts hidden, so that the check after the move proves that the window itself showed it.
  create->SetActive(false);
  auto group = create->AddComponent<host::CanvasGroup>();
  wnd->Move(mover->GetTransform(), create);
  // The first half second is the move to y 50 and scale 1.6; only then does the created object
  // appear and fade in over the second half.
  Run(0.5);
  EXPECT_NEAR(mover->GetTransform()->GetLocalPosition().y, 50, 1e-3);
  EXPECT_NEAR(mover->GetTransform()->GetLocalScale().x, 1.6f, 1e-3);
  EXPECT_TRUE(create->ActiveSelf());
  Run(0.5);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(FormWindowsTest, SliderBackPassesTheValue) {
  auto back = Node("back")->AddComponent<UISliderBack>();
  // Called before mSlider is set, it must return early; the single recorded line below shows that
  // nothing was sent.
  back->OnMoveType();  // no slider: nothing
  back->mSlider = Node("slider")->AddComponent<host::Slider>();
  back->mSlider->SetValue(0.25f);
  // The two strings name the global Lua table and the function in it, here Settings.Volume, which
  // receives the slider's value.
  back->MainLua = "Settings";
  back->MainCall = "Volume";
  back->OnMoveType();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"volume 0.25"}));
}

}  // namespace
