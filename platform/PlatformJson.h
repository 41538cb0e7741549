// JSON texts exchanged with the SDK and the account and payment servers: ordered parsing,
// the text form of values, and the two escape styles the SDK reads.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace KVL::Platform {

// Objects keep the order in which their keys were read or added.
using Json = nlohmann::ordered_json;

// The parsed text; nothing when it is not JSON.
std::optional<Json> ParseJson(const std::string& text);
// The parsed text when it is a JSON object.
std::optional<Json> ParseObject(const std::string& text);

// A value as the servers and the SDK take it: a string as it is, a number in its plain
// decimal form, a boolean as "True" or "False", null as empty text, anything else as compact
// JSON.
std::string ValueText(const Json& value);

// Compact JSON with every non-ASCII character as a lower-case \u escape.
std::string DumpAscii(const Json& value);
// Compact JSON with non-ASCII characters written as themselves.
std::string DumpUtf8(const Json& value);

}  // namespace KVL::Platform
