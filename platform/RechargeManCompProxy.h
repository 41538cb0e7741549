// The purchase service's singleton, created on first use; it caches script functions.
#pragma once

#include "content/IStaticClear.h"

namespace KVL::Proxy {

class RechargeManCompProxy : public IStaticClear {
 public:
  static RechargeManCompProxy& Instance();
  void Clear() override {}
};

}  // namespace KVL::Proxy
