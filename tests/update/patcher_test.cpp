/*
 * Drives the patcher directly: verification, fingerprint hashing and saving, the patch
 * description, and recovery after an interrupted apply. Work advances by calls to update, so
 * callbacks for packaged files arrive some frames after the request, and the loops here have an
 * upper limit so that a lost callback fails the test instead of hanging it. The crash tests throw
 * from an interrupt hook at a chosen point, then let a new patcher continue from what is left on
 * disk.
 */
#include "update/patcher.h"

#include <gtest/gtest.h>

#include "PatchFixture.h"

namespace {

using kvltest::Tree;

class Patcher : public kvltest::PatchFixture {};

TEST_F(Patcher, VerifyAllTakesOneStepPerEntryAndReportsWhatDiffers) {
  kvltest::WriteTree(Rw(), {{"a", "alpha"}, {"c", "changed"}});
  kvltest::WriteTree(Pkg(), {{"b", "beta"}});
  // "a" is in the read-write root, "b" only in the packaged one, and "c" holds other bytes than
  // its digest promises, so only "c" is reported.
  std::string finger = vdb::Fingerprint::Format(
      {{"a", vdb::Sha1::Of("alpha")}, {"b", vdb::Sha1::Of("beta")}, {"c", vdb::Sha1::Of("gamma")}});
  vdb::patcher p;
  int steps = 0;
  EXPECT_EQ(VerifyAll(p, finger, &steps), std::vector<std::string>{"c"});
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(p.current, 3);
  EXPECT_EQ(p.total, 3);
  EXPECT_EQ(p.sm, vdb::patcher::state::OVER);
}

TEST_F(Patcher, VerifyAllReportsMissingAndRefusedNamesWithoutReadingThem) {
  kvltest::WriteTree(m_dir.Path(), {{"secret", "s"}});
  // The digest for "../secret" is the right one for the bytes written above, so its appearance in
  // the result means the name was refused, not that a comparison failed.
  std::string finger = vdb::Fingerprint::Format(
      {{"../secret", vdb::Sha1::Of("s")}, {"missing", vdb::Sha1::Of("m")}});
  vdb::patcher p;
  EXPECT_EQ(VerifyAll(p, finger), (std::vector<std::string>{"../secret", "missing"}));
}

TEST_F(Patcher, VerifyAllHashesLargeFilesAcrossFrames) {
  std::string big(5 << 20, 'x');
  kvltest::WriteTree(Rw(), {{"big", big}});
  vdb::patcher p;
  // 5 MiB at 1 MiB per step takes exactly five steps for a single entry.
  p.step_bytes = 1 << 20;
  int steps = 0;
  EXPECT_TRUE(
      VerifyAll(p, vdb::Fingerprint::Format({{"big", vdb::Sha1::Of(big)}}), &steps).empty());
  EXPECT_EQ(steps, 5);
}

TEST_F(Patcher, HashOfFingerPrefersReadWriteAndReadsPackagedLater) {
  vdb::patcher p;
  bool called = false;
  // A marker that is neither null nor ever dereferenced, so the null check below can only pass if
  // the callback delivered null.
  const std::string* none = reinterpret_cast<const std::string*>(1);
  p.hash_of_finger([&](const std::string* d) {
    called = true;
    none = d;
  });
  for (int i = 0; i < 1000 && !called; ++i) p.update();
  EXPECT_TRUE(called);
  EXPECT_EQ(none, nullptr);

  kvltest::WriteTree(Pkg(), {{"_fingerprint", "packaged"}});
  std::string got;
  p.hash_of_finger([&](const std::string* d) { got = d ? *d : "null"; });
  EXPECT_EQ(got, "");  // the packaged copy answers later, through the downloader
  for (int i = 0; i < 1000 && got.empty(); ++i) p.update();
  EXPECT_EQ(got, vdb::Sha1::Of("packaged"));

  // Once a read-write copy exists it is preferred, and the answer comes during the call itself:
  // got is checked without any update in between.
  kvltest::WriteTree(Rw(), {{"_fingerprint", "downloaded"}});
  p.hash_of_finger([&](const std::string* d) { got = *d; });
  EXPECT_EQ(got, vdb::Sha1::Of("downloaded"));
}

TEST_F(Patcher, ReadCallbackErrorsOnThePackagedPathAreLogged) {
  kvltest::WriteTree(Pkg(), {{"x", "y"}});
  vdb::patcher p;
  bool ran = false;
  p.readfile_byname("x", [&](const std::vector<uint8_t>*) {
    // Set before the throw, because the loop below waits for it.
    ran = true;
    throw std::runtime_error("boom");
  });
  for (int i = 0; i < 1000 && !ran; ++i) p.update();
  ASSERT_TRUE(ran);
  // The exception does not leave update; it ends as a log line that starts with the name of the
  // reading function.
  EXPECT_NE(std::find(m_log.begin(), m_log.end(), "readfile_byname:boom"), m_log.end());
}

TEST_F(Patcher, SaveFingerprintWritesWholeFilesAndRefusesHostileNames) {
  vdb::patcher p;
  // A fingerprint line is a digest, a space and a name.
  p.set_fingerprint(kvltest::Bytes("d1 good/name\n"));
  ASSERT_TRUE(p.save_fingerprint());
  EXPECT_EQ(kvltest::ReadTree(Rw()), (Tree{{"_fingerprint", "d1 good/name\n"}}));
  for (const char* bad : {"d1 ../up\n", "d1 /abs\n", "d1 _temp/x\n", "d1 a\\b\n"}) {
    p.set_fingerprint(kvltest::Bytes(bad));
    EXPECT_FALSE(p.save_fingerprint()) << bad;
  }
  // The refused texts must not have replaced or shortened the file saved before them.
  EXPECT_EQ(kvltest::ReadTree(Rw()), (Tree{{"_fingerprint", "d1 good/name\n"}}));
}

TEST_F(Patcher, StartMakesANewInstance) {
  vdb::patcher::start();
  vdb::patcher* first = vdb::patcher::instance();
  vdb::patcher::start();
  EXPECT_NE(vdb::patcher::instance(), nullptr);
  EXPECT_NE(vdb::patcher::instance(), first);
  // A new instance is idle, with its total at 100 before any work has set it.
  EXPECT_EQ(vdb::patcher::instance()->sm, vdb::patcher::state::OVER);
  EXPECT_EQ(vdb::patcher::instance()->total, 100);
  EXPECT_NE(std::find(m_log.begin(), m_log.end(), "New patcher"), m_log.end());
}

TEST(PatcherInfor, MissingMembersKeepDefaultsAndWrongTypesAreErrors) {
  vdb::patcher::infor i;
  ASSERT_TRUE(vdb::patcher::infor::parse(R"({"add":2,"size":99,"hash":"ab"})", i));
  EXPECT_EQ(i.add, 2);
  EXPECT_EQ(i.dff, 0);
  EXPECT_EQ(i.size, 99);
  EXPECT_EQ(i.hash, "ab");
  // These are no text at all, an array, an unfinished object, a string and a number in place of
  // each other, and a fraction where a whole number is needed.
  for (const char* bad : {"", "[]", "{", R"({"size":"12"})", R"({"hash":1})", R"({"add":1.5})"}) {
    std::string error;
    EXPECT_FALSE(vdb::patcher::infor::parse(bad, i, &error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

// The crash-safety contract: cut the apply off at every point a process could die, start
// again, and the content is either the old tree or the new one, and verifies.
class PatcherCrash : public kvltest::PatchFixture {
 protected:
  Tree Old() { return WithFinger({{"a.txt", "alpha"}, {"b/c.txt", "gamma"}, {"d.txt", "delta"}}); }
  // Against Old this changes a.txt, drops d.txt, adds e/f.txt and copies b/c.txt, so that an apply
  // passes through staging, moving and deleting.
  Tree New() {
    return {{"a.txt", "alpha two"},
            {"b/c.txt", "gamma"},
            {"e/f.txt", "fresh"},
            {"b/copy.txt", "gamma"}};
  }
  void Reset() {
    std::filesystem::remove_all(Rw());
    kvltest::WriteTree(Rw(), Old());
    // remove_all took the patch file along, so it is restored from the copy in the out folder.
    std::filesystem::copy_file(m_dir / "out/patch.dat", PathConst::patchfile(),
                               std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(PatcherCrash, EveryInterruptionEndsWhollyOldOrWhollyNew) {
  kvltest::WriteTree(Rw(), Old());
  auto made = Make(Old(), New());
  std::vector<std::string> points;
  // The first, complete run only collects the names of the points it passes. Their number and
  // order then define the cuts tried below.
  vdb::patcher::set_interrupt_hook([&](const std::string& p) { points.push_back(p); });
  {
    vdb::patcher p;
    ASSERT_EQ(Apply(p, made.newVersion, Info(made)), 0);
  }
  // Guards the loop below: if a kind of point no longer occurred, its cuts would go untested
  // without notice.
  for (const char* kind : {"record", "stage", "marker", "move", "delete", "fingerprint", "clean"})
    EXPECT_NE(std::find(points.begin(), points.end(), kind), points.end()) << kind;

  const Tree oldTree = Old();
  const Tree newTree = WithFinger(New());
  for (size_t cut = 0; cut < points.size(); ++cut) {
    Reset();
    size_t seen = 0;
    vdb::patcher::set_interrupt_hook([&](const std::string& p) {
      // Cuts by position, not by name, because the same kind can occur many times in one run.
      if (seen++ == cut) throw vdb::patcher::interrupted(p);
    });
    {
      vdb::patcher p;
      EXPECT_THROW(Apply(p, made.newVersion, Info(made)), vdb::patcher::interrupted);
    }
    // The hook is shared by all patchers and refers to local variables of this round, so it is
    // removed before the restart.
    vdb::patcher::set_interrupt_hook({});

    // Stands for the restarted process: it knows nothing but what is on disk.
    vdb::patcher restart;
    int status = 99;
    restart.checkcontinue(made.newVersion, [&](int32_t s) { status = s; });
    Tree live = kvltest::ReadTree(Rw());
    live.erase("patch.dat");
    auto at = [&](const char* kind) {
      return size_t(std::find(points.begin(), points.end(), kind) - points.begin());
    };
    // The marker decides the direction. A cut comes after its step, so the cut at the marker
    // itself already counts as past it and must end in the new tree.
    bool afterMarker = cut >= at("marker");
    // From the fingerprint on, the live content already is the target version and nothing is
    // resumed. If the marker were point 8 and the fingerprint point 14, cuts 8 to 13 would give
    // status 1, and all others 0.
    bool resumable = afterMarker && cut < at("fingerprint");
    EXPECT_EQ(status, resumable ? 1 : 0) << "cut after " << points[cut] << " #" << cut;
    EXPECT_EQ(live, afterMarker ? newTree : oldTree) << "cut after " << points[cut] << " #" << cut;
    EXPECT_FALSE(std::filesystem::exists(PathConst::patchtmp())) << "cut #" << cut;
    vdb::patcher verify;
    EXPECT_TRUE(VerifyAll(verify, live["_fingerprint"]).empty()) << "cut #" << cut;
    if (!afterMarker) {
      // The next update applies the patch in full over the leftovers.
      vdb::patcher again;
      EXPECT_EQ(Apply(again, made.newVersion, Info(made)), 0);
      Tree done = kvltest::ReadTree(Rw());
      done.erase("patch.dat");
      EXPECT_EQ(done, newTree) << "cut #" << cut;
    }
  }
}

TEST_F(PatcherCrash, CheckContinueWithAnotherTargetDropsTheStagingFolder) {
  kvltest::WriteTree(Rw(), Old());
  auto made = Make(Old(), New());
  vdb::patcher::set_interrupt_hook([](const std::string& p) {
    // Stops at the first move, when the staging folder is complete but the old fingerprint is
    // still live.
    if (p == "move") throw vdb::patcher::interrupted(p);
  });
  {
    vdb::patcher p;
    EXPECT_THROW(Apply(p, made.newVersion, Info(made)), vdb::patcher::interrupted);
  }
  vdb::patcher::set_interrupt_hook({});
  // Without a staging folder at this point, its absence after the restart would prove nothing.
  ASSERT_TRUE(std::filesystem::exists(PathConst::patchtmp()));
  vdb::patcher restart;
  int status = 99;
  // The staged files belong to another version than the one asked for now, so they are dropped and
  // -1 is reported.
  restart.checkcontinue(std::string(40, '0'), [&](int32_t s) { status = s; });
  EXPECT_EQ(status, -1);
  EXPECT_FALSE(std::filesystem::exists(PathConst::patchtmp()));
  EXPECT_EQ(kvltest::ReadTree(Rw())["_fingerprint"], Old()["_fingerprint"]);
}

}  // namespace
