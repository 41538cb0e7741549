// Readers of the language list and of one language's key-value table (XML documents).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace KVL::Proxy {

class LanguageTables {
 public:
  // Every child of the root gives Id -> Table; a later Id replaces an earlier one and the last
  // element with Default="1" gives the default id. Stops at the first fault with false and
  // the reason; what was read before it stays in the outputs.
  static bool ParseList(const std::string& xml, std::map<int32_t, std::string>& tables,
                        int32_t& defaultId, std::string* error);
  // Every child of the root gives Key -> Value (a missing attribute is the empty text), handed
  // to put in document order. Same fault rule as the list.
  static bool ParseTable(const std::string& xml,
                         const std::function<void(const std::string&, const std::string&)>& put,
                         std::string* error);
};

}  // namespace KVL::Proxy
