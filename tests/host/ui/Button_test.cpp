/*
 * Checks who hears a button's click and when a click is refused. The first group of tests calls
 * Press directly to look at the listener list and the conditions for a click. The last test goes
 * through PointerInput instead, which finds the button by its position on screen and sends it
 * pointer events. Elements come from the shared UI fixture and sit under its canvas.
 */
#include "host/ui/Button.h"

#include "host/ui/Graphic.h"
#include "host/ui/PointerInput.h"

#include "Ui_fixture.h"
#include "host/system/LogCapture.h"

namespace {

class ButtonTest : public uitest::UiTest {};

TEST_F(ButtonTest, ListenersAddReplaceAndRemove) {
  auto b = Element("b", {10, 10}, {0, 0})->AddComponent<host::Button>();
  std::vector<int> calls;
  auto one = b->onClick.AddListener([&] { calls.push_back(1); });
  b->onClick.AddListener([&] { calls.push_back(2); });
  EXPECT_TRUE(b->Press());
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  // Removal goes by the handle AddListener returned and succeeds once; repeating it returns false
  // and leaves the other listener alone.
  EXPECT_TRUE(b->onClick.RemoveListener(one));
  EXPECT_FALSE(b->onClick.RemoveListener(one));
  b->Press();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
  // SetListener replaces the whole list, so the earlier listener stops hearing clicks and the
  // count drops to 1.
  b->onClick.SetListener([&] { calls.push_back(3); });
  b->Press();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2, 3}));
  EXPECT_EQ(b->onClick.ListenerCount(), 1);
}

TEST_F(ButtonTest, NoClickWhenInactiveDisabledNotInteractableOrInANonInteractableGroup) {
  auto go = Element("b", {10, 10}, {0, 0});
  auto b = go->AddComponent<host::Button>();
  int n = 0;
  b->onClick.AddListener([&] { ++n; });
  // Each condition is restored before the next is set, so every Press is blocked by one cause
  // alone. The last cause sits on the canvas above the button, which shows that parent groups
  // count too.
  b->interactable = false;
  b->Press();
  b->interactable = true;
  b->SetEnabled(false);
  b->Press();
  b->SetEnabled(true);
  go->SetActive(false);
  b->Press();
  go->SetActive(true);
  canvasObject->AddComponent<host::CanvasGroup>()->interactable = false;
  b->Press();
  EXPECT_EQ(n, 0);
}

TEST_F(ButtonTest, ThrowingListenerIsLoggedAndTheRestRun) {
  host::LogCapture log(true);
  auto b = Element("b", {10, 10}, {0, 0})->AddComponent<host::Button>();
  int n = 0;
  // The throwing listener is added first, so n reaches 1 only if the exception is logged and the
  // loop goes on.
  b->onClick.AddListener([] { throw std::runtime_error("boom"); });
  b->onClick.AddListener([&] { ++n; });
  b->Press();
  EXPECT_EQ(n, 1);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "boom"));
}

TEST_F(ButtonTest, ListenerDestroyingItsButtonIsSafe) {
  auto go = Element("b", {10, 10}, {0, 0});
  auto b = go->AddComponent<host::Button>();
  int n = 0;
  std::weak_ptr<host::GameObject> weak = go;
  // The listener is stored inside the button, so a shared pointer to the button's own object would
  // form a cycle and keep it alive; a weak one avoids that.
  b->onClick.AddListener([weak] { host::Object::DestroyImmediate(weak.lock()); });
  b->onClick.AddListener([&] { ++n; });
  go.reset();
  // The object is destroyed in the middle of the click. The listener after it still runs and Press
  // returns true, but the next Press is refused and n stays at 1.
  EXPECT_TRUE(b->Press());
  EXPECT_EQ(n, 1);
  EXPECT_FALSE(b->Press());
}

}  // namespace

namespace {

class ButtonPointerTest : public uitest::UiTest {};

TEST_F(ButtonPointerTest, PointerClickPressesAndExitDropsThePressedLook) {
  auto go = Element("b", {100, 100}, {0, 0});
  // The image gives the button something a pointer can hit; the element is centred on the 800x600
  // screen, at (400, 300).
  go->AddComponent<host::Image>();
  auto b = go->AddComponent<host::Button>();
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  host::PointerInput pointer;
  pointer.Press({400, 300});
  EXPECT_TRUE(b->IsPressed());
  // Leaving clears the pressed look only. The pointer keeps its own record of the press, so a
  // release at the same spot still clicks.
  b->OnPointerExit(pointer.Data());
  EXPECT_FALSE(b->IsPressed());
  pointer.Release({400, 300});
  EXPECT_EQ(clicks, 1);
  auto right = std::make_shared<host::PointerEventData>();
  right->button = host::PointerEventData::InputButton::Right;
  b->OnPointerClick(right);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
