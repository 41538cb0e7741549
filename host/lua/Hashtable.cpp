// Hash-table entries and their text form.
#include "host/lua/Hashtable.h"

#include <cmath>
#include <string>

namespace HostStd::Collections {

using host::lua::Any;

// Stores entries in a vector and finds them by linear scan, so insertion order survives and lookup
// time grows with the count. Lookup, replacement, insertion and removal all rely on SameKey for
// equality. Set and Add do not call IsKey, and a key of a kind it rejects never matches, so
// setting one twice appends two entries. JSON conversion walks the entries in order and recurses
// into nested tables.
bool Hashtable::IsKey(const Any& key) {
  switch (key.GetKind()) {
    case Any::Kind::Boolean:
    case Any::Kind::Number:
    case Any::Kind::String:
    case Any::Kind::Object:
      return true;
    default:
      return false;
  }
}

// Kinds must agree first, so the number 1 and the string "1" are different keys. NaN equals
// nothing, not even itself, so an entry stored under it cannot be found again.
bool Hashtable::SameKey(const Any& a, const Any& b) {
  if (a.GetKind() != b.GetKind()) return false;
  switch (a.GetKind()) {
    case Any::Kind::Boolean:
      return a.AsBool() == b.AsBool();
    case Any::Kind::Number:
      return a.AsNumber() == b.AsNumber();
    case Any::Kind::String:
      return a.AsString() == b.AsString();
    case Any::Kind::Object:
      // Objects match by type and address, not by content.
      return a.ObjectType() == b.ObjectType() &&
             a.AsObject<host::lua::RootObject>() == b.AsObject<host::lua::RootObject>();
    default:
      return false;
  }
}

// The pointer leads into the vector: appending, removing or clearing entries can invalidate it.
const Any* Hashtable::Find(const Any& key) const {
  for (const Entry& e : m_entries)
    if (SameKey(e.first, key)) return &e.second;
  return nullptr;
}

void Hashtable::Set(Any key, Any value) {
  for (Entry& e : m_entries) {
    if (SameKey(e.first, key)) {
      // Only the value changes; the entry keeps its place and its first key.
      e.second = std::move(value);
      return;
    }
  }
  m_entries.emplace_back(std::move(key), std::move(value));
}

bool Hashtable::Add(Any key, Any value) {
  if (Find(key)) return false;
  m_entries.emplace_back(std::move(key), std::move(value));
  return true;
}

bool Hashtable::Remove(const Any& key) {
  for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
    if (SameKey(it->first, key)) {
      m_entries.erase(it);
      return true;
    }
  }
  return false;
}

namespace {
std::string KeyText(const Any& key) {
  switch (key.GetKind()) {
    case Any::Kind::Boolean:
      return key.AsBool() ? "true" : "false";
    case Any::Kind::Number: {
      double d = key.AsNumber();
      // The range test comes before the cast so that the double fits an int64_t. 3.0 gives "3",
      // and 2.5 gives "2.500000".
      if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<int64_t>(d));
      return std::to_string(d);
    }
    case Any::Kind::String:
      return key.AsString();
    default:
      return {};
  }
}
}  // namespace

nlohmann::ordered_json Hashtable::ToJson() const {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [key, value] : m_entries) {
    if (key.GetKind() == Any::Kind::Object) continue;
    // Different keys can share a text: the number 1 and the string "1" both become "1", and the
    // later entry's value wins at the earlier one's position.
    std::string k = KeyText(key);
    switch (value.GetKind()) {
      case Any::Kind::Boolean:
        out[k] = value.AsBool();
        break;
      case Any::Kind::Number: {
        double d = value.AsNumber();
        // Whole numbers are written as integers, so 3.0 appears as 3; fractions and larger
        // magnitudes stay doubles.
        if (d == std::floor(d) && std::fabs(d) < 9e15) {
          out[k] = static_cast<int64_t>(d);
        } else {
          out[k] = d;
        }
        break;
      }
      case Any::Kind::String:
        out[k] = value.AsString();
        break;
      case Any::Kind::Object:
        if (const Hashtable* inner = value.AsObject<Hashtable>()) out[k] = inner->ToJson();
        break;
      default:
        // Leaving `out` untouched omits the key altogether instead of writing a null.
        break;
    }
  }
  return out;
}

std::shared_ptr<Hashtable> Hashtable::FromJson(const nlohmann::ordered_json& object) {
  auto table = std::make_shared<Hashtable>();
  if (!object.is_object()) return table;
  for (const auto& [key, value] : object.items()) {
    Any v;
    if (value.is_string()) {
      v = value.get<std::string>();
    } else if (value.is_boolean()) {
      v = value.get<bool>();
    } else if (value.is_number()) {
      v = value.get<double>();
    } else if (value.is_object()) {
      v = Any::FromObject(FromJson(value));
    } else if (value.is_array()) {
      // The array becomes a string value, so ToJson later writes it back as a quoted text, not as
      // an array.
      v = value.dump();
    }
    // A JSON null leaves `v` default-constructed but is still stored, so its key counts as an
    // entry.
    table->Set(key, std::move(v));
  }
  return table;
}

}  // namespace HostStd::Collections
