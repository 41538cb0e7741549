// The hot update end to end against the dev server on loopback: each path, faults, retry.
#include "update/SMUpdate.h"

#include <gtest/gtest.h>

#include "host/web/WebLog.h"

#include <algorithm>
#include <chrono>
#include <fstream>

#include "PatchFixture.h"
#include "host/web/WebClient.h"
#include "support/DevServer.h"
#include "update/UpdateEnv.h"

namespace sm_update_test_local {
namespace {

using kvltest::Tree;
using SM = SMUpdate::SM;
using Err = SMUpdate::error;

// Runs 20 times faster than real time, counted from the first call: 50 ms of waiting reads as
// 1000. The web client's time limits, as in the "stall" fault, therefore pass quickly.
int64_t FastClock() {
  using namespace std::chrono;
  static const auto start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count() * 20;
}

// a.bin changes, b.bin stays the same, gone.txt is dropped and dir/c.bin is new. The unchanged
// b.bin lets the full path prove that it fetches only what differs.
const Tree kOld = {{"a.bin", std::string(5000, 'a')}, {"b.bin", "bee"}, {"gone.txt", "old"}};
const Tree kNew = {
    {"a.bin", std::string(4000, 'a') + "changed"}, {"b.bin", "bee"}, {"dir/c.bin", "new file"}};

class SMUpdateTest : public kvltest::PatchFixture {
 protected:
  // Builds a device with the old content and a site with the new one, then starts the server last,
  // when the site is complete. The base SetUp() has to run first, because it creates the package
  // and read-write directories written to below.
  void SetUp() override {
    PatchFixture::SetUp();
    host::WebClient::Instance().SetNoProxy("*");
    host::WebClient::Instance().SetClock(&FastClock);
    UpdateEnv::Reset();
    UpdateEnv::Get().bundleId = "com.quarn.game";
    UpdateEnv::Get().appVersion = "1.2.0";
    UpdateEnv::Get().buildId = "build-1";
    // The counting callbacks capture this fixture, so TearDown() must empty the hooks before the
    // next test gets its own.
    SMUpdate::Hooks::Current() = {};
    SMUpdate::Hooks::Current().initStart = [this] { ++m_started; };
    SMUpdate::Hooks::Current().startNotice = [] {};
    SMUpdate::Hooks::Current().setResourceModeReLogin = [this] { ++m_relogin; };
    // The build marker matches, so the read-write root is kept.
    std::ofstream(Rw() / "GUID") << "build-1";

    kvltest::WriteTree(Pkg(), WithFinger(kOld));
    kvltest::WriteTree(m_srv / "old", WithFinger(kOld));
    kvltest::WriteTree(m_srv / "new", kNew);
    vdb::PatchMaker::Result r;
    std::string error;
    ASSERT_TRUE(vdb::PatchMaker::Make(m_srv / "old", m_srv / "new", m_srv / "out", &r, &error))
        << error;
    // The patch is published under the SHA-1 of the old fingerprint's text; tests also use this
    // name to aim faults at the patch files.
    m_oldFinger = vdb::Sha1::Of(FingerOf(kOld));
    auto site = m_srv / "site";
    kvltest::WriteTree(site / "res/latest", kNew);
    std::filesystem::create_directories(site / "res" / m_oldFinger);
    for (const char* f : {"patch.json", "patch.dat"})
      std::filesystem::copy_file(m_srv / "out" / f, site / "res" / m_oldFinger / f);
    std::filesystem::copy_file(m_srv / "out/_fingerprint", site / "res/latest/_fingerprint");
    WriteVersion("1.0", "1.9.9");
    kvltest::WriteTree(site, {{"notice.json", R"({"ret":1})"}});
    m_server = std::make_unique<kvltest::DevServer>(site);
  }
  void TearDown() override {
    SMUpdate::Hooks::Current() = {};
    UpdateEnv::Reset();
    host::WebClient::Instance().SetClock({});
    PatchFixture::TearDown();
  }
  // Replaces version.xml in the served directory, so a test can call it again between two
  // machines. The ${...} marks are written as they stand.
  void WriteVersion(const std::string& lowest, const std::string& highest) {
    kvltest::WriteTree(
        m_srv / "site",
        {{"version.xml", "<Info VersionLowest='" + lowest + "' VersionHighest='" + highest +
                             "'><platform name='AND'><ResURL>${BASE}/res/</"
                             "ResURL><Finger>${FINGER}</Finger></platform></Info>"}});
  }

