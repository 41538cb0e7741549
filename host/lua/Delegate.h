// Typed multicast delegates with identity by (target, method), and events that hold them.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/lua/TypeInfo.h"

namespace host::lua {

struct DelegateEntry {
  std::shared_ptr<void> target;
  const void* method = nullptr;  // identifies the operation bound on the target
  void (*fn)() = nullptr;        // the typed thunk, cast back by Delegate<>
  bool operator==(const DelegateEntry& o) const { return target == o.target && method == o.method; }
};

// Immutable once made: combining and removing build new lists, so a running invocation never
// sees its list change.
struct InvocationList {
  std::vector<DelegateEntry> entries;
};

DelegateList CombineDelegates(const DelegateList& a, const DelegateList& b);
// Removes the last run of b's entries found in a (a single entry in the usual case).
DelegateList RemoveDelegate(const DelegateList& a, const DelegateList& b);
bool SameDelegate(const DelegateList& a, const DelegateList& b);
inline bool IsEmptyDelegate(const DelegateList& l) {
  return !l || l->entries.empty();
}

namespace detail {
inline constexpr char kCallableMethod = 0;
inline constexpr char kNoopMethod = 0;
template <class F>
struct IsStdFunction : std::false_type {};
template <class S>
struct IsStdFunction<std::function<S>> : std::true_type {};
}  // namespace detail

template <class Tag, class Sig>
class Delegate;

template <class T>
struct IsDelegate : std::false_type {};
template <class Tag, class Sig>
struct IsDelegate<Delegate<Tag, Sig>> : std::true_type {};

// One delegate type: distinct Tags give distinct types even for equal signatures.
template <class Tag, class R, class... A>
class Delegate<Tag, R(A...)> {
 public:
  using Result = R;
  using Signature = R(A...);
  using Thunk = R (*)(void*, A...);

  Delegate() = default;
  Delegate(std::nullptr_t) {}
  explicit Delegate(DelegateList list) : m_list(std::move(list)) {}
  // A C++ callable stands where its owner's delegate is expected, as it would for a
  // std::function; an empty std::function or a null function pointer gives the empty delegate.
  // Delegates of other types never convert: distinct tags stay distinct types.
  template <class F>
  requires(!IsDelegate<std::remove_cvref_t<F>>::value &&
           !std::is_same_v<std::remove_cvref_t<F>, DelegateList> &&
           std::is_invocable_r_v<R, F&, A...>) Delegate(F f) {
    if constexpr (std::is_pointer_v<F> || detail::IsStdFunction<F>::value) {
      if (!f) return;
    }
    *this = FromCallable(std::move(f));
  }

  static Delegate Make(std::shared_ptr<void> target, const void* method, Thunk fn) {
    auto list = std::make_shared<InvocationList>();
    list->entries.push_back({std::move(target), method, reinterpret_cast<void (*)()>(fn)});
    return Delegate(std::move(list));
  }

  // A delegate around a C++ callable; each call of FromCallable makes a distinct target.
  template <class F>
  static Delegate FromCallable(F f) {
    auto holder = std::make_shared<F>(std::move(f));
    return Make(holder, &detail::kCallableMethod,
                [](void* t, A... a) -> R { return (*static_cast<F*>(t))(a...); });
  }

  // The type's shared do-nothing delegate; with a result, it returns the zero value.
  static const Delegate& Noop() {
    static const Delegate d = Make(nullptr, &detail::kNoopMethod, [](void*, A...) -> R {
      if constexpr (!std::is_void_v<R>) return R{};
    });
    return d;
  }

  explicit operator bool() const { return !IsEmptyDelegate(m_list); }

  // Calls every entry in order and returns the last result; an empty delegate returns the zero
  // value.
  R operator()(A... a) const {
    DelegateList keep = m_list;
    if (IsEmptyDelegate(keep)) {
      if constexpr (!std::is_void_v<R>)
        return R{};
      else
        return;
    }
    size_t n = keep->entries.size();
    for (size_t i = 0; i + 1 < n; ++i) Call(keep->entries[i], a...);
    return Call(keep->entries[n - 1], a...);
  }

  friend Delegate operator+(const Delegate& x, const Delegate& y) {
    return Delegate(CombineDelegates(x.m_list, y.m_list));
  }
  friend Delegate operator-(const Delegate& x, const Delegate& y) {
    return Delegate(RemoveDelegate(x.m_list, y.m_list));
  }
  bool operator==(const Delegate& o) const { return SameDelegate(m_list, o.m_list); }

  const DelegateList& List() const { return m_list; }

 private:
  static R Call(const DelegateEntry& e, A... a) {
    return reinterpret_cast<Thunk>(e.fn)(e.target.get(), a...);
  }
  DelegateList m_list;
};

// A multicast member that scripts reach only through add and remove tokens.
template <class D>
class Event {
 public:
  using DelegateType = D;
  void Add(const D& d) { m_d = m_d + d; }
  void Remove(const D& d) { m_d = m_d - d; }
  template <class... X>
  auto Invoke(X&&... x) const {
    return m_d(std::forward<X>(x)...);
  }
  const D& Get() const { return m_d; }
  bool Empty() const { return !m_d; }

 private:
  D m_d;
};

}  // namespace host::lua
