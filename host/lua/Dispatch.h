// Overload selection for functions with several forms, and constructor selection by count.
#pragma once

#include <lua.hpp>

#include <memory>
#include <type_traits>
#include <vector>

#include "host/lua/Invoke.h"

namespace host::lua {

struct OverloadDesc : MemberDesc {
  struct Group {
    int arity = 0;
    int firstDiff = 1;          // first position at which the forms of this count differ
    std::vector<size_t> forms;  // in try order
  };
  std::vector<FormEntry> forms;
  std::vector<Group> groups;
  int variadic = -1;  // index of the variadic form, if any

  // Groups the forms by count, keeping the listed order, and finds each group's first
  // differing position.
  void Build();
};

// Forms of one count are tried in order from the group's first differing position; a form alone
// with its count is taken on the count alone.
int OverloadHandler(lua_State* L);

struct CtorDesc : MemberDesc {
  std::vector<FormEntry> forms;       // never two of one count
  int (*zero)(lua_State*) = nullptr;  // a value type's zero value, when no form takes no argument
};

int CtorHandler(lua_State* L);

template <class T, class... A>
struct CtorOf {
  static auto Make(A... a) {
    if constexpr (detail::ValueClass<T>) {
      if constexpr (std::is_constructible_v<T, A...>) {
        return T(std::move(a)...);
      } else {
        return T{std::move(a)...};
      }
    } else {
      return std::make_shared<T>(std::move(a)...);
    }
  }
};

// New(A...) through the class's constructor.
template <class... A>
struct CtorTag {
  template <class T>
  static FormEntry Entry() {
    return MakeFormEntry<T, &CtorOf<T, A...>::Make, AsStatic>();
  }
  template <class T>
  static constexpr const FormShape& Shape() {
    return FormImpl<T, &CtorOf<T, A...>::Make, AsStatic>::kShape;
  }
};

// New(...) through a factory function returning the object (shared or raw) or the value.
template <auto F>
struct CtorFnTag {
  template <class T>
  static FormEntry Entry() {
    return MakeFormEntry<T, F, AsStatic>();
  }
  template <class T>
  static constexpr const FormShape& Shape() {
    return FormImpl<T, F, AsStatic>::kShape;
  }
};

template <class T>
int ZeroValue(lua_State* L) {
  Push(L, T{});
  return 1;
}

}  // namespace host::lua
