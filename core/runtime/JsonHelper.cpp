// JSON serialisation for framework settings values.
#include "core/runtime/JsonHelper.h"

#include <nlohmann/json.hpp>

#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::QuarnFrameworkException;
using QuarnFramework::Type;

namespace {

// Converts between std::any values and JSON text for a fixed set of types: JSON documents,
// strings, booleans, two integer and two floating-point types. Both directions compare types
// exactly and throw a QuarnFrameworkException for a type outside the set, so a new type needs a
// branch in each.
template <class T>
bool Holds(const std::any& obj) {
  return obj.type() == typeid(T);
}

}  // namespace

std::string JsonHelper::ToJson(const std::any& obj) {
  nlohmann::json j;
  // An empty any is written as null. No conversions are tried: a const char* stored in the any is
  // refused, because it is not a std::string.
  if (!obj.has_value())
    j = nullptr;
  else if (Holds<nlohmann::json>(obj))
    j = std::any_cast<nlohmann::json>(obj);
  else if (Holds<std::string>(obj))
    j = std::any_cast<std::string>(obj);
  else if (Holds<bool>(obj))
    j = std::any_cast<bool>(obj);
  else if (Holds<int>(obj))
    j = std::any_cast<int>(obj);
  else if (Holds<int64_t>(obj))
    j = std::any_cast<int64_t>(obj);
  else if (Holds<float>(obj))
    j = std::any_cast<float>(obj);
  else if (Holds<double>(obj))
    j = std::any_cast<double>(obj);
  else
    throw QuarnFrameworkException(QuarnFramework::Utility::Text::Format(
        "Can not serialise '{0}' to JSON.", QuarnFramework::FullTypeNameOf(obj.type())));
  return j.dump();
}

std::any JsonHelper::ToObject(const Type& objectType, std::string_view json) {
  // The last argument turns parse exceptions off; bad text yields a discarded value, which the
  // next line checks.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded()) throw QuarnFrameworkException("JSON text is invalid.");
  // get throws when the JSON kind does not fit, as for the text "abc" read as int, and the catch
  // turns that into the framework's exception. Numbers do convert among themselves: 2.7 read as
  // int gives 2.
  try {
    if (objectType == Type::Of<nlohmann::json>()) return j;
    if (objectType == Type::Of<std::string>()) return j.get<std::string>();
    if (objectType == Type::Of<bool>()) return j.get<bool>();
    if (objectType == Type::Of<int>()) return j.get<int>();
    if (objectType == Type::Of<int64_t>()) return j.get<int64_t>();
    if (objectType == Type::Of<float>()) return j.get<float>();
    if (objectType == Type::Of<double>()) return j.get<double>();
  } catch (const nlohmann::json::exception& e) {
    throw QuarnFrameworkException(QuarnFramework::Utility::Text::Format(
        "JSON text does not fit '{0}': {1}", objectType.FullName(), e.what()));
  }
  throw QuarnFrameworkException(QuarnFramework::Utility::Text::Format(
      "Can not read '{0}' from JSON.", objectType.FullName()));
}

}  // namespace HostQuarnFramework::Runtime
