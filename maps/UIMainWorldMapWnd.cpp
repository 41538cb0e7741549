// The world map window's axes text and panels.
#include "maps/UIMainWorldMapWnd.h"

#include <algorithm>
#include <cmath>

#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/ui/Text.h"

namespace {

const std::string kEmpty;

std::shared_ptr<host::Text> Axes(const host::Transform* root) {
  auto t = root ? root->Find("BigMap/axes") : nullptr;
  return t ? t->GetGameObject()->GetComponent<host::Text>() : nullptr;
}

int64_t IntegerPart(float v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int64_t>(std::trunc(std::clamp(v, -9.0e15f, 9.0e15f)));
}

}  // namespace

void UIMainWorldMapWnd::Awake() {
  if (auto t = TransformPtr()->Find("ShowMapBattle"))
    ShowMapBattle = std::dynamic_pointer_cast<host::RectTransform>(t);
  if (auto t = TransformPtr()->Find("ShowCityBtn"))
    ShowCityBtn = std::dynamic_pointer_cast<host::RectTransform>(t);
}

void UIMainWorldMapWnd::SetAxes(host::Vector3 v) {
  if (!GetGameObject()) {
    host::Log::Info("正在清空数据");
    return;
  }
  const int64_t x = IntegerPart(v.x), y = IntegerPart(-v.z);
  if (x == m_lastX && y == m_lastY) return;  // the shown text still holds
  auto text = Axes(TransformPtr());
  if (!text) return;
  m_lastX = x;
  m_lastY = y;
  text->text = "<b>" + std::to_string(x) + "," + std::to_string(y) + "</b>";
}

void UIMainWorldMapWnd::SetAxes(const std::optional<std::string>& text) {
  auto axes = Axes(TransformPtr());
  if (!axes) return;
  axes->text = text.value_or("");
  m_lastX = m_lastY = INT64_MIN;
}

void UIMainWorldMapWnd::HidePanels() {
  for (const auto& panel : {ShowMapBattle, ShowCityBtn})
    if (!host::Object::IsNull(panel) && panel->GetGameObject()->ActiveSelf())
      panel->GetGameObject()->SetActive(false);
}

const std::string& UIMainWorldMapWnd::AxesText() const {
  auto axes = Axes(TransformPtr());
  return axes ? axes->text : kEmpty;
}
