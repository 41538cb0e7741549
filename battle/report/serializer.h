// The battle report schema, compiled once on first use.
#pragma once

#include "battle/zprotobuf/wiretree.h"

namespace battle::report {

class serializer : public zprotobuf::wiretree {
 public:
  static serializer& instance();

 private:
  static const char* const def;
  serializer();
  static inline serializer* inst = nullptr;
};

}  // namespace battle::report
