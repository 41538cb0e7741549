// The window companions, effects, localised text and clipboard as scripts drive them.
#include "bindings/ui/UiScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/system/Application.h"
#include "host/ui/Dropdown.h"
#include "tests/support/BoundLua.h"

namespace {

// Exercises window components from scripts and checks the result in both Lua and C++: fields,
// methods, static functions, enumerations and lists. The components share one game object,
// published as go, and Add gives each a global name for the scripts. Most tests pair accepted
// calls with refused ones, to pin down how arguments are counted and which types may cross.
class UiWrapsTest : public kvltest::BoundLua<> {
 protected:
  UiWrapsTest() {
    m_go = host::GameObject::Create("Window");
    Global("go", m_go);
  }
  // Runs before the base class is destroyed, so the components go while the base that supplies L()
  // still exists.
  ~UiWrapsTest() override { host::Object::DestroyImmediate(m_go); }

  template <class T>
  void Global(const char* name, const std::shared_ptr<T>& v) {
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), v);
    lua_setglobal(L(), name);
  }
  template <class T>
  std::shared_ptr<T> Add(const char* name) {
    auto c = m_go->AddComponent<T>();
    Global(name, c);
    return c;
  }

  std::shared_ptr<host::GameObject> m_go;
};

TEST_F(UiWrapsTest, ScriptDrivesAComponentThroughFunctionsAndVariables) {
  auto flag = Add<UIFlag>("flag");
  Global("sameFlag", flag);
  // InitLevel cuts 3.9 down to 3 rather than rounding it. flag and sameFlag were pushed
  // separately, yet rawequal holds, so one object maps to one Lua value.
  Results({
      {"flag:InitData(7) flag:InitLevel(3.9) return flag.curId, flag.curLevel", "7,3"},
      {"flag.curLevel = 12 return flag.curLevel", "12"},
      {"return flag == sameFlag, rawequal(flag, sameFlag)", "true,true"},
  });
  EXPECT_EQ(flag->curId, 7);
  EXPECT_EQ(flag->curLevel, 12);
  // The reported counts include flag, which the colon passes: no arguments reads as 1 and two as
  // 3.
  Errors({
      {"flag:InitData()", "no overload for method takes '1' arguments"},
      {"flag:InitData(1, 2)", "no overload for method takes '3' arguments"},
  });
}

TEST_F(UiWrapsTest, StaticFunctionsTakeADotAndCountAColonAsAnArgument) {
  auto home = Add<UIHomeWnd>("home");
  auto clip = Add<UICopyToClipboard>("clip");
  // The distance is that of a 3-4-5 triangle. Both clipboard calls write the same clipboard, so
  // the later 'copied' is what remains to be checked.
  Results({
      {"return UIHomeWnd.GetDistance(vec3.New(0, 0, 0), vec3.New(3, 4, 0))", "5"},
      {"return type(UIHomeWnd.GetDistance(vec3.New(0, 0, 0), vec3.New(0, 0, 1)))", "number"},
      {"UICopyToClipboard.CopyToClipboard('abc') return 1", "1"},
      {"clip:CopyText('copied') return 1", "1"},
  });
  EXPECT_EQ(host::Application::Clipboard(), "copied");
  // These functions are static, so the object before the colon becomes an extra argument and the
  // count no longer fits.
  Errors({
      {"home:GetDistance(vec3.New(0, 0, 0), vec3.New(3, 4, 0))",
       "no overload for method takes '3' arguments"},
      {"clip:CopyToClipboard('x')", "no overload for method takes '2' arguments"},
  });
}

TEST_F(UiWrapsTest, WrongArgumentKindsRaiseTheTypeError) {
  Add<UIFlag>("flag");
  Add<UISchoolWnd>("school");
  for (const char* code : {"flag:InitData({})", "school:InitData({})", "flag.curId = 'x'"})
    EXPECT_NE(Error(code), "(no error)") << code;
  EXPECT_NE(Error("flag:InitData({})").find("number"), std::string::npos);
}

