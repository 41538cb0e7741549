/*
 * Checks instance ids and the null test on bare objects, without an engine.
 */
#include "host/object/Object.h"

#include <gtest/gtest.h>

namespace {

TEST(Object, InstanceIdsAreNeverReused) {
  int64_t last = 0;
  for (int i = 0; i < 100; ++i) {
    // Each object dies before the next is made, so its memory may be reused but its id must not.
    auto o = std::make_shared<host::Object>("o");
    EXPECT_GT(o->GetInstanceID(), last);
    last = o->GetInstanceID();
  }
}

TEST(Object, NullTestCoversNullPointer) {
  std::shared_ptr<host::Object> none;
  EXPECT_TRUE(host::Object::IsNull(none));
  auto o = std::make_shared<host::Object>("a");
  EXPECT_FALSE(host::Object::IsNull(o));
}

}  // namespace
