// Registry of the services that cache script functions.
#include "content/IStaticClear.h"

#include <algorithm>

namespace KVL::Proxy {

// Each service joins one shared list on construction and leaves it on destruction, so one call can
// clear them all.
std::vector<IStaticClear*>& IStaticClear::Instances() {
  static std::vector<IStaticClear*> instances;
  return instances;
}

IStaticClear::IStaticClear() {
  Instances().push_back(this);
}

IStaticClear::~IStaticClear() {
  auto& all = Instances();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void IStaticClear::ClearData() {
  // Loops over a copy, so a Clear that registers another service cannot invalidate the iteration.
  auto instances = Instances();
  for (auto* instance : instances) instance->Clear();
}

}  // namespace KVL::Proxy
