// Event ids: hashed from the class name, checked for clashes.
#include "core/EventArgs.h"

#include <map>
#include <mutex>
#include <string>

#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework {

// Turns a class name into an id and records its owner in a process-wide map under a lock; the same
// name gets the same id again, while a different name on that id throws.
int RegisterEventId(std::string_view fullName) {
  uint32_t hash = 2166136261u;
  for (char c : fullName) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  // Clearing the top bit keeps the id non-negative: 0x80000005 becomes 5.
  int id = static_cast<int>(hash & 0x7FFFFFFFu);
  static std::mutex mutex;
  static std::map<int, std::string> owners;
  std::lock_guard lock(mutex);
  auto [it, inserted] = owners.emplace(id, std::string(fullName));
  if (!inserted && it->second != fullName)
    throw QuarnFrameworkException(Utility::Text::Format(
        "Event id {0} of '{1}' is already taken by '{2}'.", id, fullName, it->second));
  return id;
}

}  // namespace QuarnFramework
