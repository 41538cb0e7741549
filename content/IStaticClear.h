// Base of the script-facing service singletons that cache script functions: every instance
// registers itself, and ClearData drops what they all cached.
#pragma once

#include <vector>

namespace KVL::Proxy {

class IStaticClear {
 public:
  IStaticClear();
  virtual ~IStaticClear();
  IStaticClear(const IStaticClear&) = delete;
  IStaticClear& operator=(const IStaticClear&) = delete;

  // Drops this service's cached script functions.
  virtual void Clear() = 0;

  // Calls every live instance's Clear; the root object runs it before each new script state.
  static void ClearData();

 private:
  static std::vector<IStaticClear*>& Instances();
};

}  // namespace KVL::Proxy
