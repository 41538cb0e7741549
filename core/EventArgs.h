// The event-argument chain; every concrete argument class has a static, process-stable EventId.
#pragma once

#include <string_view>

#include "core/IReference.h"
#include "core/Type.h"

namespace QuarnFramework {

// The id of an argument class, derived from its full name (a 32-bit FNV-1a hash). Two classes
// never share an id: a clash raises QuarnFrameworkException when the second class asks for one.
int RegisterEventId(std::string_view fullName);

template <class T>
int EventIdOf() {
  static const int id = RegisterEventId(FullTypeNameOf(typeid(T)));
  return id;
}

// The platform's event-argument base: it carries nothing and makes every argument class one kind.
struct EventArgsBase {};

class QuarnFrameworkEventArgs : public IReference, public EventArgsBase {
 public:
  ~QuarnFrameworkEventArgs() override = default;
};

class BaseEventArgs : public QuarnFrameworkEventArgs {
 public:
  virtual int Id() const = 0;
};

namespace Event {

// Base of all engine-side event arguments dispatched by the event module.
class QuarnEventArgs : public BaseEventArgs {};

}  // namespace Event
}  // namespace QuarnFramework
