// URL-encoding of web forms.
#include "host/web/WebForm.h"

namespace host {

std::string WebForm::Escape(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // The byte must be unsigned: a negative char would give a negative index into kHex. Byte 0xC3
  // splits into 12 and 3 and becomes "%C3".
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  return out;
}

std::string WebForm::Data() const {
  std::string out;
  for (const auto& [name, value] : m_fields) {
    // Even a field with empty name and value writes "=", so out is empty only before the first
    // field. Fields a=1 and b="x y" give "a=1&b=x%20y".
    if (!out.empty()) out.push_back('&');
    out += Escape(name);
    out.push_back('=');
    out += Escape(value);
  }
  return out;
}

}  // namespace host
