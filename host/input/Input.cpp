// Pointer state with frame-stamped button changes.
#include "host/input/Input.h"

#include <array>

#include "host/object/Time.h"

namespace host {

namespace {

// Keeps pointer, key and axis state in one shared object that the setters write and the queries
// read. Each button or key holds its current state plus the frame stamps of its last press and
// release. Down and up queries compare those stamps with the current frame, so they reset
// themselves as frames advance.
struct Button {
  bool held = false;
  int64_t downFrame = -1;
  int64_t upFrame = -1;
};

struct State {
  std::array<Button, 3> buttons;
  Vector3 position;
  std::map<std::string, float, std::less<>> axes;
  std::map<int, Button> keys;
  bool desktop = true;
};

State& S() {
  static State s;
  return s;
}

// Null for a button outside 0 to 2, which the queries report as not pressed.
const Button* ButtonAt(int button) {
  return button >= 0 && button < 3 ? &S().buttons[button] : nullptr;
}

}  // namespace

bool Input::GetMouseButton(int button) {
  const Button* b = ButtonAt(button);
  return b && b->held;
}

bool Input::GetMouseButtonDown(int button) {
  const Button* b = ButtonAt(button);
  return b && b->downFrame == Time::FrameCount();
}

bool Input::GetMouseButtonUp(int button) {
  const Button* b = ButtonAt(button);
  return b && b->upFrame == Time::FrameCount();
}

Vector3 Input::mousePosition() {
  return S().position;
}

float Input::GetAxis(std::string_view name) {
  auto it = S().axes.find(name);
  return it == S().axes.end() ? 0 : it->second;
}

bool Input::IsDesktop() {
  return S().desktop;
}

bool Input::GetKey(int keyCode) {
  auto it = S().keys.find(keyCode);
  return it != S().keys.end() && it->second.held;
}

bool Input::GetKeyDown(int keyCode) {
  auto it = S().keys.find(keyCode);
  return it != S().keys.end() && it->second.downFrame == Time::FrameCount();
}

void Input::SetKey(int keyCode, bool down) {
  Button& b = S().keys[keyCode];
  // A repeated press is ignored, so holding a key does not stamp a new down frame.
  if (b.held == down) return;
  // Held changes at once, the edge shows one frame later: a press set in frame 10 is stamped 11,
  // and GetKeyDown is true only during frame 11.
  b.held = down;
  (down ? b.downFrame : b.upFrame) = Time::FrameCount() + 1;
}

void Input::SetMouseButton(int button, bool down) {
  if (button < 0 || button >= 3) return;
  Button& b = S().buttons[button];
  if (b.held == down) return;
  b.held = down;
  (down ? b.downFrame : b.upFrame) = Time::FrameCount() + 1;
}

void Input::SetMousePosition(Vector3 position) {
  S().position = position;
}

void Input::SetAxis(std::string name, float value) {
  S().axes[std::move(name)] = value;
}

void Input::SetDesktop(bool desktop) {
  S().desktop = desktop;
}

void Input::Reset() {
  S() = State{};
}

}  // namespace host
