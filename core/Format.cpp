// Composite formatting of framework texts.
#include "core/Format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace QuarnFramework {

namespace {

// Expands numbered placeholders in a text, such as {0,5:D3}, with typed arguments. FormatArgs
// scans the text once, copies literals and parses index, alignment and format text;
// FormatArg::ToString then renders the value, and the scanner pads the result. Malformed
// placeholders and unsupported number formats raise FormatException, as does an index beyond the
// arguments.
constexpr const char* kBadFormat = "Input string was not in a correct format.";
constexpr const char* kBadIndex =
    "Index (zero based) must be greater than or equal to zero and less than the size of the "
    "argument list.";

// Without a precision, std::to_chars writes the fewest digits that read back as the same value of
// type F, so float and double can differ in length.
template <class F>
std::string ShortestFloat(F v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  // std::to_chars writes no terminator, so the string is built from the end pointer.
  std::string s(buf, r.ptr);
  // Exponents print as "E+20" / "E-05", the way the scripts' host runtime shows them.
  auto e = s.find('e');
  if (e != std::string::npos) s[e] = 'E';
  return s;
}

// Reads the digits after the format letter: "D3" gives 3 and a lone "D" the fallback. The limit is
// checked at each digit, so "F100" throws on reaching 100 and a long run of digits cannot
// overflow.
int FormatPrecision(std::string_view formatText, int fallback) {
  if (formatText.size() <= 1) return fallback;
  int p = 0;
  for (char c : formatText.substr(1)) {
    if (c < '0' || c > '9') throw FormatException(kBadFormat);
    p = p * 10 + (c - '0');
    if (p > 99) throw FormatException(kBadFormat);
  }
  return p;
}

std::string PadLeft(std::string s, int width, char fill) {
  if (static_cast<int>(s.size()) < width) s.insert(s.begin(), width - s.size(), fill);
  return s;
}

}  // namespace

// Bool and text values ignore the format text; only numbers interpret its first letter.
std::string FormatArg::ToString(std::string_view formatText) const {
  char kind = formatText.empty() ? '\0' : formatText[0];
  if (auto* b = std::get_if<bool>(&m_value)) return *b ? "True" : "False";
  if (auto* sv = std::get_if<std::string_view>(&m_value)) return std::string(*sv);
  if (auto* s = std::get_if<std::string>(&m_value)) return *s;
  if (std::holds_alternative<int64_t>(m_value) || std::holds_alternative<uint64_t>(m_value)) {
    bool negative = false;
    uint64_t magnitude;
    if (auto* i = std::get_if<int64_t>(&m_value)) {
      negative = *i < 0;
      // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude,
      // 2^63, does not fit the signed type.
      magnitude = negative ? 0 - static_cast<uint64_t>(*i) : static_cast<uint64_t>(*i);
    } else {
      magnitude = std::get<uint64_t>(m_value);
    }
    if (kind == 'x' || kind == 'X') {
      // Hexadecimal shows the two's complement bits of a negative value in its own width.
      uint64_t bits = negative ? static_cast<uint64_t>(std::get<int64_t>(m_value)) : magnitude;
      // Trims the sign extension: -1 with 32 bits shows as ffffffff rather than sixteen digits.
      // The test for 64 avoids a shift by the full width, which is undefined.
      if (negative && m_bits < 64) bits &= (uint64_t{1} << m_bits) - 1;
      char buf[32];
      auto r = std::to_chars(buf, buf + sizeof buf, bits, 16);
      std::string s(buf, r.ptr);
      if (kind == 'X')
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return PadLeft(s, FormatPrecision(formatText, 0), '0');
    }
    // Padding is applied to the magnitude and the sign added last, so -7 with D3 gives -007.
    std::string digits = std::to_string(magnitude);
    if (kind == 'D' || kind == 'd')
      digits = PadLeft(digits, FormatPrecision(formatText, 0), '0');
    else if (kind == 'F' || kind == 'f') {
      int p = FormatPrecision(formatText, 2);
      // An integer has no fraction, so zeros are appended: 5 with F2 becomes 5.00.
      if (p > 0) digits += "." + std::string(p, '0');
    } else if (kind != '\0' && kind != 'G' && kind != 'g') {
      throw FormatException(kBadFormat);
    }
    return negative ? "-" + digits : digits;
  }
  double d = 0;
  bool isFloat = false;
  if (auto* f = std::get_if<float>(&m_value)) {
    d = *f;
    isFloat = true;
  } else {
    d = std::get<double>(m_value);
  }
  if (kind == 'F' || kind == 'f') {
    if (!std::isfinite(d)) return ShortestFloat(d);
    // Large enough for the longest case: a sign, 309 integer digits, the point, 99 decimals and
    // the terminator make 411.
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.*f", FormatPrecision(formatText, 2), d);
    return buf;
  }
  if (kind != '\0' && kind != 'G' && kind != 'g' && kind != 'R' && kind != 'r')
    throw FormatException(kBadFormat);
  // Narrowing back to float matters: 0.1f prints as 0.1, but its double value would print as
  // 0.10000000149011612.
  return isFloat ? ShortestFloat(static_cast<float>(d)) : ShortestFloat(d);
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  // An estimate that saves reallocations; longer results still grow the string.
  out.reserve(format.size() + 16 * args.size());
  size_t i = 0;
  const size_t n = format.size();
  while (i < n) {
    char c = format[i];
    // A closing brace in literal text must be doubled; a single one here belongs to no
    // placeholder.
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      throw FormatException(kBadFormat);
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    size_t index = 0;
    bool anyDigit = false;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      index = index * 10 + static_cast<size_t>(format[i] - '0');
      // Stops the index before it can overflow; whether the argument exists is tested once the
      // placeholder is complete.
      if (index > 1000000) throw FormatException(kBadFormat);
      anyDigit = true;
      ++i;
    }
    if (!anyDigit) throw FormatException(kBadFormat);
    while (i < n && format[i] == ' ') ++i;
    int alignment = 0;
    if (i < n && format[i] == ',') {
      ++i;
      while (i < n && format[i] == ' ') ++i;
      bool left = false;
      if (i < n && format[i] == '-') {
        left = true;
        ++i;
      }
      bool alignDigit = false;
      while (i < n && format[i] >= '0' && format[i] <= '9') {
        alignment = alignment * 10 + (format[i] - '0');
        if (alignment > 100000) throw FormatException(kBadFormat);
        alignDigit = true;
        ++i;
      }
      if (!alignDigit) throw FormatException(kBadFormat);
      // The sign carries the side: {0,-5} with 42 gives 42 and three spaces, {0,5} puts the spaces
      // first.
      if (left) alignment = -alignment;
      while (i < n && format[i] == ' ') ++i;
    }
    std::string_view formatText;
    if (i < n && format[i] == ':') {
      size_t start = ++i;
      while (i < n && format[i] != '}') {
        if (format[i] == '{') throw FormatException(kBadFormat);
        ++i;
      }
      formatText = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') throw FormatException(kBadFormat);
    ++i;
    // Comes after the syntax checks, so a placeholder that is both malformed and out of range
    // reports the format error.
    if (index >= args.size()) throw FormatException(kBadIndex);
    std::string text = args[index].ToString(formatText);
    int width = alignment < 0 ? -alignment : alignment;
    // Alignment is a minimum width; longer text is never cut.
    if (static_cast<int>(text.size()) < width) {
      std::string pad(width - text.size(), ' ');
      if (alignment < 0)
        text += pad;
      else
        text.insert(0, pad);
    }
    out += text;
  }
  return out;
}

}  // namespace QuarnFramework
