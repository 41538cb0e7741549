// Type lookup by name: the registry of framework types that can be found and created by text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Type.h"

namespace QuarnFramework::Utility {

class Assembly {
 public:
  // Makes type findable under its full name. Registering another type under a name already
  // taken raises "Type '{0}' is already registered."; registering the same type again is a no-op.
  static void Register(const Type& type);
  template <class T, class... Bases>
  static const Type& Register() {
    const Type& type = Type::Of<T, Bases...>();
    Register(type);
    return type;
  }

  // The type of that full name, null when none is registered.
  static const Type* GetType(std::string_view typeName);
  static std::vector<const Type*> GetTypes();
};

}  // namespace QuarnFramework::Utility
