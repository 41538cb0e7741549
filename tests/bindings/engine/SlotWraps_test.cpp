// The runtime's log, profiler and injection tables, the crash-report client, the outline and
// gradient effects and the layout groups' padding, alignment and constraint, as game scripts
// and window templates use them.
#include <gtest/gtest.h>

#include <memory>

#include "bindings/engine/SlotWraps.h"
#include "host/device/CrashReporter.h"
#include "host/lua/ArgObjects.h"
#include "host/system/LogCapture.h"
#include "host/system/Profiler.h"
#include "host/tween/TweenManager.h"
#include "tests/bindings/engine/EngineLua.h"

namespace {

// Panel (rect 300x100, a row with padding, an outline and a gradient)
//   A, B (rect 50x40)
//   Grid (rect 200x200, a grid of two columns)
constexpr const char* kPanel = R"({
  "name": "Panel",
  "rectTransform": {"sizeDelta": [300, 100]},
  "components": [
    {"type": "HostEngine.UI.HorizontalLayoutGroup",
     "fields": {"childForceExpandWidth": false, "childForceExpandHeight": false,
                "padding": [5, 0, 8, 0]}},
    {"type": "KVL.Outline",
     "fields": {"effectColor": [1, 0, 0, 1], "effectDistance": [2, -2], "useGraphicAlpha": false}},
    {"type": "HostUIGradient.GradientEffect",
     "fields": {"topColor": [1, 1, 0, 1], "bottomColor": [0, 0, 1, 1], "direction": 1}}
  ],
  "children": [
    {"name": "A", "rectTransform": {"sizeDelta": [50, 40]}},
    {"name": "B", "rectTransform": {"sizeDelta": [50, 40]}},
    {"name": "Grid", "rectTransform": {"sizeDelta": [200, 200]},
     "components": [{"type": "HostEngine.UI.GridLayoutGroup",
                     "fields": {"constraint": 1, "constraintCount": 2}}]}
  ]
})";

// Gives each test its own panel, reachable natively through the member panel and from scripts
// through the globals panel and row. Tests can therefore change padding, effects or constraints
// freely, and the destructor clears the process-wide state they touch.
class SlotWrapsTest : public kvltest::EngineLua {
 protected:
  // Uses EXPECT_TRUE because the ASSERT macros return from the function, which a constructor does
  // not allow. A failed template is reported, but the lines after it still run.
  SlotWrapsTest() {
    panel = FromTemplate(kPanel);
    EXPECT_TRUE(panel);
    host::lua::Arg<std::shared_ptr<host::GameObject>>::Push(L(), panel);
    lua_setglobal(L(), "panel");
    Run("row = panel:GetComponent(typeof(HostEngine.UI.HorizontalLayoutGroup))");
  }
  // Tweens, the current crash reporter and the profiler live outside the fixture. Left alone, a
  // running tween, a test's recorder or an open sample would reach into the next test.
  ~SlotWrapsTest() override {
    host::TweenManager::Instance().KillAll();
    host::CrashReporter::SetCurrent(nullptr);
    host::Profiler::Reset();
  }
  std::shared_ptr<host::GameObject> panel;
};

