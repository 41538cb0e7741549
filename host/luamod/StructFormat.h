// Reader of the `struct` module's format strings: one option at a time, with byte order and
// alignment.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace host::luamod {

// A malformed format string; the script sees the message as its error.
class StructFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StructItem {
  enum class Kind { Int, Float, Double, Chars, ZString, Padding };
  Kind kind = Kind::Padding;
  size_t size = 0;  // bytes; 0 for a zero-terminated string and for "c0" (length from elsewhere)
  bool isSigned = false;
  char option = 0;  // the letter as written, for messages
};

// Walks a format: '<' '>' '=' set the byte order, "!n" the maximum alignment (power of two;
// "!" alone is the native one), white space is skipped; every other letter is one item.
class StructFormat {
 public:
  static constexpr size_t kNativeAlign = 8;
  static constexpr size_t kMaxIntSize = 8;

  explicit StructFormat(std::string_view fmt);

  // Next item, or false at the end of the format. Throws StructFormatError.
  bool Next(StructItem& item);
  bool LittleEndian() const { return m_little; }
  // Zero bytes to insert at absolute offset pos before the item, per the current alignment.
  size_t PaddingBefore(size_t pos, const StructItem& item) const;

 private:
  // Digits after an option, or dflt when none follow.
  size_t ReadCount(size_t dflt, size_t limit, const char* what);

  std::string_view m_fmt;
  size_t m_pos = 0;
  bool m_little;
  size_t m_maxAlign = 1;
};

}  // namespace host::luamod
