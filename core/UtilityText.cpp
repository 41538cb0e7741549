// Text helpers of the framework toolbox.
#include "core/UtilityText.h"

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Utility {

// Builds qualified type names, cuts text into lines and turns field names into labels, keeping no
// state between calls. SplitToLines calls ReadLine with a position that starts at 0 and moves past
// each line end, until nullopt stops the loop.
std::string Text::GetFullName(const Type* type, std::string_view name) {
  if (type == nullptr) throw QuarnFrameworkException("Type is invalid.");
  if (name.empty()) return type->FullName();
  return Format("{0}.{1}", type->FullName(), name);
}

std::optional<std::string> Text::ReadLine(std::string_view text, size_t& position) {
  // A final line break adds no empty line: "a\n" gives "a" and moves position to 2, the size, so
  // the next call returns nullopt.
  if (position >= text.size()) return std::nullopt;
  size_t end = text.find_first_of("\r\n", position);
  if (end == std::string_view::npos) {
    std::string line(text.substr(position));
    position = text.size();
    return line;
  }
  std::string line(text.substr(position, end - position));
  position = end + 1;
  // Skips the second half of "\r\n", which would otherwise read as an extra empty line.
  if (text[end] == '\r' && position < text.size() && text[position] == '\n') ++position;
  return line;
}

std::vector<std::string> Text::SplitToLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t position = 0;
  while (auto line = ReadLine(text, position)) lines.push_back(std::move(*line));
  return lines;
}

std::string Text::FieldNameForDisplay(std::string_view fieldName) {
  if (fieldName.empty()) return {};
  if (fieldName.substr(0, 2) == "m_") fieldName.remove_prefix(2);
  auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  std::string out;
  out.reserve(fieldName.size() + 8);
  for (size_t i = 0; i < fieldName.size(); ++i) {
    char c = fieldName[i];
    // In "HPValue" P has no lower-case neighbour and gets no blank, while V stands before "a" and
    // gets one.
    bool startsWord = upper(c) && ((i > 0 && lower(fieldName[i - 1])) ||
                                   (i + 1 < fieldName.size() && lower(fieldName[i + 1])));
    if (startsWord) out += ' ';
    out += c;
  }
  // A first capital such as the M of "Max" also gets a blank, which is cut off here.
  size_t first = out.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : out.substr(first);
}

}  // namespace QuarnFramework::Utility