// Checks the two effects from both sides: the template's values natively and in Lua, then the
// script's changes natively again. The template may give the direction as the number 1, but a
// script has to pass the enumeration value.
TEST_F(SlotWrapsTest, TemplatesNameTheOutlineAndTheGradient) {
  auto outline = panel->GetComponent<host::Outline>();
  auto gradient = panel->GetComponent<host::GradientEffect>();
  ASSERT_TRUE(outline);
  ASSERT_TRUE(gradient);
  EXPECT_EQ(outline->effectColor, host::Color::Red());
  EXPECT_EQ(gradient->direction, host::GradientEffect::Direction::Horizontal);
  Run(R"(
    o = panel:GetComponent(typeof(KVL.Outline))
    g = panel:GetComponent(typeof(HostUIGradient.GradientEffect))
  )");
  // The x distance of 5000 is clamped to 600 while -3 is within range and stays. Later rows reuse
  // the globals o and g set just before.
  Results({
      {"local d = o.effectDistance return o.effectColor.r, d.x, d.y, o.useGraphicAlpha",
       "1,2,-2,false"},
      {"o.effectDistance = vec2.New(5000, -3) return o.effectDistance.x, o.effectDistance.y",
       "600,-3"},
      {"o.enabled = false return o.enabled, o.gameObject.name", "false,Panel"},
      {"return g.topColor.g, g.bottomColor.b, g.direction == "
       "HostUIGradient.GradientEffect.Direction.Horizontal",
       "1,1,true"},
      {"g.direction = HostUIGradient.GradientEffect.Direction.Vertical g.topColor = colour.New(0, "
       "1, 0, 1) "
       "return g.direction == HostUIGradient.GradientEffect.Direction.Vertical",
       "true"},
      {"return panel:GetComponent('Outline') == o, KVL.Outline1 ~= KVL.Outline", "true,true"},
  });
  // The handles were taken before the script ran, so these lines show that its writes went to the
  // same components.
  EXPECT_EQ(gradient->direction, host::GradientEffect::Direction::Vertical);
  EXPECT_EQ(gradient->topColor, host::Color(0, 1, 0, 1));
  EXPECT_EQ(outline->GetEffectDistance().x, 600);
  Errors({{"g.direction = 1",
           "bad argument #2 to 'HostUIGradient.GradientEffect.direction' "
           "(HostUIGradient.GradientEffect.Direction expected, got number)"}});
}

// Padding is listed as left, right, top, bottom. The horizontal and vertical values are sums: 5 +
// 0 = 5 and 8 + 0 = 8 from the template, then 10 + 20 = 30 after the script's change.
TEST_F(SlotWrapsTest, AScriptSetsPaddingAndAlignmentAndReadsThemBack) {
  Results({
      // The template's padding; reading it gives the script the rect-offset class.
      {"local p = row.padding return p.left, p.right, p.top, p.bottom, p.horizontal, p.vertical",
       "5,0,8,0,5,8"},
      {"row.padding = HostEngine.RectOffset.New(10, 20, 4, 6) "
       "local p = row.padding return p.left, p.right, p.top, p.bottom, p.horizontal",
       "10,20,4,6,30"},
      // A value: changing a copy leaves the group's padding as it was until it is set back.
      {"local p = row.padding p.left = 1 local before = row.padding.left row.padding = p "
       "return before, row.padding.left, row.padding == p",
       "10,1,true"},
      {"return row.childAlignment == HostEngine.TextAnchor.UpperLeft", "true"},
      {"row.childAlignment = HostEngine.TextAnchor.LowerRight "
       "return row.childAlignment == HostEngine.TextAnchor.LowerRight",
       "true"},
  });
  // The left side is 1 because the script's last write put its edited copy back; the other three
  // sides are still those it set earlier.
  auto row = panel->GetComponent<host::HorizontalLayoutGroup>();
  ASSERT_TRUE(row);
  EXPECT_EQ(row->padding, (host::RectOffset{1, 20, 4, 6}));
  EXPECT_EQ(row->childAlignment, host::TextAnchor::LowerRight);
  // Lower right: the children end at the right padding and sit on the bottom padding.
  Run("row.childAlignment = HostEngine.TextAnchor.UpperLeft row:SetLayoutHorizontal()");
  // With upper-left alignment A is placed from the new padding: x = 1 + 25 = 26 and y = -(4 + 20)
  // = -24.
  Results({{"local a = panel.transform:Find('A').anchoredPosition return a.x, a.y", "26,-24"}});
  Errors({
      {"row.padding = nil",
       "bad argument #2 to 'HostEngine.UI.LayoutGroup.padding' "
       "(HostEngine.RectOffset expected, got nil)"},
      {"row.childAlignment = 4",
       "bad argument #2 to 'HostEngine.UI.LayoutGroup.childAlignment' "
       "(HostEngine.TextAnchor expected, got number)"},
  });
}

