/*
 * Builds patches from an old and a new tree, applies them frame by frame and compares the files on
 * disk afterwards. Patches come either from Make, which compares two trees, or record by record
 * from PatchWriter when a test needs content that Make would not produce. The target version
 * passed to Apply is the SHA-1 of the new _fingerprint, so a patch has to deliver the matching
 * fingerprint to succeed. The fault tests share one rule: after a failure the read-write root
 * equals its earlier snapshot and the staging folder is gone.
 */
#include <gtest/gtest.h>

#include "PatchFixture.h"
#include "update/PatchWriter.h"

namespace patcher_steps_test_local {
namespace {

using kvltest::Tree;

// Gives the same bytes for the same seed on every run, because unsigned 32-bit arithmetic wraps
// around in a defined way. Each character is the top byte of the state.
std::string Noise(size_t n, uint32_t seed) {
  std::string s(n, '\0');
  for (auto& c : s) {
    seed = seed * 1664525u + 1013904223u;
    c = static_cast<char>(seed >> 24);
  }
  return s;
}

Tree OldTree() {
  return {{"keep.txt", "unchanged"},
          {"change.bin", Noise(20000, 1)},
          {"gone.txt", "bye"},
          {"dup/src.dat", "copy me as I am"},
          {"move/old/name.res", Noise(9000, 2)}};
}

// Derives the new tree from the old one so that each kind of change occurs: an edit in place plus
// an append, a deletion, an addition, an exact copy, and a move with altered content.
Tree NewTree() {
  Tree t = OldTree();
  // Replaces ten bytes with ten, so what follows keeps its offset; only the append below makes the
  // file longer, from 20000 to 20008 bytes.
  t["change.bin"].replace(7000, 10, "ten bytes!");
  t["change.bin"] += "appended";
  t.erase("gone.txt");
  t["added/new.txt"] = "fresh";
  t["dup/copy.dat"] = t["dup/src.dat"];
  // The moved file loses its first 100 bytes and gains three, so it is similar to the old one but
  // not equal, and a plain copy cannot produce it.
  t["moved/name.res"] = t["move/old/name.res"].substr(100) + "end";
  t.erase("move/old/name.res");
  return t;
}

// Where the installed old content lies: the read-write root, or only the packaged one.
class PatcherApply : public kvltest::PatchFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(PatcherApply, GeneratedPatchReproducesTheNewTreeAndVerifies) {
  bool packaged = GetParam();
  kvltest::WriteTree(packaged ? Pkg() : Rw(), WithFinger(OldTree()));
  auto made = Make(WithFinger(OldTree()), NewTree());
  // The addition is added/new.txt and the copy is dup/copy.dat. The deletions are gone.txt and the
  // old place of the moved file, since a move is a new file plus a deletion.
  EXPECT_EQ(made.add, 1);
  EXPECT_EQ(made.cpy, 1);
  EXPECT_EQ(made.del, 2);
  EXPECT_EQ(made.dff, 3);  // change.bin, moved/name.res (DFX) and the fingerprint

  vdb::patcher p;
  int frames = 0;
  ASSERT_EQ(Apply(p, made.newVersion, Info(made), &frames), 0);
  // One record per frame at most: 7 records, plus open, delete, verify, merge and finish.
  EXPECT_GE(frames, 12);
  EXPECT_FALSE(std::filesystem::exists(PathConst::patchtmp()));

