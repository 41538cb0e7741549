/*
 * Checks the string rules for content names without touching the disk. The table covers which
 * relative names are accepted, and a refused name must also come with an explanation. The
 * remaining tests cover embedded NULs, short names and lower-casing.
 */
#include "host/content/ContentPath.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
  const char* name;
  bool safe;
};

class SafeName : public ::testing::TestWithParam<NameCase> {};

TEST_P(SafeName, Classifies) {
  std::string why;
  const auto& c = GetParam();
  std::string name(c.name);
  EXPECT_EQ(host::IsSafeRelativeName(name, &why), c.safe) << name << " " << why;
  if (!c.safe) {
    EXPECT_FALSE(why.empty());
  }
}

// Dots are judged by whole segment: ".." and "." are refused, but "..a" is an ordinary folder
// name. Empty segments are refused too, which covers "a//b" and the trailing slash in "a/".
INSTANTIATE_TEST_SUITE_P(
    Names, SafeName,
    ::testing::Values(NameCase{"main", true}, NameCase{"res/lua/luapackage64", true},
                      NameCase{"a/b.c.d", true}, NameCase{"..a/b", true}, NameCase{"", false},
                      NameCase{"/etc/passwd", false}, NameCase{"a/../../b", false},
                      NameCase{"..", false}, NameCase{"a/./b", false}, NameCase{"a//b", false},
                      NameCase{"a/", false}, NameCase{"a\\b", false}, NameCase{"C:x", false}));

TEST(ContentPath, NulIsUnsafe) {
  // The explicit length 3 keeps the NUL and the "b"; built from the literal alone, the string
  // would end at "a" and be a valid name.
  EXPECT_FALSE(host::IsSafeRelativeName(std::string("a\0b", 3)));
}

TEST(ContentPath, ShortNameDropsFoldersAndEveryExtension) {
  // Everything up to the last slash goes, then everything from the first dot, so "Main.lua.bytes"
  // gives "Main" and not "Main.lua".
  EXPECT_EQ(host::ShortAssetName("assets/res/lua/build64/Main.lua.bytes"), "Main");
  EXPECT_EQ(host::ShortAssetName("AssetBundleManifest"), "AssetBundleManifest");
  EXPECT_EQ(host::ToLowerAscii("Assets/X.PNG"), "assets/x.png");
}

}  // namespace
