/*
 * Feeds names to SafeName and pins down which are refused, which are reserved, and where Resolve
 * lets a name land below a root. The first tests need only strings, while the last builds real
 * directories and symbolic links in a temporary folder.
 */
#include "update/SafeName.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace {

using vdb::SafeName;

TEST(SafeName, RefusesHostileNames) {
  // Held as std::string because a C string would end "a\0b" at its NUL and test a plain "a"
  // instead.
  const std::string hostile[] = {
      "",
      "/etc/passwd",
      "../outside",
      "a/../../outside",
      "a/..",
      "..",
      ".",
      "./a",
      "a/./b",
      "a\\..\\b",
      "C:/Windows/x",
      "c:x",
      std::string("a\0b", 3),
      "a//b",
      "a/",
      "a b",
      "tab\tname",
      "line\nfeed",
      "\x7f",
      std::string(SafeName::kMaxLength + 1, 'a'),
  };
  for (const auto& name : hostile) {
    std::string why;
    EXPECT_FALSE(SafeName::Check(name, &why)) << "accepted: " << name;
    EXPECT_FALSE(why.empty());
  }
}

TEST(SafeName, AcceptsContentNames) {
  for (const char* name : {"main", "res/lua/luapackage64", "a.b/c-d_e~f", "..x", "x..",
                           "\xe4\xb8\xad.png", "_fingerprint", "_tempo/x"})
    EXPECT_TRUE(SafeName::Check(name)) << name;
}

// A match covers a whole component at the start of the name: "_temp/a" is reserved, but "_tempo"
// and "a/GUID" are not.
TEST(SafeName, ReservesTheUpdateMachinery) {
  for (const char* name : {"_temp", "_temp/a", "GUID", "patch.dat"})
    EXPECT_TRUE(SafeName::IsReserved(name));
  for (const char* name : {"_tempo", "a/GUID", "patch.dat2", "_fingerprint"})
    EXPECT_FALSE(SafeName::IsReserved(name));
}

TEST(SafeName, ResolveRefusesLinksLeadingOutside) {
  kvltest::TempDir dir;
  dir.Write("root/in/file", "x");
  dir.Write("outside/secret", "s");
  std::filesystem::create_directory_symlink(dir / "outside", dir / "root/link");
  std::filesystem::create_directory_symlink(dir / "root/in", dir / "root/inner");
  std::string why;
  EXPECT_FALSE(SafeName::Resolve(dir / "root", "link/secret", &why));
  EXPECT_EQ(why, "resolves outside the root");
  auto ok = SafeName::Resolve(dir / "root", "inner/file");
  ASSERT_TRUE(ok);
  // The result keeps the caller's spelling, root/inner/file, and is not rewritten to the link's
  // target root/in/file.
  EXPECT_EQ(*ok, dir / "root" / "inner/file");
  // None of these components exist yet, which must not make the name fail.
  EXPECT_TRUE(SafeName::Resolve(dir / "root", "new/folder/file"));
  // Refused although the path would lead back inside the root.
  EXPECT_FALSE(SafeName::Resolve(dir / "root", "../root/in/file"));
}

}  // namespace
