// The core's modules, each findable through its interface's name.
#include "core/FrameworkTypes.h"

#include "core/EventManager.h"
#include "core/QuarnFrameworkEntry.h"

namespace QuarnFramework {

void RegisterFrameworkTypes() {
  QuarnFrameworkEntry::RegisterModule<Event::EventManager, Event::IEventManager>();
}

}  // namespace QuarnFramework
