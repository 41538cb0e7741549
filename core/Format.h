// The one composite "{0}"-style formatter every framework and game text goes through.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace QuarnFramework {

// A format string that does not parse, or that names an argument that was not given.
class FormatException : public std::runtime_error {
 public:
  explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

// One argument of a format, converted once so the formatter is not a template.
class FormatArg {
 public:
  FormatArg(bool v) : m_value(v) {}
  FormatArg(char v) : m_value(std::string(1, v)) {}
  template <std::signed_integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T v)
      : m_value(static_cast<int64_t>(v)), m_bits(sizeof(T) * 8) {}
  template <std::unsigned_integral T>
  requires(!std::same_as<T, bool>) FormatArg(T v) : m_value(static_cast<uint64_t>(v)) {}
  FormatArg(float v) : m_value(v) {}
  FormatArg(double v) : m_value(v) {}
  FormatArg(const char* v) : m_value(std::string_view(v ? v : "")) {}
  FormatArg(std::string_view v) : m_value(v) {}
  FormatArg(const std::string& v) : m_value(std::string_view(v)) {}
  template <class E>
  requires std::is_enum_v<E> FormatArg(E v)
      : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}

  // The argument as text under a format specifier ("x8", "D3", "F2", or empty).
  std::string ToString(std::string_view formatText = {}) const;

 private:
  std::variant<bool, int64_t, uint64_t, float, double, std::string_view, std::string> m_value;
  // Width of a signed integer argument: hexadecimal shows a negative value in that many bits.
  unsigned m_bits = 64;
};

// Replaces "{index[,alignment][:format]}" items by the arguments; "{{" and "}}" are literal braces.
// Throws FormatException on a malformed format or an index beyond the arguments.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

}  // namespace QuarnFramework
