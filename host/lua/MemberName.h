// The script name of a registration line taken from its member: `.Fn<&Loader::start>()` registers
// "start", so a line names its member once. The compiler spells the template argument in
// __PRETTY_FUNCTION__ ("&ns::C::name", "(& ns::C::name)", "ns::F<T>"); the name is its last
// qualified part without template arguments.
#pragma once

#include <string_view>

namespace host::lua {
namespace detail {

template <auto P>
constexpr std::string_view PrettyOf() {
  return __PRETTY_FUNCTION__;
}

constexpr bool IsIdentChar(char c) {
  return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The argument text after "P = ", up to the end of the bracket list or the next clause.
constexpr std::string_view ArgumentText(std::string_view pretty) {
  constexpr std::string_view kKey = "P = ";
  size_t start = pretty.find(kKey);
  if (start == std::string_view::npos) return {};
  start += kKey.size();
  int depth = 0;
  size_t end = start;
  for (; end < pretty.size(); ++end) {
    char c = pretty[end];
    if (c == '<' || c == '(' || c == '[' || c == '{') {
      ++depth;
    } else if (c == '>' || c == ')' || c == '}') {
      --depth;
    } else if (c == ']' || c == ';') {
      if (depth <= 0) break;
      --depth;
    }
  }
  return pretty.substr(start, end - start);
}

constexpr std::string_view NameOfArgument(std::string_view s) {
  while (!s.empty() && (s.front() == '(' || s.front() == '&' || s.front() == ' '))
    s.remove_prefix(1);
  while (!s.empty() && s.back() == ')') s.remove_suffix(1);
  if (!s.empty() && s.back() == '>') {
    int depth = 0;
    size_t i = s.size();
    while (i > 0) {
      char c = s[--i];
      if (c == '>') ++depth;
      if (c == '<' && --depth == 0) break;
    }
    s = s.substr(0, i);
  }
  size_t colon = s.rfind("::");
  if (colon != std::string_view::npos) s.remove_prefix(colon + 2);
  return s;
}

constexpr bool IsIdentifier(std::string_view s) {
  if (s.empty() || (s.front() >= '0' && s.front() <= '9')) return false;
  for (char c : s)
    if (!IsIdentChar(c)) return false;
  return true;
}

template <auto P>
constexpr std::string_view MemberNameOf() {
  constexpr std::string_view name = NameOfArgument(ArgumentText(PrettyOf<P>()));
  static_assert(IsIdentifier(name), "no script name can be taken from this member: name it");
  return name;
}

}  // namespace detail

// "start" for &Loader::start, &ns::Loader::start, a static member or a free function start.
template <auto P>
inline constexpr std::string_view MemberName = detail::MemberNameOf<P>();

}  // namespace host::lua
