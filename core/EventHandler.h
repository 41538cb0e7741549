// Comparable event handlers: identity is the owner plus the member (or an explicit key), so
// subscriptions can be found again and removed.
#pragma once

#include <array>
#include <atomic>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>

namespace QuarnFramework {

// Whoever raised an event; may be empty.
using Sender = std::shared_ptr<void>;

struct HandlerIdentity {
  const void* owner = nullptr;
  std::array<unsigned char, 16> member{};
  auto operator<=>(const HandlerIdentity&) const = default;
};

template <class T>
class EventHandler {
 public:
  using Function = std::function<void(const Sender& sender, const T& e)>;

  EventHandler() = default;
  // A handler whose copies compare equal to each other and to nothing else.
  explicit EventHandler(Function function) : m_function(std::move(function)) {
    if (m_function) {
      static std::atomic<uint64_t> next{1};
      uint64_t key = next.fetch_add(1);
      std::memcpy(m_identity.member.data(), &key, sizeof key);
    }
  }
  // A handler identified by owner and key: two handlers made from the same pair are equal.
  EventHandler(const void* owner, uint64_t key, Function function)
      : m_function(std::move(function)) {
    m_identity.owner = owner;
    std::memcpy(m_identity.member.data(), &key, sizeof key);
    m_identity.member[15] = 1;  // keys never equal a member-function identity
  }

  // owner->method as a handler; equal to every other binding of the same owner and method.
  template <class C>
  static EventHandler Bind(C* owner, void (C::*method)(const Sender&, const T&)) {
    static_assert(sizeof(method) <= 16, "member pointer too large for a handler identity");
    EventHandler handler;
    handler.m_identity.owner = owner;
    std::memcpy(handler.m_identity.member.data(), &method, sizeof(method));
    handler.m_function = [owner, method](const Sender& sender, const T& e) {
      (owner->*method)(sender, e);
    };
    return handler;
  }

  explicit operator bool() const { return static_cast<bool>(m_function); }
  void operator()(const Sender& sender, const T& e) const { m_function(sender, e); }
  const HandlerIdentity& Identity() const { return m_identity; }
  bool operator==(const EventHandler& other) const {
    return static_cast<bool>(m_function) == static_cast<bool>(other.m_function) &&
           m_identity == other.m_identity;
  }

 private:
  Function m_function;
  HandlerIdentity m_identity;
};

}  // namespace QuarnFramework
