// Text measuring and fitting.
#include "host/ui/Text.h"

#include <algorithm>

#include "host/object/TypeRegistry.h"
#include "host/render/FontModel.h"

namespace host {

float Text::GetPreferredWidth() const {
  return FontModel::MaxLineWidth(ToUtf16(text), static_cast<float>(fontSize));
}

// Counts the lines of the text itself without looking at the rectangle; GetWrappedHeight counts
// them after wrapping.
float Text::GetPreferredHeight() const {
  return static_cast<float>(FontModel::LineCount(ToUtf16(text))) *
         FontModel::LineHeight(static_cast<float>(fontSize)) * lineSpacing;
}

void Text::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  SetVerticesDirty();
}

Text::DirtyCallbackId Text::RegisterDirtyVerticesCallback(std::function<void()> fn) {
  // Ids rise from 1 and are not handed out again after removal, so an old id can't remove a newer
  // callback.
  m_dirty.emplace_back(m_nextDirty, std::move(fn));
  return m_nextDirty++;
}

void Text::UnregisterDirtyVerticesCallback(DirtyCallbackId id) {
  std::erase_if(m_dirty, [id](const auto& e) { return e.first == id; });
}

void Text::SetVerticesDirty() {
  // Callbacks may register or unregister others while the copy is walked; one removed during the
  // round is still called in that round.
  auto callbacks = m_dirty;
  for (const auto& [id, fn] : callbacks) {
    (void)id;
    if (fn) CallGuarded(*this, "vertices dirty", fn);
  }
}

// Walks the text once, adding up advances, and goes back to the last space when a character no
// longer fits. With width 50 and every character 10 wide, "aaa bbb" overflows at index 5 and
// yields 0 and 4, while "abcdefg" has no space and yields 0 and 5. Empty text yields one line, and
// a final newline starts another, empty one.
std::vector<int> Text::GetLayoutLineStarts() const {
  std::u16string s = ToUtf16(text);
  auto rt = GetRectTransform();
  float width = rt ? rt->GetRect().width : 0;
  float size = static_cast<float>(fontSize);
  std::vector<int> starts{0};
  int lineStart = 0;
  float lineWidth = 0;
  int lastBreak = -1;  // index just after the last space of this line
  for (int i = 0; i < static_cast<int>(s.size()); ++i) {
    char16_t c = s[static_cast<size_t>(i)];
    if (c == u'\n') {
      lineStart = i + 1;
      starts.push_back(lineStart);
      lineWidth = 0;
      lastBreak = -1;
      continue;
    }
    float adv = FontModel::Advance(c, size);
    // A space never wraps but hangs over the edge, so no line starts with the space that
    // overflowed. Requiring i beyond lineStart leaves at least one character on each wrapped line,
    // even in a rectangle narrower than that character.
    if (width > 0 && lineWidth + adv > width && i > lineStart && c != u' ') {
      int next = lastBreak > lineStart ? lastBreak : i;
      lineStart = next;
      starts.push_back(lineStart);
      lastBreak = -1;
      // The characters between the break and i have moved to the new line, so their width is
      // measured again; it is zero when the break lies right at i.
      lineWidth =
          FontModel::Width(std::u16string_view(s).substr(static_cast<size_t>(lineStart),
                                                         static_cast<size_t>(i - lineStart)),
                           size);
    }
    lineWidth += adv;
    if (c == u' ') lastBreak = i + 1;
  }
  return starts;
}

float Text::GetWrappedHeight() const {
  return static_cast<float>(GetLayoutLineStarts().size()) *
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

// Does nothing unless the object has both a RectTransform and a Text. An unconstrained axis keeps
// its size, and MinSize sets it to 0.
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
  f.Field("topColor", &GradientEffect::topColor)
      .Field("bottomColor", &GradientEffect::bottomColor)
      .Property(
          "direction", [](const GradientEffect& g) { return static_cast<int>(g.direction); },
          [](GradientEffect& g, int v) {
            // Other numbers leave the direction unchanged, unlike the clamped modes above.
            if (v == 0 || v == 1) g.direction = static_cast<Direction>(v);
          });
}

}  // namespace host
