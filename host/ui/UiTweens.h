// Tweens of UI values: canvas-group alpha and graphic colour.
#pragma once

#include <memory>

#include "host/math/Color.h"
#include "host/tween/Tween.h"

namespace host {

class CanvasGroup;
class Graphic;

TweenPtr DOFade(const std::shared_ptr<CanvasGroup>& group, float alpha, float duration);
TweenPtr DOFade(const std::shared_ptr<Graphic>& graphic, float alpha, float duration);
TweenPtr DOColor(const std::shared_ptr<Graphic>& graphic, Color color, float duration);

}  // namespace host