  // Frames until the machine ends, freezes on an error, or a bound is hit.
  int Run(SMUpdate& m) {
    int frames = 0;
    // This limit uses the real steady clock, not FastClock, so a stuck machine gets the full 20
    // seconds.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (m.state() != SM::OVER && m.state() != SM::FORCEUPDATE && m.errno_ == Err::OK &&
           std::chrono::steady_clock::now() < until) {
      m.update();
      // The state is sampled after each update, so one entered and left within a single update is
      // not recorded. Checks on m_seen rely on states that last until the end of a frame.
      m_seen.insert(m.state());
      host::WebClient::Instance().Wait(2);
      ++frames;
    }
    return frames;
  }
  std::unique_ptr<SMUpdate> Start() {
    auto m = std::make_unique<SMUpdate>();
    // The address has to be in place before start().
    m->appInfoURL = m_server->Url("/appinfo");
    m->start();
    return m;
  }
  // Counts log lines containing the text anywhere, so "/res" covers patch files and whole content
  // files alike.
  int Requests(const std::string& needle) {
    int n = 0;
    for (const auto& l : m_server->Log())
      if (l.find(needle) != std::string::npos) ++n;
    return n;
  }
  // Checks the files the new content lists and its fingerprint. Files it dropped are not looked
  // at, as Live() still sees them in the packaged tree.
  void ExpectNewContent() {
    Tree live = Live();
    for (const auto& [k, v] : kNew) EXPECT_EQ(live[k], v) << k;
    EXPECT_EQ(vdb::Sha1::Of(live["_fingerprint"]),
              vdb::Sha1::Of(kvltest::ReadTree(m_srv / "out")["_fingerprint"]));
  }

  kvltest::TempDir m_srvDir;
  // Initialised from m_srvDir, so it must stay declared after it. m_server follows both and is
  // destroyed before the directory goes.
  std::filesystem::path m_srv = m_srvDir.Path();
  std::unique_ptr<kvltest::DevServer> m_server;
  std::string m_oldFinger;
  std::set<SM> m_seen;
  int m_started = 0, m_relogin = 0;
};

TEST_F(SMUpdateTest, PatchPathBringsTheNewContentThenStartsScripts) {
  auto m = Start();
  Run(*m);
  ASSERT_EQ(m->state(), SM::OVER) << SMUpdate::statename(m->state());
  EXPECT_TRUE(m_seen.count(SM::PATCHAPPLY));
  EXPECT_FALSE(m_seen.count(SM::FULLFINGER));
  EXPECT_EQ(m_started, 1);
  EXPECT_EQ(m_relogin, 1);
  // The count is asked of the class and not of `m`, so the second machine below is measured
  // against the same number.
  EXPECT_EQ(SMUpdate::CrashReportAdds(), 1);
  ExpectNewContent();
  EXPECT_FALSE(std::filesystem::exists(PathConst::patchfile()));

  // Already current: straight to the end without any content request.
  m_seen.clear();
  // Remembers where the log stood, so that only the second machine's requests are searched.
  size_t before = m_server->Log().size();
  auto again = Start();
  Run(*again);
  EXPECT_EQ(again->state(), SM::OVER);
  EXPECT_FALSE(m_seen.count(SM::CHECKCONTINUE));
  auto log = m_server->Log();
  for (size_t i = before; i < log.size(); ++i) EXPECT_EQ(log[i].find("/res"), std::string::npos);
  EXPECT_EQ(m_started, 2);
  EXPECT_EQ(SMUpdate::CrashReportAdds(), 1);  // a restart adds no second receiver
}

TEST_F(SMUpdateTest, FullPathWithoutInstalledFingerprint) {
  // Without this file there is no installed version to look up a patch for, so the machine goes to
  // the full check.
  std::filesystem::remove(Pkg() / "_fingerprint");
  auto m = Start();
  Run(*m);
  ASSERT_EQ(m->state(), SM::OVER);
  EXPECT_TRUE(m_seen.count(SM::FULLVERIFY) && m_seen.count(SM::FULLDOWN));
  EXPECT_FALSE(m_seen.count(SM::PATCHDOWN));
  EXPECT_EQ(Requests("patch"), 0);
  EXPECT_EQ(Requests("/res/latest/b.bin"), 0);  // unchanged files are not fetched
  ExpectNewContent();
}

TEST_F(SMUpdateTest, MissingPatchFallsBackToTheFullCheck) {
  // An HTTP error status on patch.json sends the machine to the full check, unlike a connection
  // reset, which the fault table below expects to freeze it with NET.
  m_server->Fault("/res/" + m_oldFinger + "/patch.json", "500");
  auto m = Start();
  Run(*m);
  ASSERT_EQ(m->state(), SM::OVER);
  EXPECT_TRUE(m_seen.count(SM::FULLVERIFY));
  ExpectNewContent();
}

TEST_F(SMUpdateTest, AMissingPatchIsAWarningNamingItsAddress) {
  std::vector<std::string> warnings;
  host::weblog::SetSink([&](host::weblog::Level level, const std::string& line) {
    if (level == host::weblog::Level::Warning) warnings.push_back(line);
  });
  const std::string url = m_server->Url("/res/") + m_oldFinger + "/patch.json";
  m_server->Fault("/res/" + m_oldFinger + "/patch.json", "404");
  auto m = Start();
  Run(*m);
  // The sink holds a reference to the local `warnings`, so it is removed before the ASSERT, which
  // may leave the test early.
  host::weblog::SetSink({});
  ASSERT_EQ(m->state(), SM::OVER);
  EXPECT_TRUE(m_seen.count(SM::FULLVERIFY));
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(),
                       "patch.json status 404 at " + url + ": downloading the whole content"),
            1);
}

