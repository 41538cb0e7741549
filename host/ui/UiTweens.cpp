// UI value tweens over the generic value tweens.
#include "host/ui/UiTweens.h"

#include "host/tween/TransformTweens.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"

namespace host {

// The callbacks hold the group weakly, so they don't keep it alive: once it is gone, a read gives
// 0 and a write does nothing.
TweenPtr DOFade(const std::shared_ptr<CanvasGroup>& group, float alpha, float duration) {
  std::weak_ptr<CanvasGroup> w = group;
  return TweenFloat(
      group,
      [w] {
        auto g = w.lock();
        return g ? g->alpha : 0.0f;
      },
      [w](const float& a) {
        if (auto g = w.lock()) g->alpha = a;
      },
      alpha, duration);
}

// Writes the alpha channel alone, so red, green and blue set elsewhere during the fade are kept.
TweenPtr DOFade(const std::shared_ptr<Graphic>& graphic, float alpha, float duration) {
  std::weak_ptr<Graphic> w = graphic;
  return TweenFloat(
      graphic,
      [w] {
        auto g = w.lock();
        return g ? g->color.a : 0.0f;
      },
      [w](const float& a) {
        if (auto g = w.lock()) g->color.a = a;
      },
      alpha, duration);
}

// Writes all four channels, alpha included, so running it beside DOFade on the same graphic makes
// both tweens write alpha and the later write of a frame wins.
TweenPtr DOColor(const std::shared_ptr<Graphic>& graphic, Color color, float duration) {
  std::weak_ptr<Graphic> w = graphic;
  return TweenColor(
      graphic,
      [w] {
        auto g = w.lock();
        return g ? g->color : Color();
      },
      [w](const Color& c) {
        if (auto g = w.lock()) g->color = c;
      },
      color, duration);
}

}  // namespace host
