// A manual-clock engine with a root overlay canvas, for the UI tests.
#pragma once

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/object/RectTransform.h"
#include "host/system/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTypes.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::RegisterUiTypes();
    host::Screen::SetResolution(800, 600);
    canvasObject = host::GameObject::Create("Canvas");
    canvas = canvasObject->AddComponent<host::Canvas>();
  }
  // A child element at the centre of parent with the given size and anchored position.
  std::shared_ptr<host::GameObject> Element(const std::string& name, host::Vector2 size,
                                            host::Vector2 pos,
                                            std::shared_ptr<host::GameObject> parent = nullptr) {
    auto go = host::GameObject::Create(name);
    auto rt = go->AddComponent<host::RectTransform>();
    rt->SetParent((parent ? parent : canvasObject)->GetTransform(), false);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
  }

  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> canvasObject;
  std::shared_ptr<host::Canvas> canvas;
};

}  // namespace uitest