TEST_F(SMUpdateTest, ApplicationVersionBounds) {
  // 1.2.0 is below the lowest allowed 1.3, so the machine stops in FORCEUPDATE and starts no
  // scripts.
  WriteVersion("1.3", "1.9.9");
  auto m = Start();
  Run(*m);
  EXPECT_EQ(m->state(), SM::FORCEUPDATE);
  EXPECT_EQ(Requests("/res"), 0);
  EXPECT_EQ(m_started, 0);

  // 1.2.0 is above the highest 1.1.9, so the machine finishes at once and keeps the installed
  // content. The request check after it reads the whole log and covers both runs.
  WriteVersion("1.0", "1.1.9");
  auto n = Start();
  Run(*n);
  EXPECT_EQ(n->state(), SM::OVER);
  EXPECT_EQ(Requests("/res"), 0);
  EXPECT_EQ(Live()["a.bin"], kOld.at("a.bin"));
}

TEST_F(SMUpdateTest, AVersionThatIsNoNumberIsAVersionErrorNotInRange) {
  struct Case {
    const char* app;
    const char* lowest;
    const char* highest;
    SM state;
    Err err;
  } cases[] = {
      {"1.2.0", "1.x", "1.9.9", SM::VERSION, Err::NET},
      {"1.2.0", "1.0", "beta", SM::VERSION, Err::NET},
      {"one.2", "1.0", "1.9.9", SM::VERSION, Err::NET},
      // Below a readable lowest version the forced update still wins.
      {"1.2.0", "1.3", "beta", SM::FORCEUPDATE, Err::OK},
  };
  // The first three rows each make a different one of the three versions unreadable, and each must
  // stop with an error. In the last row 1.2.0 is already below 1.3, so the unreadable upper bound
  // no longer matters.
  for (const auto& c : cases) {
    UpdateEnv::Get().appVersion = c.app;
    WriteVersion(c.lowest, c.highest);
    auto m = Start();
    Run(*m);
    EXPECT_EQ(m->state(), c.state) << c.app << " " << c.lowest << " " << c.highest;
    EXPECT_EQ(m->errno_, c.err) << c.app << " " << c.lowest << " " << c.highest;
  }
  EXPECT_EQ(Requests("/res"), 0);
  EXPECT_EQ(Live()["a.bin"], kOld.at("a.bin"));
}

