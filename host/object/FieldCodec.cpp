// Shared pieces of the field value codecs.
#include "host/object/FieldCodec.h"

namespace host {

// Names the field kinds and reads short runs of floats from JSON for the record codecs.
// DecodeNumbers takes an array or an object with named entries and writes into the caller's buffer
// as it goes, so entries before a bad one are already written when it returns false.
const char* FieldKindName(FieldKind k) {
  switch (k) {
    case FieldKind::Bool:
      return "bool";
    case FieldKind::Int:
      return "int";
    case FieldKind::Float:
      return "float";
    case FieldKind::String:
      return "string";
    case FieldKind::Vector2:
      return "vector2";
    case FieldKind::Vector3:
      return "vector3";
    case FieldKind::Vector4:
      return "vector4";
    case FieldKind::Vector2Int:
      return "vector2int";
    case FieldKind::Vector3Int:
      return "vector3int";
    case FieldKind::Quaternion:
      return "quaternion";
    case FieldKind::Color:
      return "color";
    case FieldKind::ObjectRef:
      return "object";
    case FieldKind::List:
      return "list";
  }
  // Reached only for a value outside the enumerators, since the switch has a case for each.
  return "?";
}

bool DecodeNumbers(const nlohmann::json& j, const char* const* keys, int n, int minCount,
                   float* out, std::string& error) {
  auto fail = [&] {
    error = minCount == n
                ? "expected " + std::to_string(n) + " numbers"
                : "expected " + std::to_string(minCount) + " to " + std::to_string(n) + " numbers";
    return false;
  };
  if (j.is_array()) {
    const int size = static_cast<int>(j.size());
    // With minCount 3 and n 4, arrays of 3 or 4 entries pass; 2 or 5 fail.
    if (size < minCount || size > n) return fail();
    for (int i = 0; i < size; ++i) {
      if (!j[static_cast<size_t>(i)].is_number()) return fail();
      out[i] = j[static_cast<size_t>(i)].get<float>();
    }
    return true;
  }
  if (j.is_object()) {
    // Keys that are not asked for are ignored here, whereas an array with extra entries is
    // refused.
    for (int i = 0; i < n; ++i) {
      auto it = j.find(keys[i]);
      if (it == j.end()) {
        if (i < minCount) return fail();
        continue;
      }
      if (!it->is_number()) return fail();
      out[i] = it->get<float>();
    }
    return true;
  }
  return fail();
}

}  // namespace host
