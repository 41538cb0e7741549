/*
 * Checks path joining, remote addresses, resource file names and the removal of empty directory
 * trees. Joined paths come out with forward slashes even when the input has backslashes.
 */
#include "core/UtilityPath.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/QuarnFrameworkException.h"
#include "support/TempDir.h"

namespace {

using QuarnFramework::QuarnFrameworkException;
using QuarnFramework::Utility::Path;

TEST(Path, CombinesWithForwardSlashes) {
  EXPECT_EQ("a/b/c", Path::GetCombinePath({"a", "b", "c"}));
  EXPECT_EQ("a/b/c", Path::GetCombinePath({"a\\b", "c"}));
  // A rooted part discards what came before it.
  EXPECT_EQ("/x", Path::GetCombinePath({"a", "/x"}));
  EXPECT_EQ("a/b", Path::GetCombinePath({"a/", "b"}));
  EXPECT_EQ("a", Path::GetCombinePath({"a", ""}));
  // No parts gives no value, which is not the same as an empty path.
  EXPECT_FALSE(Path::GetCombinePath({}).has_value());
  EXPECT_EQ("c:/x/y", Path::GetRegularPath("c:\\x\\y"));
}

TEST(Path, RemotePathsGainAFileScheme) {
  EXPECT_EQ("file:///data/a.txt", Path::GetRemotePath({"/data", "a.txt"}));
  EXPECT_EQ("file:///rel/a", Path::GetRemotePath({"rel", "a"}));
  // A path that already has a scheme does not get a second one.
  EXPECT_EQ("http://h/a/b", Path::GetRemotePath({"http://h/a", "b"}));
}

TEST(Path, ResourceNames) {
  EXPECT_EQ("ui.dat", Path::GetResourceNameWithSuffix("ui"));
  // The checksum is written as eight hex digits padded with zeros, so 255 becomes 000000ff.
  EXPECT_EQ("ui.000000ff.dat", Path::GetResourceNameWithCrc32AndSuffix("ui", 255));
  // A negative checksum is shown by its 32-bit pattern, without a minus sign.
  EXPECT_EQ("ui.ffffffff.dat", Path::GetResourceNameWithCrc32AndSuffix("ui", -1));
  try {
    Path::GetResourceNameWithSuffix("");
    FAIL();
  } catch (const QuarnFrameworkException& e) {
    EXPECT_STREQ("Resource name is invalid.", e.what());
  }
}

TEST(Path, RemoveEmptyDirectoryKeepsFilesAndTheirParents) {
  kvltest::TempDir dir;
  std::filesystem::create_directories(dir / "root/empty/deeper");
  dir.Write("root/full/keep.txt", "x");
  // False means that root itself stays, because keep.txt lies below it; the empty branch is still
  // removed.
  EXPECT_FALSE(Path::RemoveEmptyDirectory((dir / "root").string()));
  EXPECT_FALSE(std::filesystem::exists(dir / "root/empty"));
  EXPECT_TRUE(std::filesystem::exists(dir / "root/full/keep.txt"));
  // Now root holds nothing but empty directories, so the next call removes it as well.
  std::filesystem::remove(dir / "root/full/keep.txt");
  EXPECT_TRUE(Path::RemoveEmptyDirectory((dir / "root").string()));
  EXPECT_FALSE(std::filesystem::exists(dir / "root"));
  EXPECT_FALSE(Path::RemoveEmptyDirectory((dir / "missing").string()));
  EXPECT_THROW(Path::RemoveEmptyDirectory(""), QuarnFrameworkException);
}

}  // namespace
