// The account and device facts the SDK reports through its callbacks; scripts read them as the
// root object's.
#pragma once

#include <string>

namespace KVL::Platform {

struct Account {
  static inline std::string SelfToken, pushchannel, projectid, BRAND, MODEL;
  static inline bool isGooglePlay = false;
};

}  // namespace KVL::Platform
