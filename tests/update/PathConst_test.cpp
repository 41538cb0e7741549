/*
 * Checks the paths PathConst derives from the packaged and persistent data roots, and that
 * clearing the read-write root empties it, records the build id and refuses unusable roots.
 */
#include "update/PathConst.h"

#include <gtest/gtest.h>

#include "host/web/WebLog.h"
#include "support/TempDir.h"

namespace {

TEST(PathConst, NamesTheRootsAsTheHotUpdateAlwaysHas) {
  PathConst::Init("/app/data", "/user/data");
  EXPECT_EQ(PathConst::patchdir_r(), "/app/data/android/");
  EXPECT_EQ(PathConst::patchdir_rw(), "/user/data/android/");
  // The root already ends in a slash and the name brings its own, so the double slash is expected:
  // these are exact string comparisons.
  EXPECT_EQ(PathConst::patchtmp(), "/user/data/android//_temp");
  EXPECT_EQ(PathConst::patchfile(), "/user/data/android/patch.dat");
  EXPECT_EQ(PathConst::guidfile(), "/user/data/android//GUID");
  // One slash joins the parts unless the first is empty or already ends in one; an absolute second
  // part wins outright.
  EXPECT_EQ(PathConst::join("a", "b"), "a/b");
  EXPECT_EQ(PathConst::join("a/", "b"), "a/b");
  EXPECT_EQ(PathConst::join("", "b"), "b");
  EXPECT_EQ(PathConst::join("a", "/b"), "/b");
  EXPECT_EQ(PathConst::join("a", ""), "a");
}

TEST(PathConst, ClearEmptiesTheRootAndWritesTheBuildMarker) {
  kvltest::TempDir dir;
  dir.Write("data/android/old.bundle", "x");
  PathConst::Init("", (dir / "data").string());
  EXPECT_EQ(PathConst::read_guid(), "");
  ASSERT_TRUE(PathConst::clear_rw("build-2"));
  EXPECT_FALSE(std::filesystem::exists(dir / "data/android/old.bundle"));
  EXPECT_EQ(PathConst::read_guid(), "build-2");
}

TEST(PathConst, ClearRefusesRootsThatCameFromAnEmptyOrRelativeDataPath) {
  host::weblog::SetSink([](host::weblog::Level, const std::string&) {});
  for (const char* persistent : {"", "relative", "/"}) {
    PathConst::Init("", persistent);
    EXPECT_FALSE(PathConst::clear_rw("b")) << persistent;
  }
  host::weblog::SetSink({});
}

}  // namespace
