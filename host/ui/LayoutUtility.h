// Layout sizes of UI elements and the immediate rebuild of a rectangle's layout.
#pragma once

#include <memory>

#include "host/object/RectTransform.h"

namespace host {

struct LayoutUtility {
  // axis 0 horizontal, 1 vertical. Texts give their measured sizes (minimum 0); elements
  // without a layout element give 0.
  static float GetMinSize(const std::shared_ptr<RectTransform>& rect, int axis);
  static float GetPreferredSize(const std::shared_ptr<RectTransform>& rect, int axis);
};

struct LayoutRebuilder {
  // Runs the size fitters under rect (children first), so sizes read next are current.
  static void ForceRebuildLayoutImmediate(const std::shared_ptr<RectTransform>& rect);
};

}  // namespace host
