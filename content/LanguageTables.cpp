// Language list and language table readers.
#include "content/LanguageTables.h"

#include <charconv>
#include <pugixml.hpp>

namespace KVL::Proxy {

namespace {

// Reads two flat XML documents through one shared walker. EachChild parses the text, insists that
// the root's children are elements and hands each to a callback; ParseList and ParseTable supply
// callbacks that read the attributes. The first failure ends the walk, so entries before it have
// already been delivered.
bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// The root's children, each of which must be an element; false on anything else.
template <class Fn>
bool EachChild(const std::string& xml, std::string* error, Fn fn) {
  pugi::xml_document doc;
  // Comments are kept so that one between the entries is seen and refused.
  auto parsed = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments);
  if (!parsed) return Fail(error, std::string("malformed XML: ") + parsed.description());
  pugi::xml_node root = doc.document_element();
  if (!root) return Fail(error, "no root element");
  for (pugi::xml_node n : root.children()) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) {
      std::string text = n.value();
      // Blank text between entries is harmless layout; anything else is refused.
      if (text.find_first_not_of(" \t\r\n") == std::string::npos) continue;
      return Fail(error, "text between the entries");
    }
    if (n.type() != pugi::node_element) return Fail(error, "a child that is not an element");
    // The callback has already written the reason, so false is only passed on.
    if (!fn(n)) return false;
  }
  return true;
}

}  // namespace

bool LanguageTables::ParseList(const std::string& xml, std::map<int32_t, std::string>& tables,
                               int32_t& defaultId, std::string* error) {
  return EachChild(xml, error, [&](pugi::xml_node n) {
    std::string idText = n.attribute("Id").value();
    int32_t id = 0;
    auto [end, ec] = std::from_chars(idText.data(), idText.data() + idText.size(), id);
    // The whole attribute must be consumed: "7" passes, while "7a", " 7" and the out-of-range
    // "3000000000" fail.
    if (idText.empty() || ec != std::errc() || end != idText.data() + idText.size())
      return Fail(error, "Id '" + idText + "' is not a decimal integer");
    tables[id] = n.attribute("Table").value();
    // Only the exact value "1" counts; with no such entry the caller's defaultId stays as it was.
    if (std::string(n.attribute("Default").value()) == "1") defaultId = id;
    return true;
  });
}

bool LanguageTables::ParseTable(
    const std::string& xml, const std::function<void(const std::string&, const std::string&)>& put,
    std::string* error) {
  return EachChild(xml, error, [&](pugi::xml_node n) {
    // Repeated keys are all handed on, so put decides which one wins.
    put(n.attribute("Key").value(), n.attribute("Value").value());
    return true;
  });
}

}  // namespace KVL::Proxy