// The template's constraint 1 reaches the script as FixedColumnCount. Switching to FixedRowCount
// keeps the count of 2, so the two properties are independent. The enumeration sits inside the
// class table, next to the class's functions.
TEST_F(SlotWrapsTest, TheGridConstraintIsAnEnumerationOfItsClass) {
  Run("grid = panel.transform:Find('Grid'):GetComponent(typeof(HostEngine.UI.GridLayoutGroup))");
  Results({
      {"local C = grid.constraint return C == "
       "HostEngine.UI.GridLayoutGroup.Constraint.FixedColumnCount",
       "true"},
      {"grid.constraint = HostEngine.UI.GridLayoutGroup.Constraint.FixedRowCount "
       "return grid.constraint == HostEngine.UI.GridLayoutGroup.Constraint.FixedRowCount, "
       "grid.constraintCount",
       "true,2"},
      {"return type(HostEngine.UI.GridLayoutGroup.SetLayoutHorizontal)", "function"},
  });
  auto grid =
      panel->GetTransform()->Find("Grid")->GetGameObject()->GetComponent<host::GridLayoutGroup>();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->constraint, host::GridLayoutGroup::Constraint::FixedRowCount);
}

// Tweens a value type, so the tween has to read through the getter and write each new padding
// through the setter. The script reads row.padding first, which also makes the RectOffset class
// available for the end value.
TEST_F(SlotWrapsTest, ARectOffsetTweensToItsEnd) {
  Run(R"(
    T = HostTween.Tweening
    p = row.padding
    done = 0
    tw = T.TweenController.To(T.Core.RectOffsetGetter(function() return row.padding end),
                              T.Core.RectOffsetSetter(function(v) row.padding = v end),
                              HostEngine.RectOffset.New(25, 10, 28, 40), 1)
    tw:SetEase(T.Ease.Linear):OnComplete(function() done = done + 1 end)
  )");
  // Five of the six frames count, which is 0.5 of the 1 second. With linear ease, the padding is
  // halfway from (5, 0, 8, 0) to (25, 10, 28, 40), that is (15, 5, 18, 20).
  engine.RunFrames(6, 0.1);  // the first frame only starts it
  auto row = panel->GetComponent<host::HorizontalLayoutGroup>();
  EXPECT_EQ(row->padding, (host::RectOffset{15, 5, 18, 20}));
  // Another 0.6 seconds goes past the end. The padding must stop exactly on the target, and the
  // completion callback must have run once.
  engine.RunFrames(6, 0.1);
  EXPECT_EQ(row->padding, (host::RectOffset{25, 10, 28, 40}));
  Results({{"return done, tw:IsComplete(), row.padding.bottom", "1,true,40"}});
}

