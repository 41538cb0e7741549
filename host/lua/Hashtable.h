// The standard library's hash table as scripts use it: keys and values of any script kind, kept in
// insertion order. It lives with the runtime so that the layers below the bindings can hold one.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/lua/Any.h"
#include "host/lua/TypeInfo.h"

namespace HostStd::Collections {

class Hashtable {
 public:
  using Entry = std::pair<host::lua::Any, host::lua::Any>;

  size_t Count() const { return m_entries.size(); }
  const std::vector<Entry>& Entries() const { return m_entries; }
  // The value under key, or nullptr.
  const host::lua::Any* Find(const host::lua::Any& key) const;
  // Replaces the value under key or appends the entry.
  void Set(host::lua::Any key, host::lua::Any value);
  // False when the key is already there (nothing changes).
  bool Add(host::lua::Any key, host::lua::Any value);
  bool Remove(const host::lua::Any& key);
  void Clear() { m_entries.clear(); }

  // A text form for requests: keys become texts, tables nested as hash tables become objects;
  // values without a text form (functions, other objects) are left out.
  nlohmann::ordered_json ToJson() const;
  // The table of a JSON object: nested objects become nested tables, arrays their JSON text and
  // null no value; anything but an object gives an empty table.
  static std::shared_ptr<Hashtable> FromJson(const nlohmann::ordered_json& object);

  // Keys are numbers, strings, booleans or objects: the kinds with a value identity.
  static bool IsKey(const host::lua::Any& key);
  static bool SameKey(const host::lua::Any& a, const host::lua::Any& b);

 private:
  std::vector<Entry> m_entries;
};

}  // namespace HostStd::Collections

HOST_LUA_CLASS(HostStd::Collections::Hashtable, "HostStd.Collections.Hashtable", void)
