// Text measuring and fitting.
#include "host/ui/Text.h"

#include <algorithm>

#include "host/object/TypeRegistry.h"
#include "host/render/FontModel.h"

namespace host {

float Text::GetPreferredWidth() const {
  return FontModel::MaxLineWidth(ToUtf16(text), static_cast<float>(fontSize));
}

float Text::GetPreferredHeight() const {
  return static_cast<float>(FontModel::LineCount(ToUtf16(text))) *
         FontModel::LineHeight(static_cast<float>(fontSize)) * lineSpacing;
}

void Text::DeclareFields(FieldBuilder<Text>& f) {
  f.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Property(
          "alignment", [](const Text& t) { return static_cast<int>(t.alignment); },
          [](Text& t, int v) { t.alignment = static_cast<TextAnchor>(std::clamp(v, 0, 8)); })
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("supportRichText", &Text::supportRichText);
}

void ContentSizeFitter::SetLayout() {
  auto rt = std::dynamic_pointer_cast<RectTransform>(GetTransform());
  auto text = GetComponent<Text>();
  if (!rt || !text) return;
  Vector2 size = rt->GetSizeDelta();
  if (horizontalFit != FitMode::Unconstrained)
    size.x = horizontalFit == FitMode::PreferredSize ? text->GetPreferredWidth() : 0;
  if (verticalFit != FitMode::Unconstrained)
    size.y = verticalFit == FitMode::PreferredSize ? text->GetPreferredHeight() : 0;
  rt->SetSizeDelta(size);
}

void ContentSizeFitter::DeclareFields(FieldBuilder<ContentSizeFitter>& f) {
  auto mode = [](int v) { return static_cast<FitMode>(std::clamp(v, 0, 2)); };
  f.Property(
       "horizontalFit",
       [](const ContentSizeFitter& c) { return static_cast<int>(c.horizontalFit); },
       [mode](ContentSizeFitter& c, int v) { c.horizontalFit = mode(v); })
      .Property(
          "verticalFit", [](const ContentSizeFitter& c) { return static_cast<int>(c.verticalFit); },
          [mode](ContentSizeFitter& c, int v) { c.verticalFit = mode(v); });
}

void GradientEffect::DeclareFields(FieldBuilder<GradientEffect>& f) {
  f.Field("topColor", &GradientEffect::topColor).Field("bottomColor", &GradientEffect::bottomColor);
}

}  // namespace host