// Follows a line from either side through the recorder to the script callback. The owner table
// given with the function arrives as self, which is where the tag w comes from.
TEST_F(SlotWrapsTest, TheCrashReporterHandsLoggedLinesToTheScriptCallback) {
  auto reporter = std::make_shared<host::RecordingCrashReporter>();
  // The recorder has to be current before the script runs, since the script's calls are expected
  // to land in it.
  host::CrashReporter::SetCurrent(reporter);
  Run(R"(
    got = {}
    owner = {tag = 'w'}
    CrashReporter.RegisterLogCallback(CrashReporter.LogMessageCallback(function(self, level, text)
      got[#got + 1] = self.tag .. ':' .. tostring(level == CrashLogSeverity.Warning) .. ':' .. text
      CrashReporter.Log(CrashLogSeverity.Info, 'inside')
    end, owner))
    CrashReporter.Init('app-1')
    CrashReporter.SetUserId('u7')
    CrashReporter.Log(CrashLogSeverity.Warning, 'from script')
  )");
  // Logs from the native side with level 3, which the callback sees as Warning.
  reporter->Log(3, "from native");
  Run("CrashReporter.ReportException('NullReference', 'no label', 'at Window:Show')");
  // An exception reaches the callback too, as its name and message joined by a colon, and at a
  // level other than Warning. Its stack is kept apart, in Exceptions().
  EXPECT_EQ(Eval("return #got, got[1], got[2], got[3]"),
            "3,w:true:from script,w:true:from native,w:false:NullReference: no label");
  EXPECT_TRUE(reporter->Started());
  EXPECT_EQ(reporter->AppId(), "app-1");
  EXPECT_EQ(reporter->UserId(), "u7");
  // Lines logged inside the callback are recorded but not handed on again.
  ASSERT_EQ(reporter->Lines().size(), 5u);
  // The order shows that a line is recorded before the callback sees it. The five lines are from
  // script, inside, from native, inside, and the inside logged while the exception was handed on.
  // The exception itself is not among them.
  EXPECT_EQ(reporter->Lines()[1].text, "inside");
  ASSERT_EQ(reporter->Exceptions().size(), 1u);
  EXPECT_EQ(reporter->Exceptions()[0].stack, "at Window:Show");
  // Registering nil removes the callback, so got stays at 3 although another line is logged.
  Results({
      {"return CrashReporter.hasLogCallback", "true"},
      {"CrashReporter.RegisterLogCallback(nil) CrashReporter.Log(CrashLogSeverity.Error, 'x') "
       "return CrashReporter.hasLogCallback, #got",
       "false,3"},
  });
  // A failing callback is logged; the native caller goes on.
  Run("CrashReporter.RegisterLogCallback(CrashReporter.LogMessageCallback(function() error('bad') "
      "end))");
  // The capture has to exist before the line is logged, or the warning about the failing callback
  // would be missed.
  host::LogCapture capture(true);
  reporter->Log(5, "still recorded");
  EXPECT_EQ(reporter->Lines().back().text, "still recorded");
  EXPECT_TRUE(capture.Contains(host::LogType::Warning, "bad"));
}

// Runs the log, profiler and injection tables. The capture starts before the script so that it
// sees all three log lines.
TEST_F(SlotWrapsTest, TheRuntimeTablesLogProfileAndReportNoInjection) {
  host::LogCapture capture(true);
  Run(R"(
    LuaLog.Log('hello')
    LuaLog.LogWarning('careful')
    LuaLog.LogError(42)
    LuaProfiler.BeginSample('outer')
    LuaProfiler.BeginSample('inner')
    LuaProfiler.EndSample()
    LuaProfiler.EndSample()
    LuaProfiler.EndSample()  -- unbalanced: ignored
    LuaProfiler.BeginSample('open')
  )");
  // LogError accepts the number 42 and logs it as text, whereas a table is refused by the error
  // check at the end.
  EXPECT_EQ(capture.Texts(), (std::vector<std::string>{"hello", "careful", "42"}));
  EXPECT_TRUE(capture.Contains(host::LogType::Error, "42"));
  // Samples are counted when they close, so outer and inner have one each. The sample named open
  // is still running: it is absent here and accounts for the depth of 1, which also shows that the
  // extra EndSample did not push the depth below 0.
  auto closed = host::Profiler::Closed();
  EXPECT_EQ(closed["outer"], 1u);
  EXPECT_EQ(closed["inner"], 1u);
  EXPECT_EQ(closed.count("open"), 0u);
  EXPECT_EQ(host::Profiler::Depth(), 1u);
  // A function that nobody replaced reports kind None and a count of 0, so scripts can ask about
  // any name without an error.
  Results({
      {"return HostLua.InjectionStation.IsInjected('GameMain.Start'), "
       "HostLua.InjectionStation.injectedCount",
       "false,0"},
      {"return HostLua.InjectionStation.GetInjectionKind('GameMain.Start') == "
       "HostLua.InjectionKind.None, HostLua.InjectionKind.Replace ~= nil",
       "true,true"},
  });
  Errors({{"LuaLog.Log({})", "bad argument #1 to 'LuaLog.Log' (string expected, got table)"}});
}

}  // namespace
