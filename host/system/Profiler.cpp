#include "host/system/Profiler.h"

#include <mutex>
#include <vector>

namespace host {

namespace {

// Deep enough for any real nesting; a script that never ends its samples stops growing here.
constexpr size_t kMaxDepth = 1024;

std::vector<std::string>& Open() {
  thread_local std::vector<std::string> open;
  return open;
}
// Begins past the limit, each closed by one end before the recorded samples are.
size_t& Beyond() {
  thread_local size_t beyond = 0;
  return beyond;
}

struct Totals {
  std::mutex mutex;
  std::map<std::string, size_t> closed;
};
Totals& TheTotals() {
  static Totals t;
  return t;
}

}  // namespace

void Profiler::BeginSample(const std::string& name) {
  auto& open = Open();
  if (open.size() < kMaxDepth) {
    open.push_back(name);
  } else {
    ++Beyond();
  }
}

void Profiler::EndSample() {
  if (Beyond() > 0) {
    --Beyond();
    return;
  }
  auto& open = Open();
  if (open.empty()) return;
  std::string name = std::move(open.back());
  open.pop_back();
  Totals& t = TheTotals();
  std::lock_guard lock(t.mutex);
  ++t.closed[name];
}

size_t Profiler::Depth() {
  return Open().size() + Beyond();
}

std::map<std::string, size_t> Profiler::Closed() {
  Totals& t = TheTotals();
  std::lock_guard lock(t.mutex);
  return t.closed;
}

void Profiler::Reset() {
  Open().clear();
  Beyond() = 0;
  Totals& t = TheTotals();
  std::lock_guard lock(t.mutex);
  t.closed.clear();
}

}  // namespace host
