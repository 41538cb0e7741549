// The log line of a failed UI event listener.
#include "host/ui/UiEvent.h"

#include <fmt/format.h>

#include "host/system/Log.h"

namespace host::detail {

void LogListenerFailure(const char* what) {
  Log::Error(fmt::format("Exception in a UI event listener: {}", what));
}

}  // namespace host::detail
