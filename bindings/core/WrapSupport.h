// Small glue shared by the class bindings: script delegates handed to members that take plain
// callbacks, and type objects read as the loaders' asset type names.
#pragma once

#include <functional>
#include <string>

#include "host/lua/Delegate.h"
#include "host/lua/TypeInfo.h"
#include "host/lua/Values.h"

namespace Wraps {

// The member's callback around a script delegate; a null delegate stays an empty callback, so
// members that skip a missing callback still do.
template <class Tag, class R, class... A>
std::function<R(A...)> ToFunction(const host::lua::Delegate<Tag, R(A...)>& d) {
  if (!d) return {};
  return [d](A... a) -> R { return d(a...); };
}

// "HostEngine.UI.Image" -> "Image"; no type object means any asset ("Object").
inline std::string AssetTypeName(const host::lua::TypeRef& t) {
  if (!t.type) return "Object";
  const std::string& n = t.type->Name();
  size_t dot = n.rfind('.');
  return dot == std::string::npos ? n : n.substr(dot + 1);
}

}  // namespace Wraps

#include <any>
#include <span>
#include <vector>

#include "host/lua/Any.h"
#include "host/lua/Errors.h"

namespace Wraps {

// Script values kept by the system as user data travel inside std::any as host::lua::Any; texts
// and numbers put there by C++ come back as themselves.
inline host::lua::Any ScriptValueOf(const std::any& v) {
  if (auto* a = std::any_cast<host::lua::Any>(&v)) return *a;
  if (auto* s = std::any_cast<std::string>(&v)) return *s;
  if (auto* i = std::any_cast<int>(&v)) return *i;
  if (auto* d = std::any_cast<double>(&v)) return *d;
  return {};
}
inline std::any StoredValue(host::lua::Any v) {
  if (v.IsNil()) return {};
  return std::any(std::move(v));
}

// A byte string of an array the member holds; a missing array is the null-object failure, an
// empty one the empty string.
inline std::string ByteString(std::span<const uint8_t> bytes, bool present, const char* what) {
  if (!present) throw host::lua::ScriptError(std::string(what) + " holds no bytes");
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace Wraps
