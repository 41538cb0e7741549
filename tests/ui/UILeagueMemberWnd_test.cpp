/*
 * Checks that the league window components pass widget events and timer ticks on to Lua functions
 * under the UI table. The Lua stubs write their name and arguments to the shared record, and Calls
 * reads it back. Widgets are built by hand, handed to a component, then changed or stepped by
 * frames.
 */
#include "ui/UILeagueMemberWnd.h"

#include "host/object/RectTransform.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTypes.h"
#include "tests/script/ScriptFixture.h"

namespace ui_league_member_wnd_test_local {
namespace {

// Keeps the order of the record. rfind with position 0 tests the prefix alone, so toid elsewhere
// in a line does not drop it.
std::vector<std::string> Calls() {
  std::vector<std::string> out;
  for (const auto& line : kvltest::Recorded())
    if (line.rfind("toid ", 0) != 0) out.push_back(line);
  return out;
}

class LeagueWindowsTest : public kvltest::ScriptFixture {
 protected:
  void SetUp() override {
    ScriptFixture::SetUp();
    host::RegisterUiTypes();
    BuildBundle({{"Main", "function Main() end"}, {"bridge", kBridge}});
    InitBundleState();
    // In named, select("#", ...) counts nil arguments too, and the inner parentheses cut select(i,
    // ...) to one value. A line with just the name therefore means the function was called with no
    // arguments.
    ASSERT_TRUE(lua->DoString(R"lua(
      local function named(n) return function(...)
        local parts = { n }
        for i = 1, select("#", ...) do parts[#parts + 1] = tostring((select(i, ...))) end
        record(table.concat(parts, " "))
      end end
      UI = {
        LeagueFoundStateWnd = { UpdateInputField = named("found input") },
        LeagueMainWnd = { UpdateInputField = named("main input"), UpdateSlider = named("slider") },
        LeagueGroupingWnd = { UpdateInputField = named("grouping input"), SecondRun = named("tick") },
        LeagueMemberWnd = { Dropdown = named("Dropdown"), Dropdown_mark = named("Dropdown_mark") } }
    )lua"));
    lua->InitStart();
    kvltest::Recorded().clear();
  }
  static std::shared_ptr<host::GameObject> Node(
      const std::string& name, std::shared_ptr<host::GameObject> parent = nullptr) {
    auto go = host::GameObject::Create(name);
    go->AddComponent<host::RectTransform>();
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
  }
};

TEST_F(LeagueWindowsTest, DropdownsAreStoredOnceAndMissingOnesAreLogged) {
  auto member = Node("LeagueMemberWnd")->AddComponent<UILeagueMemberWnd>();
  auto go = Node("drop");
  auto dd = go->AddComponent<host::Dropdown>();
  dd->options.push_back({"old", nullptr});
  member->initDrop(go, 1);
  EXPECT_TRUE(dd->options.empty());
  for (const char* s : {"a", "b", "c"}) member->SetDropdown(go, 2, s);
  EXPECT_EQ(dd->options.size(), 3u);
  EXPECT_EQ(member->DropdownAt(2), dd);
  member->SetDropdownValue(go, 2);
  member->Choose1();
  member->Choose2();
  // The same dropdown sits under index 1 and index 2, so both choices report the same numbers and
  // differ just in the function called.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Dropdown 2 1", "Dropdown_mark 2 1"}));
  auto plain = Node("plain");
  member->SetDropdownValue(plain, 1);
  member->initDrop(plain, 3);
  // Both calls on an object without a Dropdown log the same line, hence 2.
  EXPECT_EQ(log.Count(host::LogType::Error, "obj have not Dropdown   name = plain"), 2u);
  auto other = Node("Other")->AddComponent<UILeagueMemberWnd>();
  other->Choose1();  // nothing under index 1: logged, no script call
  EXPECT_EQ(Calls().size(), 2u);
}

TEST_F(LeagueWindowsTest, ForwardersCallOncePerListenerAdded) {
  auto input = Node("input")->AddComponent<host::InputField>();
  auto found = Node("Found")->AddComponent<UILeagueFoundStateWnd>();
  found->InitInputFieldData(input);
  found->InitInputFieldData(input);
  auto main = Node("Main")->AddComponent<UILeagueMainWnd>();
  auto slider = Node("slider")->AddComponent<host::Slider>();
  main->InitDonate(slider);
  input->SetText("x");
  slider->SetValue(0.5f);
  // Registering the input twice adds two listeners, so one text change calls Lua twice; the slider
  // was registered once.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"found input", "found input", "slider"}));
}

TEST_F(LeagueWindowsTest, GroupingTickStartsOnceAndFlashEndsVisible) {
  auto member = Node("LeagueMemberWnd")->AddComponent<UILeagueMemberWnd>();
  member->InitSecondRun();
  member->InitSecondRun();
  for (int i = 0; i < 5; ++i) Frame(0.1);
  int ticks = 0;
  for (const auto& c : Calls()) ticks += c == "tick";
  // Five frames of 0.1 s give 5 or 6 ticks; a second repeat from the second InitSecondRun would
  // give about 10.
  EXPECT_GE(ticks, 5);
  EXPECT_LE(ticks, 6);

  auto grand = Node("grand");
  auto img = Node("img", Node("parent", grand))->AddComponent<host::Image>();
  member->Playflashing(img->GetGameObject(), 99);
  // The alpha falls to 0 inside the call and is back at 1 after 0.05 + 21 * 0.1 = 2.15 s.
  EXPECT_EQ(img->color.a, 0);
  Frame(0.05);
  for (int i = 0; i < 21; ++i) Frame(0.1);
  EXPECT_FLOAT_EQ(img->color.a, 1);
}

}  // namespace
}  // namespace ui_league_member_wnd_test_local