  Tree expect = WithFinger(NewTree());
  Tree live = Live();
  for (const auto& [name, bytes] : expect) EXPECT_EQ(live[name], bytes) << name;
  // With packaged old content, unchanged files may stay in the package alone, so only the live
  // view is compared. Otherwise the read-write root must match exactly, apart from the patch file
  // itself.
  if (!packaged) {
    Tree rw = kvltest::ReadTree(Rw());
    rw.erase("patch.dat");
    EXPECT_EQ(rw, expect);
  }
  vdb::patcher v;
  EXPECT_TRUE(VerifyAll(v, expect["_fingerprint"]).empty());
}

// False puts the old content in the read-write root, true in the packaged one.
INSTANTIATE_TEST_SUITE_P(OldContent, PatcherApply, ::testing::Values(false, true));

class PatcherFaults : public kvltest::PatchFixture {
 protected:
  void SetUp() override {
    PatchFixture::SetUp();
    kvltest::WriteTree(Rw(), WithFinger(OldTree()));
    m_made = Make(WithFinger(OldTree()), NewTree());
    // Taken after Make, so that the snapshot includes the patch.dat it leaves in the read-write
    // root.
    m_before = kvltest::ReadTree(Rw());
  }
  // The read-write root is byte for byte what it was, and nothing is staged.
  void ExpectUntouched() {
    Tree now = kvltest::ReadTree(Rw());
    EXPECT_EQ(now, m_before);
    EXPECT_FALSE(std::filesystem::exists(PathConst::patchtmp()));
  }
  // Replaces the patch file with hand-written records and takes the snapshot again, as patch.dat
  // is part of what ExpectUntouched compares.
  void WritePatch(const std::function<void(vdb::PatchWriter&)>& fill) {
    vdb::PatchWriter w(PathConst::patchfile());
    fill(w);
    ASSERT_TRUE(w.Close());
    m_before = kvltest::ReadTree(Rw());
  }
  vdb::PatchMaker::Result m_made;
  Tree m_before;
};

TEST_F(PatcherFaults, FlippedDataByteFailsAndLeavesLiveContentUntouched) {
  std::string dat = kvltest::ReadTree(Rw())["patch.dat"];
  // The text of added/new.txt appears in the patch as it is, so the flip hits file data and not
  // the record structure: "fresh" becomes "gresh".
  size_t at = dat.find("fresh");
  ASSERT_NE(at, std::string::npos);
  dat[at] ^= 0x01;
  kvltest::WriteTree(Rw(), {{"patch.dat", dat}});
  m_before = kvltest::ReadTree(Rw());
  vdb::patcher p;
  EXPECT_EQ(Apply(p, m_made.newVersion, Info(m_made)), -1);
  ExpectUntouched();
}

TEST_F(PatcherFaults, EveryFlippedByteEndsWhollyOldOrWhollyNew) {
  // A small tree with every record kind keeps the patch short enough to flip each byte.
  const Tree oldTree = {{"a.txt", "alpha alpha alpha alpha alpha alpha"},
                        {"b/c.txt", "gamma gamma"},
                        {"d.txt", "delta"},
                        {"m/x.res", "moving moving moving moving"}};
  Tree newTree = oldTree;
  newTree["a.txt"] = "alpha alpha ALPHA alpha alpha alpha";
  newTree["e.txt"] = "fresh";
  newTree["b/copy.txt"] = "gamma gamma";
  newTree["n/x.res"] = "moving moving moved moving";
  newTree.erase("m/x.res");
  newTree.erase("d.txt");
  // SetUp filled the root with the larger trees; they must go before the small one is written.
  std::filesystem::remove_all(Rw());
  kvltest::WriteTree(Rw(), WithFinger(oldTree));
  auto made = Make(WithFinger(oldTree), newTree);
  std::string dat = kvltest::ReadTree(Rw())["patch.dat"];
  Tree expect = WithFinger(newTree);
  for (size_t i = 0; i < dat.size(); ++i) {
    // Each flip starts from a clean old tree, since an earlier round may have ended with the new
    // content.
    std::filesystem::remove_all(Rw());
    kvltest::WriteTree(Rw(), WithFinger(oldTree));
    std::string flipped = dat;
    flipped[i] ^= 0x20;
    kvltest::WriteTree(Rw(), {{"patch.dat", flipped}});
    vdb::patcher p;
    vdb::patcher::infor info = Info(made);
    info.size = 0;
    int status = Apply(p, made.newVersion, info);
    ASSERT_NE(status, -100) << "byte " << i;
    Tree live = kvltest::ReadTree(Rw());
    live.erase("patch.dat");
    // Both outcomes are allowed, but nothing in between: status 0 requires the new bytes in every
    // expected file, and any other status requires exactly the old tree.
    if (status == 0) {
      for (const auto& [name, bytes] : expect)
        ASSERT_EQ(live[name], bytes) << "byte " << i << " " << name;
    } else {
      ASSERT_EQ(live, WithFinger(oldTree)) << "byte " << i;
    }
  }
}

TEST_F(PatcherFaults, WrongTargetVersionMovesNothing) {
  vdb::patcher p;
  // Has the length of a SHA-1 in hex but matches no content here, so the patch itself is good and
  // only the target is wrong.
  EXPECT_EQ(Apply(p, std::string(40, 'f'), Info(m_made)), -1);
  ExpectUntouched();
}

TEST_F(PatcherFaults, PatchLargerThanItsSizeIsRefused) {
  vdb::patcher p;
  auto info = Info(m_made);
  // The file is now one byte longer than the size announced for it.
  info.size -= 1;
  EXPECT_EQ(Apply(p, m_made.newVersion, info), -1);
  ExpectUntouched();
}

TEST_F(PatcherFaults, EmptyPatchFailsVerification) {
  // Without records the old fingerprint stays in force, and its hash is not the requested version.
  WritePatch([](vdb::PatchWriter&) {});
  vdb::patcher p;
  EXPECT_EQ(Apply(p, m_made.newVersion, {}), -1);
  ExpectUntouched();
}

TEST_F(PatcherFaults, MissingPatchFileAndUnknownActionEndAsFailed) {
  std::filesystem::remove(PathConst::patchfile());
  m_before = kvltest::ReadTree(Rw());
  vdb::patcher p;
  EXPECT_EQ(Apply(p, m_made.newVersion, {}), -1);
  // Put together from raw bytes rather than through the writer's record methods. The same patcher
  // is used again, so a failed run must not stop the next one from starting.
  kvltest::WriteTree(Rw(), {{"patch.dat", "\x10" + vdb::PatchWriter::Name("a") +
                                              vdb::PatchWriter::Blob("x") + "\x60"}});
  m_before = kvltest::ReadTree(Rw());
  EXPECT_EQ(Apply(p, m_made.newVersion, {}), -1);
  ExpectUntouched();
}

TEST_F(PatcherFaults, CopyFromAMissingSourceFails) {
  WritePatch([](vdb::PatchWriter& w) {
    // This record is fine by itself. Since the copy after it fails, a.txt must not reach the live
    // content either, and only b.txt is listed in fails.
    w.WriteNew("a.txt", "a");
    w.WriteCpy("b.txt", "no/such/file");
  });
  vdb::patcher p;
  EXPECT_EQ(Apply(p, m_made.newVersion, {}), -1);
  EXPECT_EQ(p.fails, std::vector<std::string>{"b.txt"});
  ExpectUntouched();
}

TEST_F(PatcherFaults, DeletingAFileTheNewContentListsNeedsAMatchingPackagedCopy) {
  // "keep.txt" stays listed; its read-write copy may only go when the packaged one matches.
  Tree neu = OldTree();
  // The target lists the same files as the old tree, so the deletion contradicts the fingerprint
  // unless a packaged copy can take over.
  std::string finger = FingerOf(neu);
  auto write = [&] {
    WritePatch([&](vdb::PatchWriter& w) {
      w.WriteDel("keep.txt");
      // Deleting a file that does not exist is no error, as the second run below ends with 0.
      w.WriteDel("not/there");
      vdb::DiffBuilder d;
      // A diff made of a single insertion carries the complete new text and does not depend on the
      // old fingerprint.
      d.Insert(finger);
      w.WriteDff("_fingerprint", d.Bytes());
    });
  };
  write();
  vdb::patcher p;
  EXPECT_EQ(Apply(p, vdb::Sha1::Of(finger), {}), -1);
  ExpectUntouched();
  kvltest::WriteTree(Pkg(), {{"keep.txt", "unchanged"}});
  write();
  EXPECT_EQ(Apply(p, vdb::Sha1::Of(finger), {}), 0);
  EXPECT_FALSE(std::filesystem::exists(Rw() / "keep.txt"));
  // The live view now finds the packaged copy, which the deleted one had covered.
  EXPECT_EQ(Live()["keep.txt"], "unchanged");
}

TEST_F(PatcherFaults, HostileNamesAreRefusedAndNothingEscapes) {
  kvltest::WriteTree(m_dir.Path(), {{"outside/secret", "keep me"}});
  // Makes "link/secret" a harmless-looking name that leads out of the root through a directory
  // link.
  std::filesystem::create_directory_symlink(m_dir / "outside", Rw() / "link");
  const std::string names[] = {"",     "/abs/x",    "../escape", "a/../../escape",
                               "..",   "a\\b",      "C:/x",      std::string("a\0b", 3),
                               "a//b", "dir/",      "./a",       "_temp/x",
                               "GUID", "patch.dat", "a b",       "link/secret"};
  using Maker = std::function<void(vdb::PatchWriter&, const std::string&)>;
  // The first two makers use the bad name as the target, the last two as the source for a good
  // target, ok.txt. With 16 names this gives 64 patches.
  const Maker makers[] = {
      [](vdb::PatchWriter& w, const std::string& n) { w.WriteNew(n, "evil"); },
      [](vdb::PatchWriter& w, const std::string& n) { w.WriteDel(n); },
      [](vdb::PatchWriter& w, const std::string& n) { w.WriteCpy("ok.txt", n); },
      [](vdb::PatchWriter& w, const std::string& n) {
        vdb::DiffBuilder d;
        d.Insert("evil");
        w.WriteDfx("ok.txt", n, d.Bytes());
      },
  };
  for (const auto& make : makers) {
    for (const auto& name : names) {
      WritePatch([&](vdb::PatchWriter& w) { make(w, name); });
      vdb::patcher p;
      EXPECT_EQ(Apply(p, m_made.newVersion, {}), -1) << name;
      // These patches carry no fingerprint record, so the comparison of the trees, and not the
      // status alone, shows that nothing was written or removed.
      ExpectUntouched();
      EXPECT_EQ(kvltest::ReadTree(m_dir / "outside"), (Tree{{"secret", "keep me"}})) << name;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(m_dir / "escape"));
}

TEST_F(PatcherFaults, ADeletionThroughALinkOutOfTheRootFailsThePatch) {
  kvltest::WriteTree(m_dir.Path(), {{"outside/secret", "keep me"}});
  std::filesystem::create_directory_symlink(m_dir / "outside", Rw() / "link");
  std::filesystem::create_symlink(m_dir / "outside/secret", Rw() / "flink.txt");
  // A patch whose fingerprint verifies: only the deletion is wrong.
  const std::string finger = FingerOf(OldTree());
  // In the first case a parent directory is the link, in the second the file itself is.
  for (const char* name : {"link/secret", "flink.txt"}) {
    WritePatch([&](vdb::PatchWriter& w) {
      w.WriteDel(name);
      vdb::DiffBuilder d;
      d.Insert(finger);
      w.WriteDff("_fingerprint", d.Bytes());
    });
    vdb::patcher p;
    EXPECT_EQ(Apply(p, vdb::Sha1::Of(finger), {}), -1) << name;
    ExpectUntouched();
    EXPECT_EQ(kvltest::ReadTree(m_dir / "outside"), (Tree{{"secret", "keep me"}})) << name;
  }
}

TEST_F(PatcherFaults, LargeRecordsAreSlicedAcrossFrames) {
  std::string big = Noise(3 << 20, 9);
  Tree neu = OldTree();
  neu["big.bin"] = big;
  auto made = Make(WithFinger(OldTree()), neu);
  vdb::patcher p;
  // 3 MiB in steps of 256 KiB makes 12 slices, hence at least 12 frames below.
  p.step_bytes = 256 * 1024;
  int frames = 0;
  ASSERT_EQ(Apply(p, made.newVersion, Info(made), &frames), 0);
  EXPECT_GE(frames, 12);
  EXPECT_EQ(kvltest::ReadTree(Rw())["big.bin"], big);
}

}  // namespace
}  // namespace patcher_steps_test_local
