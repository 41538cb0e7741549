/*
 * Runs the built patch tool as a child process on small folder trees and checks its exit codes and
 * the files it leaves. The main path is fingerprint, make, apply: the old tree is stamped first,
 * the patch is made from old to new, and a stamped copy of old is then turned into new. Failing
 * runs must leave their target as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using kvltest::ChildProcess;

class KvlPatch : public ::testing::Test {
 protected:
  // Puts the tool's path in front, so tests pass just the subcommand and its arguments; the result
  // is the exit code.
  int Run(std::vector<std::string> args, std::string* out = nullptr) {
    args.insert(args.begin(), KVL_PATCH_PATH);
    return ChildProcess::Run(args, out);
  }
  kvltest::TempDir dir;
};

TEST_F(KvlPatch, MakeThenApplyReproducesTheNewTreeAndVerifies) {
  dir.Write("old/a.txt", "alpha");
  dir.Write("old/b/c.bin", std::string(5000, 'c'));
  dir.Write("old/gone.txt", "bye");
  dir.Write("new/a.txt", "alpha two");
  dir.Write("new/b/c.bin", std::string(2500, 'c') + "changed" + std::string(2500, 'c'));
  dir.Write("new/fresh/d.txt", "fresh");
  // The installed content carries the fingerprint the patch is made against.
  ASSERT_EQ(Run({"fingerprint", (dir / "old").string()}), 0);
  // Copied after the fingerprint run, so root also holds the _fingerprint file that run wrote into
  // old.
  std::filesystem::copy(dir / "old", dir / "root", std::filesystem::copy_options::recursive);
  std::string out;
  ASSERT_EQ(
      Run({"make", (dir / "old").string(), (dir / "new").string(), (dir / "patch").string()}, &out),
      0)
      << out;
  for (const char* f : {"patch.dat", "patch.json", "_fingerprint"})
    EXPECT_TRUE(std::filesystem::exists(dir / "patch" / f));
  ASSERT_EQ(Run({"apply", (dir / "root").string(), (dir / "patch").string()}, &out), 0) << out;
  EXPECT_EQ(dir.Read("root/a.txt"), "alpha two");
  EXPECT_EQ(dir.Read("root/b/c.bin"), dir.Read("new/b/c.bin"));
  EXPECT_EQ(dir.Read("root/fresh/d.txt"), "fresh");
  EXPECT_FALSE(std::filesystem::exists(dir / "root/gone.txt"));
  EXPECT_EQ(dir.Read("root/_fingerprint"), dir.Read("patch/_fingerprint"));
}

TEST_F(KvlPatch, ApplyFailsOnABrokenPatchAndLeavesTheRootAlone) {
  dir.Write("old/a.txt", "alpha");
  dir.Write("new/a.txt", "alpha two");
  ASSERT_EQ(Run({"fingerprint", (dir / "old").string()}), 0);
  ASSERT_EQ(Run({"make", (dir / "old").string(), (dir / "new").string(), (dir / "patch").string()}),
            0);
  dir.Write("root/a.txt", "alpha");
  dir.Write("root/_fingerprint", dir.Read("old/_fingerprint"));
  std::string dat = dir.Read("patch/patch.dat");
  // Changes one byte of the stored text and keeps the length, so size alone cannot reveal the
  // damage.
  dat[dat.find("two")] = 'T';
  dir.Write("patch/patch.dat", dat);
  EXPECT_NE(Run({"apply", (dir / "root").string(), (dir / "patch").string()}),
            0);  // patch.json no longer matches
  EXPECT_EQ(dir.Read("root/a.txt"), "alpha");
  EXPECT_EQ(Run({"bogus"}), 2);
}

TEST_F(KvlPatch, BspatchAppliesTheBsdiffToolsPatches) {
  dir.Write("old", std::string(40000, 'o') + "middle" + std::string(40000, 'p'));
  dir.Write("new", std::string(40000, 'o') + "MIDDLE changed" + std::string(39000, 'p'));
  ASSERT_EQ(ChildProcess::Run({"/usr/bin/bsdiff", (dir / "old").string(), (dir / "new").string(),
                               (dir / "p").string()}),
            0);
  ASSERT_EQ(Run({"bspatch", (dir / "old").string(), (dir / "out").string(), (dir / "p").string()}),
            0);
  EXPECT_EQ(dir.Read("out"), dir.Read("new"));
  // Starts with the right magic but has 23 bytes, fewer than the format's 32-byte header, so
  // checking the magic is not enough.
  dir.Write("p", "BSDIFF40 but not really");
  EXPECT_EQ(Run({"bspatch", (dir / "old").string(), (dir / "out2").string(), (dir / "p").string()}),
            1);
  // A fresh output name is used because out already exists from the successful run.
  EXPECT_FALSE(std::filesystem::exists(dir / "out2"));
}

}  // namespace
