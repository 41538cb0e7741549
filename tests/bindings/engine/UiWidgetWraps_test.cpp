// The engine's graphics and widgets as window scripts drive them: texts, colours, clicks,
// toggles, sliders and input fields, and the nil, wrong-type and destroyed cases.
#include <string>

#include "host/ui/EventData.h"
#include "host/ui/Graphic.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "tests/bindings/engine/UiEngineFixture.h"

namespace {

using kvltest::EngineUiTest;

// Creates host widgets under one window, hands them to Lua as globals and checks that each side
// sees what the other did. Scripts set properties and add listeners; the tests then click or
// deactivate from the host and read the globals those listeners filled. Lua globals last for the
// whole test, so counters and lists build up from one chunk to the next and the order of the steps
// matters.
TEST_F(EngineUiTest, TextIsSetAndReadBackThroughTheHostSetter) {
  auto label = Add<host::Text>("label");
  int dirty = 0;
  // The two notices counted below come from 'Hello' and '42'; neither the repeated 'Hello' nor the
  // new font size adds one.
  label->RegisterDirtyVerticesCallback([&] { ++dirty; });
  // A fractional font size is cut to a whole number, 20.9 to 20, and a number assigned as text is
  // stored as a string.
  Results({
      {"label.text = 'Hello' return label.text", "Hello"},
      {"label.text = 'Hello' return label.text", "Hello"},
      {"label.fontSize = 20.9 return label.fontSize", "20"},
      {"label.text = 42 return label.text, type(label.text)", "42,string"},
      {"return label.preferredWidth > 0", "true"},
  });
  EXPECT_EQ(label->text, "42");
  EXPECT_EQ(label->fontSize, 20);
  EXPECT_EQ(dirty, 2) << "a text set again unchanged raises no notice";
}

TEST_F(EngineUiTest, ColourAndAlphaReachTheGraphicFromEveryKind) {
  auto label = Add<host::Text>("label");
  auto image = Add<host::Image>("image");
  auto raw = Add<host::RawImage>("raw");
  // The alpha property and the colour's fourth component are the same value, so writing either
  // shows in the other. A fade with duration 0 takes effect at once. The last argument of
  // CrossFadeColor, false here, leaves alpha out, so the raw image turns blue but keeps alpha 1
  // instead of 0.5.
  Results({
      {"image.color = colour.New(1, 0, 0, 0.5) return image.color.r, image.alpha", "1,0.5"},
      {"image.alpha = 0.25 return image.color.a, image.color.r", "0.25,1"},
      {"label.color = colour.New(0, 1, 0, 1) label:CrossFadeAlpha(0, 0, true) return label.alpha",
       "0"},
      {"raw:CrossFadeColor(colour.New(0, 0, 1, 0.5), 0, true, false) return raw.color.b, raw.alpha",
       "1,1"},
      {"image.fillAmount = 0.5 image.raycastTarget = false return image.fillAmount, "
       "image.raycastTarget",
       "0.5,false"},
      {"return label.rectTransform == nil, label.canvas == nil", "true,true"},
  });
  EXPECT_FLOAT_EQ(image->color.a, 0.25f);
  EXPECT_FLOAT_EQ(label->color.a, 0);
  EXPECT_FALSE(image->raycastTarget);
}

TEST_F(EngineUiTest, AClickOnTheHostButtonRunsTheScriptHandler) {
  auto btn = Add<host::Button>("btn");
  // The handler is kept in a global because RemoveListener must later be given the same function.
  Run(R"(
    clicks = 0
    handler = function() clicks = clicks + 1 end
    btn.onClick:AddListener(handler)
  )");
  // Press and the pointer click each run the handler once, which makes the count 2 before any
  // script invokes the event.
  EXPECT_TRUE(btn->Press());
  btn->OnPointerClick(std::make_shared<host::PointerEventData>());
  EXPECT_EQ(Eval("return clicks"), "2");
  // The count goes to 3 with Invoke and stays there once the handler is removed. The handler is
  // then added again, so that the failed press below is due to the interactable flag and not to a
  // missing listener.
  Results({
      {"btn.onClick:Invoke() return clicks", "3"},
      {"btn.onClick:RemoveListener(handler) btn.onClick:Invoke() return clicks", "3"},
      {"btn.onClick:AddListener(handler) btn.interactable = false return btn:IsInteractable()",
       "false"},
  });
  EXPECT_FALSE(btn->Press()) << "a button that is not interactable does not click";
  EXPECT_EQ(Eval("return clicks"), "3");
  Results({{"btn.onClick:RemoveAllListeners() return btn.onClick:GetListenerCount()", "0"}});
}

TEST_F(EngineUiTest, ToggleAndSliderEventsCarryTheirValues) {
  auto a = Add<host::Toggle>("a");
  auto b = Add<host::Toggle>("b");
  Add<host::ToggleGroup>("grp");
  auto slider = Add<host::Slider>("slider");
  Run(R"(
    seen = {}
    a.onValueChanged:AddListener(function(on) seen[#seen + 1] = 'a' .. tostring(on) end)
    b.onValueChanged:AddListener(function(on) seen[#seen + 1] = 'b' .. tostring(on) end)
    values = {}
    slider.onValueChanged:AddListener(function(v) values[#values + 1] = v end)
  )");
  // Setting a toggle to the value it already has raises nothing. Turning b on in a shared group
  // first turns a off, hence "afalse btrue". The group refuses to let its last toggle go off until
  // allowSwitchOff is set, and SetIsOnWithoutNotify adds no entry to the list.
  Results({
      {"a.isOn = true a.isOn = true return table.concat(seen, ' ')", "atrue"},
      {"a.group = grp b.group = grp b.isOn = true return a.isOn, b.isOn, grp:AnyTogglesOn()",
       "false,true,true"},
      {"b.isOn = false return b.isOn", "true"},
      {"grp.allowSwitchOff = true b:SetIsOnWithoutNotify(false) return b.isOn", "false"},
      {"return table.concat(seen, ' ')", "atrue afalse btrue"},
  });
  // Both toggles are off at this point, so the click turns a on and its event is the last one
  // seen.
  a->OnPointerClick(std::make_shared<host::PointerEventData>());
  EXPECT_TRUE(a->GetIsOn()) << "a click flips the toggle";
  // The maximum is raised before the values are set, because values are held to the range. With
  // whole numbers 3.6 becomes 4, the silent 1 is not recorded, and 20 is cut to the maximum 10,
  // which makes the third entry and a normalised value of 1.
  Results({
      {"return seen[#seen]", "atrue"},
      {"slider.maxValue = 10 slider.value = 2.5 slider.wholeNumbers = true slider.value = 3.6 "
       "return table.concat(values, ' '), slider.value",
       "2.5 4,4"},
      {"slider:SetValueWithoutNotify(1) slider.value = 20 return #values, slider.value, "
       "slider.normalizedValue",
       "3,10,1"},
  });
}

TEST_F(EngineUiTest, InputFieldRaisesChangeAndEndEdit) {
  auto input = Add<host::InputField>("input");
  Run(R"(
    changes, ended = {}, nil
    input.onValueChanged:AddListener(function(t) changes[#changes + 1] = t end)
    input.onEndEdit:AddListener(function(t) ended = t end)
  )");
  // A repeated 'x' raises no change, so three assignments give two entries. Taking the focus does
  // not raise the end of editing.
  Results({
      {"input.text = 'x' input.text = 'x' input.text = 'xy' return table.concat(changes, ',')",
       "x,xy"},
      {"input:ActivateInputField() return input.isFocused, ended", "true,nil"},
  });
  // Losing the focus raises the end of editing with the current text. A second deactivation finds
  // no focus and raises nothing, so the cleared variable stays nil.
  input->DeactivateInputField();
  Results({
      {"return input.isFocused, ended", "false,xy"},
      {"ended = nil input:DeactivateInputField() return ended", "nil"},
  });
  EXPECT_EQ(input->GetText(), "xy");
}

TEST_F(EngineUiTest, DropdownAndScrollViewOfferTheirState) {
  auto dd = Add<host::Dropdown>("dd");
  // The options are added before the script picks one, so that value 2 is within the three there
  // are.
  dd->AddOptions({"one", "two", "three"});
  auto view = Add<host::ScrollRect>("view");
  Results({
      {"picked = -1 dd.onValueChanged:AddListener(function(i) picked = i end) dd.value = 2 "
       "return picked, dd.value",
       "2,2"},
      {"view.horizontal = false view.velocity = vec2.New(3, 4) return view.horizontal, "
       "view.velocity.y",
       "false,4"},
      {"view:StopMovement() return view.velocity.y", "0"},
  });
  EXPECT_FALSE(view->horizontal);
}

TEST_F(EngineUiTest, NilWrongTypesAndDestroyedObjectsRaiseScriptErrors) {
  auto label = Add<host::Text>("label");
  Add<host::Slider>("slider");
  Add<host::Button>("btn");
  // Calling through the type table lets a wrong or nil object reach the method's own check. In the
  // argument count the slider itself is the one argument.
  Errors({
      {"HostEngine.UI.Slider.SetValueWithoutNotify(label, 1)",
       "bad argument #1 to 'HostEngine.UI.Slider.SetValueWithoutNotify' (HostEngine.UI.Slider "
       "expected, got "
       "HostEngine.UI.Text)"},
      {"HostEngine.UI.Graphic.CrossFadeAlpha(nil, 0, 0, true)",
       "attempt to call HostEngine.UI.Graphic.CrossFadeAlpha on a nil object"},
      {"slider:SetValueWithoutNotify()", "no overload for method takes '1' arguments"},
      {"btn.onClick:AddListener(nil)",
       "bad argument #2 to 'HostEngine.Events.UiAction.AddListener' (function expected, got nil)"},
  });
  // These cases only require that some error is raised, whatever its text.
  for (const char* code : {"label.text = {}", "label.color = 5", "slider.value = 'abc'",
                           "btn.onClick:AddListener(42)", "btn.interactable = nil"})
    EXPECT_NE(Error(code), "(no error)") << code;
  EXPECT_EQ(Eval("return btn.onClick:GetListenerCount()"), "0") << "nothing was added";
  // The test's shared pointer keeps the C++ object in memory after DestroyImmediate, so its text
  // can still be compared.
  label->text = "kept";
  host::Object::DestroyImmediate(label);
  ASSERT_TRUE(label->IsDestroyed());
  // A destroyed object handed over again is nil; the held handle reads its tombstone safely.
  Global("again", label);
  Results({{"return again == nil, label.text", "true,kept"}});
}

}  // namespace
