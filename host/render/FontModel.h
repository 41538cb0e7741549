// Deterministic font metrics: a fixed advance per character class, so text measuring and
// wrapping give the same numbers on every machine with no font files.
#pragma once

#include <string>
#include <string_view>

namespace host {

struct FontModel {
  // Advance of one UTF-16 unit at a font size, in the font's units (pixels for UI text):
  // space and narrow marks 0.3, digits and other letters 0.55, capitals 0.7, m/w/M/W 0.9,
  // CJK and other wide characters 1.0 of the size.
  static float Advance(char16_t c, float fontSize);
  static float Width(std::u16string_view text, float fontSize);
  // Widest line of a text whose lines are separated by "\n".
  static float MaxLineWidth(std::u16string_view text, float fontSize);
  static int LineCount(std::u16string_view text);
  static float LineHeight(float fontSize) { return fontSize * 1.2f; }
};

// UTF-8 to UTF-16 units and back; bad bytes become U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

}  // namespace host