TEST_F(SMUpdateTest, ANewBuildDiscardsDownloadedContent) {
  // A file in the read-write root hides the packaged one. The stored marker is "build-1", so
  // starting as "build-2" must clear that root and write the new marker.
  kvltest::WriteTree(Rw(), {{"a.bin", "stale download"}});
  UpdateEnv::Get().buildId = "build-2";
  auto m = Start();
  Run(*m);
  ASSERT_EQ(m->state(), SM::OVER);
  EXPECT_EQ(PathConst::read_guid(), "build-2");
  ExpectNewContent();
}

struct FaultCase {
  const char* route;  // "%" stands for the installed version
  const char* mode;
  bool full;  // without an installed fingerprint
  SM state;
  Err err;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase; otherwise parameters print as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.route << " " << c.mode;
}

// Joins the prepared server and device of SMUpdateTest with the table of fault cases.
class SMUpdateFaults : public SMUpdateTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(SMUpdateFaults, EachFaultFreezesWithItsCodeAndARetrySucceeds) {
  const FaultCase& c = GetParam();
  if (c.full) std::filesystem::remove(Pkg() / "_fingerprint");
  std::string route = c.route;
  // The table is built before any fixture exists, so the version name, known only after SetUp(),
  // is filled in here.
  if (auto p = route.find('%'); p != std::string::npos) route.replace(p, 1, m_oldFinger);
  m_server->Fault(route, c.mode);
  auto m = Start();
  Run(*m);
  EXPECT_EQ(m->errno_, c.err) << SMUpdate::statename(m->state());
  EXPECT_EQ(m->state(), c.state) << SMUpdate::statename(m->state());
  // Only a broken patch and a missing file have their own text; the other code in the table, NET,
  // shares "AppUpdater016".
  EXPECT_EQ(SMUpdate::errorstr(m->errno_), c.err == Err::PATCH_BROKEN    ? "AppUpdater017"
                                           : c.err == Err::FILE_NONEXIST ? "AppUpdater018"
                                                                         : "AppUpdater016");
  // Frozen: further frames change nothing.
  for (int i = 0; i < 5; ++i) m->update();
  EXPECT_EQ(m->state(), c.state);
  EXPECT_EQ(m_started, 0);

  m_server->Reset();
  // The same machine goes on after the server is reset. retry() must bring errno_ back to OK, or
  // Run() would return without a single frame.
  m->retry();
  Run(*m);
  ASSERT_EQ(m->state(), SM::OVER);
  EXPECT_EQ(m_started, 1);
  ExpectNewContent();
}

// Each row pairs a fault with the state it freezes in. Wrong bytes mean PATCH_BROKEN, a listed
// file answered with 404 means FILE_NONEXIST, and failed transfers mean NET. Faults that lead to
// the full check instead, such as a cut-off patch.dat, have tests of their own.
INSTANTIATE_TEST_SUITE_P(
    Modes, SMUpdateFaults,
    ::testing::Values(
        FaultCase{"/appinfo", "404", false, SM::VERSION, Err::NET},
        FaultCase{"/appinfo", "stall", false, SM::VERSION, Err::NET},
        FaultCase{"/res/%/patch.json", "reset", false, SM::PATCHDOWN, Err::NET},
        FaultCase{"/res/%/patch.dat", "wrong", false, SM::PATCHDOWN, Err::PATCH_BROKEN},
        FaultCase{"/res/latest/_fingerprint", "wrong", true, SM::FULLFINGER, Err::PATCH_BROKEN},
        FaultCase{"/res/latest/_fingerprint", "500", true, SM::FULLFINGER, Err::NET},
        FaultCase{"/res/latest/a.bin", "404", true, SM::FULLDOWN, Err::FILE_NONEXIST},
        FaultCase{"/res/latest/a.bin", "truncate", true, SM::FULLDOWN, Err::NET},
        FaultCase{"/res/latest/a.bin", "wrong", true, SM::FULLDOWN, Err::PATCH_BROKEN}));

