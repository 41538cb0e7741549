// The purchase service's singleton.
#include "platform/RechargeManCompProxy.h"

namespace KVL::Proxy {

RechargeManCompProxy& RechargeManCompProxy::Instance() {
  static RechargeManCompProxy instance;
  return instance;
}

}  // namespace KVL::Proxy