TEST_F(UiWrapsTest, TweenEnumerationsCrossAsEnumerationObjectsOnly) {
  auto move = Add<TweenerImageColorMove>("move");
  Add<TweenerImagePosMove>("pos");
  // The values are set from C++ because a script cannot assign plain numbers here; it can only
  // pass on enumeration objects it has read.
  move->colorease = host::Ease::OutQuad;
  move->loopType = host::LoopType::Yoyo;
  // An enumeration object read from one component can be assigned to another, and equal values
  // compare equal.
  Results({
      {"return type(move.colorease), type(move.loopType)", "userdata,userdata"},
      {"pos.posease = move.colorease pos.loopType = move.loopType "
       "return pos.posease == move.colorease",
       "true"},
  });
  EXPECT_NE(Error("move.colorease = 1"), "(no error)");
  EXPECT_NE(Error("move.loopType = 0"), "(no error)");
  // The refused assignment left the earlier value in place.
  EXPECT_EQ(move->colorease, host::Ease::OutQuad);
  auto pos = m_go->GetComponent<TweenerImagePosMove>();
  EXPECT_EQ(pos->posease, host::Ease::OutQuad);
  EXPECT_EQ(pos->loopType, host::LoopType::Yoyo);
}

TEST_F(UiWrapsTest, DropDownListTakesAScriptTableOfTexts) {
  // The dropdown goes on the object that the script passes as go, where SetDropDownList fills it.
  auto dd = m_go->AddComponent<host::Dropdown>();
  Add<UIDismantlingWnd>("wnd");
  Results({{"wnd:SetDropDownList(go, 1, {'iron', 'wood', 'stone'}) return 1", "1"}});
  ASSERT_EQ(dd->options.size(), 3u);
  // Lua's second entry, 'wood', lands at index 1 because the C++ options count from 0.
  EXPECT_EQ(dd->options[1].text, "wood");
  // One entry that is not a text, here a nested table, is enough to make the whole call fail.
  EXPECT_NE(Error("wnd:SetDropDownList(go, 1, {'a', {}})"), "(no error)");
}

TEST_F(UiWrapsTest, LocalizationTextUsesItsOwnTextProperty) {
  auto text = Add<KVL::Proxy::LocalizationText>("ltext");
  // The script never sets modifybl; it turns true as a result of assigning text.
  Results({
      {"ltext.loncalekey = 'hello' return ltext.loncalekey", "hello"},
      {"ltext.text = 'Shown' return ltext.text, ltext.modifybl", "Shown,true"},
  });
  EXPECT_TRUE(text->modifybl) << "the class's own setter ran";
  EXPECT_EQ(text->GetText(), "Shown");
}

TEST_F(UiWrapsTest, LayoutWatcherAndEffectVariables) {
  auto fit = Add<Contentsizefitter>("fit");
  auto fade = Add<CanvasGroupChange>("fade");
  Results({
      {"fit.width = 20 fit.callUIName = 'Mail' fit.IsAutomatic = false fit.setContent = go "
       "return fit.width, fit.callUIName, fit.IsAutomatic, fit.setContent == go",
       "20,Mail,false,true"},
      {"fade.MainVelue = 0.5 fade.Speed = 2 return fade.MainVelue, fade.Speed", "0.5,2"},
  });
  EXPECT_EQ(fit->callUIName, "Mail");
  EXPECT_FLOAT_EQ(fade->MainVelue, 0.5f);
}

TEST_F(UiWrapsTest, HomeRowListIsHeldAndHandedBack) {
  auto home = Add<UIHomeWnd>("home");
  auto row = m_go->AddComponent<UIHomeRow>();
  home->UIHomeRowList.push_back(row);
  // Assigning the list to itself must keep its contents. Clearing the target before copying would
  // lose the row, which the size check below would catch.
  Results({{"local l = home.UIHomeRowList home.UIHomeRowList = l return l ~= nil", "true"}});
  ASSERT_EQ(home->UIHomeRowList.size(), 1u);
  EXPECT_EQ(home->UIHomeRowList[0], row);
  // Assigning nil empties the C++ vector.
  Results({{"home.UIHomeRowList = nil return 1", "1"}});
  EXPECT_TRUE(home->UIHomeRowList.empty());
  EXPECT_NE(Error("home.UIHomeRowList = go"), "(no error)") << "only a row list or nil";
}

TEST_F(UiWrapsTest, ChangeNameFadeInComesUnstartedAndRowsAreALiveList) {
  Add<UIChangeNameWnd>("wnd");
  auto home = Add<UIHomeWnd>("home");
  home->UIHomeRowList.push_back(m_go->AddComponent<UIHomeRow>());
  // The routine is handed back with isStarted false. RemoveAt counts from 1, so it takes out the
  // only row, and the vector in C++ shrinks with it because the script holds the live list.
  Results({
      {"local r = wnd:ShowCreate() return tostring(r), r.isStarted", "HostEngine.Routine,false"},
      {"local l = home.UIHomeRowList local n = l.Count l:RemoveAt(1) return n, l.Count", "1,0"},
  });
  EXPECT_TRUE(home->UIHomeRowList.empty());
}

}  // namespace
