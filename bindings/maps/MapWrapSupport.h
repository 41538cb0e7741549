// Glue shared by the map bindings: script values handed to the managers' untyped user data.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "host/lua/Any.h"
#include "host/object/Object.h"

namespace MapWraps {

// Engine objects as object references, whole numbers as int32, other numbers as double, texts
// as strings; the managers read these kinds back.
inline std::any UserData(const host::lua::Any& v) {
  using K = host::lua::Any::Kind;
  switch (v.GetKind()) {
    case K::Object:
      if (auto* o = v.AsObject<host::Object>()) return host::ObjectPtr(o->SharedAs());
      return {};
    case K::Number: {
      double n = v.AsNumber();
      if (n >= INT32_MIN && n <= INT32_MAX && n == static_cast<double>(static_cast<int32_t>(n)))
        return static_cast<int32_t>(n);
      return n;
    }
    case K::String:
      return v.AsString();
    case K::Boolean:
      return v.AsBool();
    default:
      return {};
  }
}

// The object of an any-value asset argument; other values are no asset.
inline host::ObjectPtr AssetOf(const host::lua::Any& v) {
  auto* o = v.AsObject<host::Object>();
  return o ? o->SharedAs() : nullptr;
}

}  // namespace MapWraps
