// A manual-clock engine with an overlay canvas and a pointer, for the widget tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/object/Engine.h"
#include "host/object/RectTransform.h"
#include "host/system/Log.h"
#include "host/system/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/PointerInput.h"
#include "host/ui/UiTypes.h"

namespace widgettest {

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::Log::SetEchoToStdout(false);
    host::RegisterUiTypes();
    host::Screen::SetResolution(800, 600);
    canvasObject = host::GameObject::Create("Canvas");
    canvasObject->AddComponent<host::Canvas>();
    engine.Frame(0.02);  // clocks past zero
  }
  void TearDown() override { host::Log::SetEchoToStdout(true); }

  // A hit-testable element at the canvas centre plus pos (screen centre is 400, 300).
  std::shared_ptr<host::GameObject> Element(const std::string& name, host::Vector2 size,
                                            host::Vector2 pos,
                                            std::shared_ptr<host::GameObject> parent = nullptr,
                                            bool image = true) {
    auto go = host::GameObject::Create(name);
    auto rt = go->AddComponent<host::RectTransform>();
    rt->SetParent((parent ? parent : canvasObject)->GetTransform(), false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    if (image) go->AddComponent<host::Image>();
    return go;
  }
  static host::Vector2 Screen(host::Vector2 pos) { return {400 + pos.x, 300 + pos.y}; }
  // Runs frames of dt until seconds have passed.
  void Advance(double seconds, double dt = 0.02) {
    for (double t = 0; t < seconds - 1e-9; t += dt) engine.Frame(dt);
  }
  // A pointer event as the dispatcher makes it, for calling handlers directly.
  static host::PointerEventDataPtr Event(host::Vector2 delta,
                                         std::shared_ptr<host::GameObject> under = nullptr) {
    auto e = std::make_shared<host::PointerEventData>();
    e->delta = delta;
    e->pointerCurrentRaycast.gameObject = std::move(under);
    return e;
  }

  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> canvasObject;
  host::PointerInput pointer;
};

}  // namespace widgettest
