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
