// The bobbing and sliding arrows of the resource-point details window, and two marker
// components of the world map windows.
#pragma once

#include <memory>

#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"

class UIResourcPointDetailsWnd : public host::ScriptComponent {
  HOST_CLASS(UIResourcPointDetailsWnd, host::ScriptComponent, "UIResourcPointDetailsWnd")

 public:
  void PlayArrow(const std::shared_ptr<host::GameObject>& obj, float value);
  void DoMove(const std::shared_ptr<host::GameObject>& obj, float value);
  // Down 10 on unscaled time, back on scaled time, for ever; it ends when its tweens are paused.
  void LoopMove(const std::shared_ptr<host::RectTransform>& rect1, float Value);
  void PlayBothSides(const std::shared_ptr<host::GameObject>& obj, float value, float value1);
  void DoMove1(const std::shared_ptr<host::GameObject>& obj, float value, float value1);

 private:
  void PauseAndHide(const std::shared_ptr<host::GameObject>& obj);
};

class UIResourcePointAndProductionWnd : public host::ScriptComponent {
  HOST_CLASS(UIResourcePointAndProductionWnd, host::ScriptComponent,
             "UIResourcePointAndProductionWnd")
};

class UIWorldTrendWnd : public host::ScriptComponent {
  HOST_CLASS(UIWorldTrendWnd, host::ScriptComponent, "UIWorldTrendWnd")
};
