// Screen adapters.
#include "ui/UICanves.h"

#include <cmath>

#include "host/object/Time.h"
#include "host/render/ShaderGlobals.h"
#include "host/system/Screen.h"

// Adapts the interface to the screen's shape when its components wake. UICanves publishes the
// screen size and scaler in static members, and UIScreen shifts an element on wide screens.
void UICanves::Awake() {
  mCanvasScaler = GetComponent<host::CanvasScaler>();
  Canvaswidth = host::Screen::Width();
  Canvasheight = host::Screen::Height();
  if (!mCanvasScaler) return;
  float aspect = static_cast<float>(Canvaswidth) / static_cast<float>(Canvasheight);
  // 16:9 itself is not above the limit and gives 0; 2400x1080, at 2.22, gives 1.
  mCanvasScaler->matchWidthOrHeight = aspect > 1.7777778f ? 1.0f : 0.0f;
}

void UIScreen::Awake() {
  if (!tran) tran = GetComponent<host::RectTransform>();
  if (tran) old = tran->GetAnchoredPosition();
  Apply();
}

void UIScreen::Update() {
  if (test) Apply();
}

void UIScreen::Apply() {
  test = false;
  float aspect =
      static_cast<float>(host::Screen::Width()) / static_cast<float>(host::Screen::Height());
  // Starting from old keeps repeated calls from adding up.
  if (aspect > ScreenIndex && tran && !host::Object::IsNull(tran))
    tran->SetAnchoredPosition(old + Index / aspect);
}

void UIIrregularIcon::Start() {
  sImage = GetComponent<host::Image>();
  if (sImage) sImage->alphaHitTestMinimumThreshold = 0.1f;
}

VorrShader::VorrShader() : id(host::ShaderGlobals::PropertyToID("_RainTime")) {}

void VorrShader::Update() {
  double t = host::Time::ScaledTime();
  // Taking the fraction in double, 12.75 to 0.75, keeps precision that a large float time would
  // lose.
  host::ShaderGlobals::SetGlobalFloat(id, static_cast<float>(t - std::floor(t)));
}
