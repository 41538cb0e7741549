// JSON helpers of the platform services.
#include "platform/PlatformJson.h"

namespace KVL::Platform {

// Parses JSON text without throwing and turns values back into text. ParseObject narrows ParseJson
// to objects, and ValueText falls back on DumpUtf8 for arrays and objects. Both dumps replace
// invalid UTF-8 instead of throwing.
std::optional<Json> ParseJson(const std::string& text) {
  // The last argument turns exceptions off; bad input gives a discarded value, which the next line
  // tests.
  Json parsed = Json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

std::optional<Json> ParseObject(const std::string& text) {
  auto parsed = ParseJson(text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

std::string ValueText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::boolean:
      return value.get<bool>() ? "True" : "False";
    case Json::value_t::null:
      return {};
    case Json::value_t::number_integer:
      return std::to_string(value.get<int64_t>());
    case Json::value_t::number_unsigned:
      return std::to_string(value.get<uint64_t>());
    case Json::value_t::number_float: {
      double d = value.get<double>();
      // Whole numbers read as such ("100" for 100.0), the rest in the shortest round trip.
      if (d == static_cast<double>(static_cast<int64_t>(d)) && d > -9.0e15 && d < 9.0e15)
        return std::to_string(static_cast<int64_t>(d));
      // Reached by fractions, so 0.5 reads "0.5", and by whole numbers outside the bounds above,
      // so 1e16 reads "1e+16".
      return value.dump();
    }
    default:
      return DumpUtf8(value);
  }
}

std::string DumpAscii(const Json& value) {
  return value.dump(-1, ' ', true, Json::error_handler_t::replace);
}

std::string DumpUtf8(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace KVL::Platform
