// The world map window's axes text and panels.
#include "maps/UIMainWorldMapWnd.h"

#include <algorithm>
#include <cmath>

#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/ui/Text.h"

namespace {

// Shows map coordinates in the world map window and hides its two panels. Awake finds the panels,
// while the axes label is looked up on use whenever mAxes is not set. The coordinate form of
// SetAxes remembers the last numbers shown to skip equal updates, and the text form resets that
// memory.
const std::string kEmpty;

int64_t IntegerPart(float v) {
  // Converting a non-finite or out-of-range float to an integer is undefined, hence the 0 here and
  // the clamp below. Fractions are cut towards zero: 12.9 gives 12 and -0.5 gives 0.
  if (!std::isfinite(v)) return 0;
  return static_cast<int64_t>(std::trunc(std::clamp(v, -9.0e15f, 9.0e15f)));
}

}  // namespace

void UIMainWorldMapWnd::DeclareFields(host::FieldBuilder<UIMainWorldMapWnd>& f) {
  f.Field("ConscriptionSlider", &UIMainWorldMapWnd::ConscriptionSlider)
      .Field("ConscriptionSliderSpeed", &UIMainWorldMapWnd::ConscriptionSliderSpeed)
      .Field("Multiple", &UIMainWorldMapWnd::Multiple);
}

std::shared_ptr<host::Text> UIMainWorldMapWnd::AxesLabel() const {
  if (!host::Object::IsNull(mAxes)) return mAxes;
  auto* root = TransformPtr();
  auto t = root ? root->Find("BigMap/axes") : nullptr;
  return t ? t->GetGameObject()->GetComponent<host::Text>() : nullptr;
}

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
  // The map's y is the negated world z: (12.7, 0, -34.2) shows as 12,34.
  const int64_t x = IntegerPart(v.x), y = IntegerPart(-v.z);
  if (x == m_lastX && y == m_lastY) return;  // the shown text still holds
  auto text = AxesLabel();
  if (!text) return;
  // Stored only once a label is found; otherwise the same coordinates would be skipped when the
  // label appears.
  m_lastX = x;
  m_lastY = y;
  text->text = "<b>" + std::to_string(x) + "," + std::to_string(y) + "</b>";
}

void UIMainWorldMapWnd::SetAxes(const std::optional<std::string>& text) {
  auto axes = AxesLabel();
  if (!axes) return;
  axes->text = text.value_or("");
  // IntegerPart cannot return INT64_MIN, so the next coordinates replace this text even if they
  // equal the last ones shown.
  m_lastX = m_lastY = INT64_MIN;
}

void UIMainWorldMapWnd::HidePanels() {
  for (const auto& panel : {ShowMapBattle, ShowCityBtn})
    if (!host::Object::IsNull(panel) && panel->GetGameObject()->ActiveSelf())
      panel->GetGameObject()->SetActive(false);
}

const std::string& UIMainWorldMapWnd::AxesText() const {
  auto axes = AxesLabel();
  // The result is a reference, so the fallback has to be a string that outlives the call.
  return axes ? axes->text : kEmpty;
}
