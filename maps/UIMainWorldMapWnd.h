// The parts of the world map window the scene drives: its two panels and the axes text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "host/math/Vector3.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"

class UIMainWorldMapWnd : public host::ScriptComponent {
  KVL_HOST_TYPE("UIMainWorldMapWnd")

 public:
  std::shared_ptr<host::RectTransform> ShowMapBattle;
  std::shared_ptr<host::RectTransform> ShowCityBtn;

  // Shows the map coordinates of a world point as "<b>x,y</b>".
  void SetAxes(host::Vector3 v);
  // Shows the text as it is; null empties the axes.
  void SetAxes(const std::optional<std::string>& text);
  // Hides whichever of the two panels is shown.
  void HidePanels();
  const std::string& AxesText() const;

 protected:
  void Awake() override;

 private:
  int64_t m_lastX = INT64_MIN, m_lastY = INT64_MIN;
};
