/*
 * Checks how a relative name maps onto two folders: reads prefer the persistent copy and fall back
 * to the packaged one, while writes go to the persistent folder alone.
 */
#include "host/content/ContentRoots.h"

#include <gtest/gtest.h>

#include "host/system/LogCapture.h"
#include "support/TempDir.h"

namespace {

TEST(ContentRoots, PersistentCopyWinsAndWritesNeverTouchThePackagedRoot) {
  kvltest::TempDir packaged, persistent;
  packaged.Write("android/main", "shipped");
  packaged.Write("android/ui", "shipped");
  persistent.Write("android/main", "patched");
  host::ContentRoots roots(packaged.Path(), persistent.Path());
  EXPECT_EQ(*roots.ResolveRead("android/main"), persistent / "android/main");
  EXPECT_EQ(*roots.ResolveRead("android/ui"), packaged / "android/ui");
  auto w = roots.PathForWrite("android/res/lua/luapackage64");
  ASSERT_TRUE(w);
  EXPECT_EQ(*w, persistent / "android/res/lua/luapackage64");
  // Asking for a write path already creates the parent folders, so a caller can open the file
  // straight away.
  EXPECT_TRUE(std::filesystem::is_directory(persistent / "android/res/lua"));
  host::LogCapture log(true);
  EXPECT_FALSE(roots.ResolveRead("../etc/passwd"));
  EXPECT_FALSE(roots.PathForWrite("/abs"));
  EXPECT_FALSE(host::ContentRoots(packaged.Path(), {}).PathForWrite("a"));
  // One warning for each of the three refusals above: a climbing name, an absolute name, and a
  // write with no persistent root.
  EXPECT_EQ(log.Count(host::LogType::Warning), 3u);
}

}  // namespace
