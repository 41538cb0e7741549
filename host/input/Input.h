// The pointer as the scenes read it: mouse buttons with their frame of change, position, the
// "Mouse X", "Mouse Y" and "Mouse ScrollWheel" axes, keys, and whether the device is a desktop.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/math/Vector3.h"

namespace host {

// The engine's key codes that game code names; the values are the codes Input takes.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1 = 49,
  Alpha2 = 50,
  Alpha3 = 51,
  Alpha4 = 52,
  Alpha5 = 53,
  Alpha6 = 54,
  Alpha7 = 55,
  Alpha8 = 56,
  Alpha9 = 57,
  A = 97,
  D = 100,
  S = 115,
  W = 119,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Mouse0 = 323,
  Mouse1 = 324,
  Mouse2 = 325,
};

class Input {
 public:
  static bool GetMouseButton(int button);
  // True in the one frame after the button went down (or up).
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector3 mousePosition();
  // Keys by the engine's key code; true in the one frame after the key went down.
  static bool GetKey(int keyCode);
  static bool GetKeyDown(int keyCode);
  // 0 for an axis nobody set.
  static float GetAxis(std::string_view name);
  // Desktop players and editors use the mouse wheel; other devices use touches.
  static bool IsDesktop();

  // The device side (or a test) feeds these; a button change shows in the next frame.
  static void SetMouseButton(int button, bool down);
  static void SetMousePosition(Vector3 position);
  static void SetKey(int keyCode, bool down);
  static void SetAxis(std::string name, float value);
  static void SetDesktop(bool desktop);
  static void Reset();
};

}  // namespace host
