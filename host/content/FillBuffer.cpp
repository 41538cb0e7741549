#include "host/content/FillBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace host {

namespace {
// Below this the faults are few and the request would cost as much as it saves.
constexpr size_t kMapAheadFrom = size_t{1} << 20;
}  // namespace

void ResizeForFilling(std::string& out, size_t size) {
  out.clear();
  if (size >= kMapAheadFrom) {
    out.reserve(size);
#if defined(MADV_POPULATE_WRITE)
    static const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto at = reinterpret_cast<uintptr_t>(out.data());
    const uintptr_t begin = (at + page - 1) & ~(page - 1), end = (at + size) & ~(page - 1);
    // Only whole pages inside the string's own storage; a kernel without the request leaves the
    // pages to fault in as before.
    if (end > begin) ::madvise(out.data() + (begin - at), end - begin, MADV_POPULATE_WRITE);
#endif
  }
  out.resize(size);
}

}  // namespace host
