// The UI events with their callback constructors, and the event-system types, from scripts.
#include <memory>
#include <string>

#include "host/ui/EventData.h"
#include "host/ui/EventSystem.h"
#include "tests/bindings/engine/UiEngineFixture.h"

namespace {

using kvltest::EngineUiTest;

// Drives UI events from Lua through typed callback objects, plain functions and direct Invoke
// calls, then reads event data that C++ and scripts share. Each test adds the components it needs
// under a global name, and its script rows run in order on the same objects, so listeners and
// values left by one row are seen by the next. Refused calls are checked both by their error and
// by the listener counts they leave.
TEST_F(EngineUiTest, CallbackConstructorsBuildTheListenersEventsAcceptAndRemove) {
  Add<host::Button>("btn");
  Add<host::InputField>("input");
  auto slider = Add<host::Slider>("slider");
  // textCb is built with an owner table, which its function receives as self ahead of the event's
  // text. The callbacks are globals because the rows below add and remove the same objects from
  // separate chunks.
  Run(R"(
    E = HostEngine.Events
    n = 0
    cb = E.UiCallback(function() n = n + 1 end)
    owner = {}
    textCb = E.UiTextCallback(function(self, t) self.got = t end, owner)
    floatCb = E.UiFloatCallback(function(v) f = v end)
  )");
  // The button's second Invoke comes after the removal, so n stays 1. In the same way owner.got
  // keeps 'y' when the text becomes 'z'. A callback built from nil is still an object: it counts
  // as a listener, invoking it raises nothing, and two of them compare equal.
  Results({
      {"btn.onClick:AddListener(cb) btn.onClick:Invoke() btn.onClick:RemoveListener(cb) "
       "btn.onClick:Invoke() return n, btn.onClick:GetListenerCount()",
       "1,0"},
      {"input.onValueChanged:AddListener(textCb) input.text = 'y' return owner.got", "y"},
      {"input.onValueChanged:RemoveListener(textCb) input.text = 'z' return owner.got", "y"},
      {"slider.onValueChanged:AddListener(floatCb) slider.value = 0.75 return f", "0.75"},
      {"local e = E.UiCallback(nil) btn.onClick:AddListener(e) btn.onClick:Invoke() "
       "return e ~= nil, btn.onClick:GetListenerCount()",
       "true,1"},
      {"return E.UiCallback(nil) == E.UiCallback(nil)", "true"},
  });
  // One RemoveListener takes away both registrations of the same function, so the count goes from
  // 2 to 0. RemoveAllListeners first clears the nil callback left by the rows above.
  Results({
      {"local f = function() end btn.onClick:RemoveAllListeners() btn.onClick:AddListener(f) "
       "btn.onClick:AddListener(f) btn.onClick:RemoveListener(f) "
       "return btn.onClick:GetListenerCount()",
       "0"},
  });
  EXPECT_FLOAT_EQ(slider->GetValue(), 0.75f);
}

TEST_F(EngineUiTest, EventsWithTextAndNumberPayloadsAreInvokedFromScripts) {
  Add<host::InputField>("input");
  Add<host::Slider>("slider");
  // Invoke hands its argument straight to the listeners: 1.5 and 2 sum to 3.5.
  Results({
      {"local got input.onEndEdit:AddListener(function(t) got = t end) "
       "input.onEndEdit:Invoke('done') return got",
       "done"},
      {"local sum = 0 slider.onValueChanged:AddListener(function(v) sum = sum + v end) "
       "slider.onValueChanged:Invoke(1.5) slider.onValueChanged:Invoke(2) return sum",
       "3.5"},
  });
  // A failing listener is logged by the event and the next one still runs.
  Results({
      {"local after = false input.onEndEdit:RemoveAllListeners() "
       "input.onEndEdit:AddListener(function() error('boom') end) "
       "input.onEndEdit:AddListener(function() after = true end) "
       "input.onEndEdit:Invoke('x') return after",
       "true"},
  });
}

TEST_F(EngineUiTest, CallbacksOfTheWrongKindOrNotCallableAreRefused) {
  Add<host::Button>("btn");
  Add<host::Slider>("slider");
  Run("E = HostEngine.Events");
  for (const char* code : {
           "btn.onClick:AddListener(E.UiTextCallback(function() end))",
           "slider.onValueChanged:AddListener(E.UiCallback(function() end))",
           "btn.onClick:AddListener('f')",
           "E.UiCallback(42)",
           "E.UiCallback(function() end, 42)",
           "slider.onValueChanged:Invoke('x')",
       })
    EXPECT_NE(Error(code), "(no error)") << code;
  // The failed calls left nothing behind on either event.
  Results(
      {{"return btn.onClick:GetListenerCount(), slider.onValueChanged:GetListenerCount()", "0,0"}});
}

TEST_F(EngineUiTest, PointerAndBaseEventDataAreReadAndUsedFromScripts) {
  auto e = std::make_shared<host::PointerEventData>();
  e->position = {10, 20};
  e->clickCount = 2;
  Global("e", e);
  auto system = Add<host::EventSystem>("sys");
  Results({
      {"return e.position.x, e.position.y, e.clickCount, e.used", "10,20,2,false"},
      {"e:Use() e.delta = vec2.New(1, 0) return e.used, e:IsPointerMoving()", "true,true"},
      {"e:Reset() return e.used", "false"},
      {"sys.pointerPosition = vec2.New(5, 6) return sys.pointerPosition.y", "6"},
      {"return HostEngine.EventSystems.EventSystem.current == sys", "true"},
  });
  // The script's delta reached the same C++ object, and Reset cleared the used flag but not the
  // movement.
  EXPECT_TRUE(e->IsPointerMoving());
  EXPECT_FLOAT_EQ(system->GetPointerPosition().x, 5);
}

}  // namespace
