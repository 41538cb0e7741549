// A web form: ordered text fields sent URL-encoded as the body of a POST.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

class WebForm {
 public:
  static constexpr const char* kContentType = "application/x-www-form-urlencoded";

  void AddField(std::string name, std::string value) {
    m_fields.emplace_back(std::move(name), std::move(value));
  }
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return m_fields; }

  // name=value pairs joined by "&", both sides escaped, in the order they were added.
  std::string Data() const;
  std::string ContentType() const { return kContentType; }

  // Percent-encodes every byte outside the unreserved set (letters, digits, "-._~"),
  // upper-case hex, so a space becomes "%20".
  static std::string Escape(std::string_view text);

 private:
  std::vector<std::pair<std::string, std::string>> m_fields;
};

}  // namespace host
