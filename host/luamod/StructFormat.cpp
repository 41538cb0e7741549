// Reader of the `struct` module's format strings.
#include "host/luamod/StructFormat.h"

#include <bit>
#include <cctype>

namespace host::luamod {

// Walks a format string with a cursor, one option at a time. Next consumes characters, folds white
// space, byte order and alignment options into the object's state, and returns once it reaches an
// item; ReadCount takes the digits that follow an option. That state keeps changing as the walk
// advances, so LittleEndian and PaddingBefore must be asked about an item before Next is called
// again. The format is held as a view, so its text must outlive this object.
StructFormat::StructFormat(std::string_view fmt)
    : m_fmt(fmt), m_little(std::endian::native == std::endian::little) {}

size_t StructFormat::ReadCount(size_t dflt, size_t limit, const char* what) {
  if (m_pos >= m_fmt.size() || !std::isdigit(static_cast<unsigned char>(m_fmt[m_pos]))) return dflt;
  size_t n = 0;
  while (m_pos < m_fmt.size() && std::isdigit(static_cast<unsigned char>(m_fmt[m_pos]))) {
    size_t digit = static_cast<size_t>(m_fmt[m_pos++] - '0');
    // Tests before multiplying, so n never exceeds limit or wraps. With limit 1073741824 and n
    // 107374182, a next digit of 4 is accepted and 5 throws.
    if (n > (limit - digit) / 10) throw StructFormatError(std::string(what) + " too large");
    n = n * 10 + digit;
  }
  return n;
}

bool StructFormat::Next(StructItem& item) {
  while (m_pos < m_fmt.size()) {
    char opt = m_fmt[m_pos++];
    // Start from a fresh item so no size, kind or sign carries over from the previous call.
    item = StructItem{};
    item.option = opt;
    switch (opt) {
      case ' ':
      case '\t':
      case '\n':
      case '\r':
        continue;
      case '<':
        m_little = true;
        continue;
      case '>':
        m_little = false;
        continue;
      case '=':
        m_little = std::endian::native == std::endian::little;
        continue;
      case '!': {
        size_t a = ReadCount(kNativeAlign, size_t{1} << 30, "alignment");
        // A power of two has a single bit set, so a & (a - 1) clears it: 8 & 7 is 0, 6 & 5 is 4.
        // Zero would pass that test and is refused separately.
        if (a == 0 || (a & (a - 1)) != 0)
          throw StructFormatError("alignment " + std::to_string(a) + " is not a power of 2");
        m_maxAlign = a;
        continue;
      }
      case 'b':
      case 'B':
        item.size = 1;
        break;
      case 'h':
      case 'H':
        item.size = 2;
        break;
      case 'l':
      case 'L':
        // Fixed at 8 bytes whatever the platform's long is, so packed data keeps one layout.
        item.size = 8;
        break;
      case 'i':
      case 'I': {
        // Read up to the limit's digit count so "i9" and "i100" get the size message.
        size_t n = ReadCount(4, size_t{1} << 30, "integer size");
        if (n < 1 || n > kMaxIntSize)
          throw StructFormatError("integer size " + std::to_string(n) + " is out of range 1.." +
                                  std::to_string(kMaxIntSize) + " in option '" + opt + "'");
        item.size = n;
        break;
      }
      case 'f':
        item.kind = StructItem::Kind::Float;
        item.size = 4;
        return true;
      case 'd':
        item.kind = StructItem::Kind::Double;
        item.size = 8;
        return true;
      case 'c':
        item.kind = StructItem::Kind::Chars;
        item.size = ReadCount(1, size_t{1} << 40, "string size");
        return true;
      case 's':
        item.kind = StructItem::Kind::ZString;
        return true;
      case 'x':
        item.kind = StructItem::Kind::Padding;
        item.size = 1;
        return true;
      default:
        throw StructFormatError(std::string("invalid format option '") + opt + "'");
    }
    item.kind = StructItem::Kind::Int;
    // Only the integer options break out of the switch to here; lower case means signed, upper
    // case unsigned.
    item.isSigned = std::islower(static_cast<unsigned char>(opt)) != 0;
    return true;
  }
  return false;
}

size_t StructFormat::PaddingBefore(size_t pos, const StructItem& item) const {
  if (item.kind == StructItem::Kind::Chars || item.kind == StructItem::Kind::ZString ||
      item.kind == StructItem::Kind::Padding || m_maxAlign <= 1)
    return 0;
  // Odd sizes (i3, i5..i7) align like the next power of two, never past the maximum.
  size_t a = std::bit_ceil(item.size);
  // With "!2", an i3 rounds up to 4 and is then capped to 2.
  if (a > m_maxAlign) a = m_maxAlign;
  // At pos 5 with a = 4 this gives (4 - 1) % 4 = 3; the outer modulo turns a full step of 4 into 0
  // when pos is already aligned.
  return (a - pos % a) % a;
}

}  // namespace host::luamod
