// UI text: content, size, alignment and its measured preferred size (by the font model);
// the content size fitter and the two-colour gradient effect that texts carry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/ui/Graphic.h"

namespace host {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public MaskableGraphic {
  HOST_CLASS(Text, MaskableGraphic, "HostEngine.UI.Text")

 public:
  std::string text;
  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool supportRichText = true;

  // Widest line and the height of all lines, in pixels of the canvas.
  float GetPreferredWidth() const;
  float GetPreferredHeight() const;
  // Sets the text and, only when it changed, raises the vertices-dirty notice at once.
  void SetText(std::string value);
  using DirtyCallbackId = uint64_t;
  DirtyCallbackId RegisterDirtyVerticesCallback(std::function<void()> fn);
  void UnregisterDirtyVerticesCallback(DirtyCallbackId id);
  // The notice, for a change of layout that leaves the text as it is.
  void SetVerticesDirty();
  // Start index (UTF-16 units) of every line as laid out inside the rectangle's width: lines
  // break after ordinary spaces (never at no-break spaces), at "\n", and inside a word that
  // alone is wider than the rectangle. Without a rectangle width only "\n" breaks.
  std::vector<int> GetLayoutLineStarts() const;
  // Height of the lines as laid out inside the rectangle's width.
  float GetWrappedHeight() const;
  static void DeclareFields(FieldBuilder<Text>& f);

 private:
  std::vector<std::pair<DirtyCallbackId, std::function<void()>>> m_dirty;
  DirtyCallbackId m_nextDirty = 1;
};

class ContentSizeFitter final : public Behaviour {
  HOST_CLASS(ContentSizeFitter, Behaviour, "HostEngine.UI.ContentSizeFitter")

 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
  // Sizes the rectangle to the text beside it along the axes set to a fitting mode.
  void SetLayout();
  static void DeclareFields(FieldBuilder<ContentSizeFitter>& f);
};

// Two colours blended across the graphic, from top to bottom or from left to right.
class GradientEffect final : public Behaviour {
  HOST_CLASS(GradientEffect, Behaviour, "HostUIGradient.GradientEffect")

 public:
  enum class Direction { Vertical = 0, Horizontal = 1 };
  Color topColor = Color::White();
  Color bottomColor = Color::Black();
  Direction direction = Direction::Vertical;
  static void DeclareFields(FieldBuilder<GradientEffect>& f);
};

}  // namespace host
