// Colour and tween helpers of PublicFunction.
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTweens.h"
#include "util/PublicFunction.h"

namespace KVL {

using host::Color;
using host::Object;

// Components are stored as given, without the Linear() step that SetColorByff applies, so the same
// colour can look different through the two.
void PublicFunction::SetColor(const std::shared_ptr<host::Image>& sImage, float r, float g, float b,
                              float a) {
  if (!Object::IsNull(sImage)) sImage->color = Color(r, g, b, a);
}

void PublicFunction::SetColorByff(const std::shared_ptr<host::Image>& sImage, uint32_t color,
                                  float a) {
  if (Object::IsNull(sImage)) return;
  host::Vector4 v = GetColorToVector4(color, a);
  sImage->color = Color(v.x, v.y, v.z, v.w);
}

// Reads red from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, ignoring higher bits;
// alpha comes separately. For 0xFF8000 the values before Linear() are 1, 128/255 (about 0.502) and
// 0.
host::Vector4 PublicFunction::GetColorToVector4(uint32_t color, float a) {
  Color c(static_cast<float>((color >> 16) & 0xFF) / 255.0f,
          static_cast<float>((color >> 8) & 0xFF) / 255.0f,
          static_cast<float>(color & 0xFF) / 255.0f, a);
  Color lin = c.Linear();
  return {lin.r, lin.g, lin.b, lin.a};
}

namespace {

// Accepts a null tween and hands it back unchanged, so callers need not check what the tween
// factory returned.
host::TweenPtr YoyoColour(const host::TweenPtr& t, int32_t loop) {
  if (t) t->SetLoops(loop, host::LoopType::Yoyo);
  return t;
}

}  // namespace

void PublicFunction::ColorTweenTextBySpriteRenderer(
    const std::shared_ptr<host::SpriteRenderer>& text, float r, float g, float b, float a,
    float time, int32_t loop) {
  if (Object::IsNull(text)) return;
  // The callbacks hold only a weak reference, so they don't keep the renderer alive. Once it is
  // gone, the getter yields a default colour and the setter does nothing.
  std::weak_ptr<host::SpriteRenderer> w = text;
  YoyoColour(host::TweenColor(
                 text,
                 [w] {
                   auto p = w.lock();
                   return p ? p->color : Color();
                 },
                 [w](const Color& c) {
                   if (auto p = w.lock()) p->color = c;
                 },
                 Color(r, g, b, a), time),
             loop);
}

void PublicFunction::ColorTweenTextByInlineText(const std::shared_ptr<host::Graphic>& text, float r,
                                                float g, float b, float a, float time,
                                                int32_t loop) {
  if (Object::IsNull(text)) return;
  YoyoColour(host::DOColor(text, Color(r, g, b, a), time), loop);
}

void PublicFunction::ColorTweenText(const std::shared_ptr<host::Image>& text, float r, float g,
                                    float b, float a, float time, int32_t loop) {
  if (Object::IsNull(text)) return;
  YoyoColour(host::DOColor(text, Color(r, g, b, a), time), loop);
}

// Uniform scale; the null check and the killing of earlier tweens happen in DOScales.
host::TweenPtr PublicFunction::DOScale(const TranPtr& text, float x, float time) {
  return DOScales(text, x, x, x, time);
}

host::TweenPtr PublicFunction::DOScales(const TranPtr& text, float x, float y, float z,
                                        float time) {
  if (Object::IsNull(text)) return nullptr;
  // Kill has to precede the new tween, or it could end that one too. The key is the transform,
  // which DORotateZ also uses, so scaling and rotation on one transform are not kept apart.
  host::TweenManager::Instance().Kill(text.get());
  return host::DOScale(text, host::Vector3(x, y, z), time);
}

// Here x is the angle about the z axis. The target is the whole rotation {0, 0, x}, so a tilt
// about the other two axes is tweened to 0 as well. Returns null for a null transform.
host::TweenPtr PublicFunction::DORotateZ(const TranPtr& text, float x, float time) {
  if (Object::IsNull(text)) return nullptr;
  host::TweenManager::Instance().Kill(text.get());
  return host::DORotate(text, {0, 0, x}, time, host::RotateMode::Fast);
}

// Tweens towards the fade value x. Kill is keyed by the canvas group rather than its transform, so
// the key differs from the one the scale and rotation helpers use. A null group gives a null
// tween, which callers must check before chaining.
host::TweenPtr PublicFunction::DOFade(const std::shared_ptr<host::CanvasGroup>& text, float x,
                                      float time) {
  if (Object::IsNull(text)) return nullptr;
  host::TweenManager::Instance().Kill(text.get());
  return host::DOFade(text, x, time);
}

}  // namespace KVL