TEST_F(SMUpdateTest, UnusableVersionFileIsANetErrorNotAWait) {
  // Overwrites the usable version.xml from SetUp(). The server still answers, so the error has to
  // come from the content and not from the transfer.
  kvltest::WriteTree(m_srv / "site", {{"version.xml", "not xml at all <"}});
  auto m = Start();
  Run(*m);
  EXPECT_EQ(m->state(), SM::VERSION);
  EXPECT_EQ(m->errno_, Err::NET);
}

}  // namespace
namespace {

TEST_F(SMUpdateTest, AFailingNoticeFetchNeverHoldsTheUpdate) {
  // The notice fails twice over: the hook throws and the route answers 404. An exception that
  // escaped the machine would end this test at once.
  SMUpdate::Hooks::Current().startNotice = [] { throw std::runtime_error("notice down"); };
  m_server->Fault("/notice", "404");
  auto m = Start();
  Run(*m);
  EXPECT_EQ(m->state(), SM::OVER);
  EXPECT_EQ(m->errno_, Err::OK);
  ExpectNewContent();
}

TEST_F(SMUpdateTest, RetryInPatchDownDropsThePartialPatch) {
  // No retry() is called here: the machine leaves the patch path on its own, and the partial file
  // must be gone at the end.
  m_server->Fault("/res/" + m_oldFinger + "/patch.dat", "truncate");
  auto m = Start();
  Run(*m);
  // A cut-off patch is no error: the full check takes over and still ends on the new content.
  EXPECT_EQ(m->state(), SM::OVER);
  EXPECT_TRUE(m_seen.count(SM::FULLFINGER));
  EXPECT_FALSE(std::filesystem::exists(PathConst::patchfile()));
  ExpectNewContent();
}

}  // namespace
}  // namespace sm_update_test_local

#include "content/IRL.h"
#include "content/RL.h"

namespace sm_update_test_local {
namespace {

// A loader whose catalogue start waits for its next update, as the bundle loader's does.
struct HeldLoader : IRL {
  init_cb_t held;
  void start(init_cb_t cb) override { held = std::move(cb); }
  void stop() override {}
  void update() override {
    // The callback is taken out of `held` before it runs, so a start() made from inside it would
    // keep its newly stored one.
    if (auto cb = std::move(held)) cb();
  }
};

TEST_F(SMUpdateTest, ScriptsStartInTheLoadersNextUpdateAndNotAfterTheMachineIsGone) {
  auto loader = std::make_shared<HeldLoader>();
  // The factory hands out this one shared loader, so the test can see in `held` when a machine is
  // waiting for it.
  RL::SetFactory([loader](RL::Mode) { return loader; });
  RL::start(RL::Mode::ABM);
  {
    auto m = Start();
    // Bounded to 2000 frames, so a machine that never reaches the loader fails the ASSERT below
    // instead of hanging the test.
    for (int i = 0; i < 2000 && !loader->held; ++i) {
      m->update();
      host::WebClient::Instance().Wait(2);
    }
    ASSERT_TRUE(loader->held);
    // The machine has done its work but stays in FINISH until the loader calls back.
    EXPECT_EQ(m->state(), SM::FINISH);
    EXPECT_EQ(m_started, 0);  // no script runs before the loader's callback
    // This one update runs the held callback, which moves the machine to OVER and starts the
    // scripts before the call returns.
    RL::Instance()->update();
    EXPECT_EQ(m->state(), SM::OVER);
    EXPECT_EQ(m_started, 1);

    // The second machine is brought to the same waiting point and then destroyed by the closing
    // brace, while the loader still holds its callback.
    auto again = Start();
    for (int i = 0; i < 2000 && !loader->held; ++i) {
      again->update();
      host::WebClient::Instance().Wait(2);
    }
    ASSERT_TRUE(loader->held);
  }
  RL::Instance()->update();  // the machine that asked is gone: nothing runs
  // Still 1 from the first machine: the late callback must notice that its own machine no longer
  // exists and not touch it.
  EXPECT_EQ(m_started, 1);
  // Later tests get a loader that starts at once, as if none were there.
  struct AtOnce : HeldLoader {
    // Calls back within start() itself, so machines in later tests need no loader update to get
    // past FINISH.
    void start(init_cb_t cb) override { cb(); }
  };
  RL::SetFactory([](RL::Mode) { return std::make_shared<AtOnce>(); });
  RL::start(RL::Mode::ABM);
  RL::SetFactory({});
}

}  // namespace
}  // namespace sm_update_test_local
