// Text helpers of the framework toolbox: formatting, full names, line splitting.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Format.h"
#include "core/Type.h"

namespace QuarnFramework::Utility {

class Text {
 public:
  // The shared composite formatter; see FormatArgs.
  template <class... A>
  static std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
      return FormatArgs(format, {});
    } else {
      const FormatArg list[] = {FormatArg(args)...};
      return FormatArgs(format, list);
    }
  }

  // The full name of a type, with ".name" appended when a name is given.
  static std::string GetFullName(const Type* type, std::string_view name);
  template <class T>
  static std::string GetFullName(std::string_view name) {
    return GetFullName(&Type::Of<T>(), name);
  }

  // The lines of a text; "\r", "\n" and "\r\n" all end a line.
  static std::vector<std::string> SplitToLines(std::string_view text);
  // The text from position to the next line end, moving position past that end; nullopt at the
  // end of the text.
  static std::optional<std::string> ReadLine(std::string_view text, size_t& position);

  // "m_MaxHPValue" -> "Max HP Value": the name without "m_", a blank before each capital that
  // starts a word.
  static std::string FieldNameForDisplay(std::string_view fieldName);
};

}  // namespace QuarnFramework::Utility
