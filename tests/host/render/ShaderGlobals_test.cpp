/*
 * Checks that a shader property name keeps one id, and that a global float set by name can be read
 * through that id.
 */
#include "host/render/ShaderGlobals.h"

#include <gtest/gtest.h>

namespace {

TEST(ShaderGlobalsTest, IdsAreStablePerNameAndValuesStartAtZero) {
  int a = host::ShaderGlobals::PropertyToID("_TestA");
  EXPECT_EQ(host::ShaderGlobals::PropertyToID("_TestA"), a);
  EXPECT_NE(host::ShaderGlobals::PropertyToID("_TestB"), a);
  EXPECT_EQ(host::ShaderGlobals::GetGlobalFloat(a), 0.0f);
  host::ShaderGlobals::SetGlobalFloat("_TestA", 0.5f);
  EXPECT_EQ(host::ShaderGlobals::GetGlobalFloat(a), 0.5f);
}

}  // namespace
