// Character-class metrics and the UTF conversions that text measuring needs.
#include "host/render/FontModel.h"

#include <algorithm>

namespace host {

// The first matching class wins, so M and W must be tested before the capital range or they would
// get 0.7. At size 20 an M advances 18. Surrogates lie above 0x2E80, so a character made of two
// units counts 2.0 of the size.
float FontModel::Advance(char16_t c, float fontSize) {
  float k;
  if (c == u'\n')
    k = 0;
  else if (c == u' ' || c == u'.' || c == u',' || c == u':' || c == u';' || c == u'\'' ||
           c == u'!' || c == u'|' || c == u'i' || c == u'l' || c == u'j' || c == 0x00A0)
    k = 0.3f;
  else if (c == u'm' || c == u'w' || c == u'M' || c == u'W')
    k = 0.9f;
  else if (c >= u'A' && c <= u'Z')
    k = 0.7f;
  else if (c >= 0x2E80)
    k = 1.0f;
  else
    k = 0.55f;
  return k * fontSize;
}

// Line breaks add nothing, so a text of several lines gives the sum of its lines.
float FontModel::Width(std::u16string_view text, float fontSize) {
  float w = 0;
  for (char16_t c : text) w += Advance(c, fontSize);
  return w;
}

float FontModel::MaxLineWidth(std::u16string_view text, float fontSize) {
  float best = 0;
  size_t start = 0;
  // The <= lets the empty line after a final break be visited, and end + 1 then passes the size
  // and stops the loop. For "ab\ncde" the lines measure 1.1 and 1.65 of the size, and 1.65 wins.
  while (start <= text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    best = std::max(best, Width(text.substr(start, end - start), fontSize));
    start = end + 1;
  }
  return best;
}

int FontModel::LineCount(std::u16string_view text) {
  // Without this an empty text would count as one line. A final break does open another line, so
  // "a\n" has two.
  if (text.empty()) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
}

std::u16string ToUtf16(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp;
    size_t len;
    // The top bits of the first byte give the sequence length, and the rest start the code point.
    // C3 A9 starts with 3, and adding the six bits 0x29 gives U+00E9.
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if ((c >> 5) == 6) {
      cp = c & 0x1F;
      len = 2;
    } else if ((c >> 4) == 14) {
      cp = c & 0x0F;
      len = 3;
    } else if ((c >> 3) == 30) {
      cp = c & 0x07;
      len = 4;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // A sequence cut off by the end of the text fails here, before the loop could read past it.
    bool ok = i + len <= s.size();
    for (size_t k = 1; ok && k < len; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 2) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Only one byte is skipped, so decoding resumes at the next possible start. A lone E2 82
      // therefore yields two U+FFFD.
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      // The remaining 20 bits are split in two halves: U+1F600 becomes 0xF600, then D83D and DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

std::string ToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    char32_t cp = s[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 &&
        s[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      // The low surrogate was used up with the high one, so it is skipped.
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // A surrogate without its partner has no UTF-8 form.
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

}  // namespace host
