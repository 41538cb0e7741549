// The update killed with SIGKILL at many points of the patch merge and the full download:
// every restart ends on the new content, which verifies, never on a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "PatchFixture.h"
#include "host/web/WebClient.h"
#include "host/web/WebLog.h"
#include "support/ChildProcess.h"
#include "support/DevServer.h"
#include "update/SMUpdate.h"
#include "update/UpdateEnv.h"

namespace {

using kvltest::Tree;
using SM = SMUpdate::SM;

// Between the two trees three files change, two appear in a new directory and gone.txt disappears,
// so a patch needs more than one kind of record.
const Tree kOld = {
    {"a.bin", std::string(3000, 'a')}, {"b.bin", "bee"}, {"c.bin", "sea"}, {"gone.txt", "old"}};
const Tree kNew = {{"a.bin", std::string(2000, 'a') + "changed"},
                   {"b.bin", "bee 2"},
                   {"c.bin", "sea 2"},
                   {"d/e.bin", "new file"},
                   {"d/f.bin", "another"}};

// An unset variable reads as "", so callers can dereference the result or build a std::string from
// it without a null check.
const char* Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// Shared by the killed child and the restart in the parent, so both run with the same roots and
// build id. The hooks are emptied first and then given do-nothing callbacks for the start of
// scripts and the notice.
void Prepare(const std::filesystem::path& dir, const std::string& buildId) {
  PathConst::InitRoots((dir / "pkg/").string(), (dir / "rw/").string());
  UpdateEnv::Reset();
  UpdateEnv::Get().appVersion = "1.2.0";
  UpdateEnv::Get().buildId = buildId;
  SMUpdate::Hooks::Current() = {};
  SMUpdate::Hooks::Current().initStart = [] {};
  SMUpdate::Hooks::Current().startNotice = [] {};
}

// Runs a machine to its end; the frame hook may end the process.
SM RunMachine(const std::string& url, const std::function<void(int)>& onFrame = {}) {
  // An error comes back as INVALID, while running out of the 20 seconds returns whatever state was
  // reached. Callers that compare with OVER therefore fail in both cases.
  SMUpdate m;
  m.appInfoURL = url;
  m.start();
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int frame = 0;
  while (m.state() != SM::OVER && m.errno_ == SMUpdate::error::OK &&
         std::chrono::steady_clock::now() < until) {
    m.update();
    if (onFrame) onFrame(++frame);
    host::WebClient::Instance().Wait(1);
  }
  return m.errno_ == SMUpdate::error::OK ? m.state() : SM::INVALID;
}

// The process the parent test starts: one update that kills itself at the given point.
TEST(SMUpdateKillChild, Run) {
  // In a normal run of the whole suite the variable is unset and the test skips; KilledAt() sets
  // it before starting this binary again.
  if (!*Env("KVL_KILL_CHILD")) GTEST_SKIP() << "only run as the child of the kill test";
  host::weblog::SetSink([](host::weblog::Level, const std::string&) {});
  host::WebClient::Instance().SetNoProxy("*");
  Prepare(Env("KVL_KILL_ROOT"), "build");
  std::string at = Env("KVL_KILL_AT");
  // The point is a letter, a colon and a number: for "p:7" the digits start at index 2 and n is 7.
  // With 'p' the patcher's interrupt hook counts its calls, with 'f' the frames are counted, and
  // the n-th one kills the process.
  int n = std::atoi(at.c_str() + 2);
  if (at[0] == 'p') {
    // The count lives behind a shared pointer, so copies of the hook still advance the same
    // number.
    auto count = std::make_shared<int>(0);
    vdb::patcher::set_interrupt_hook([n, count](const std::string&) {
      if (++*count == n) raise(SIGKILL);
    });
  }
  RunMachine(Env("KVL_KILL_URL"), [&](int frame) {
    if (at[0] == 'f' && frame == n) raise(SIGKILL);
  });
  // Reached only when the update ended before the chosen point; the child then exits normally
  // instead of by the signal.
  vdb::patcher::set_interrupt_hook({});
}

class SMUpdateKill : public kvltest::PatchFixture {
 protected:
  void SetUp() override {
    PatchFixture::SetUp();
    host::WebClient::Instance().SetNoProxy("*");
    auto srv = m_srv.Path();
    kvltest::WriteTree(srv / "old", WithFinger(kOld));
    kvltest::WriteTree(srv / "new", kNew);
    vdb::PatchMaker::Result r;
    std::string error;
    ASSERT_TRUE(vdb::PatchMaker::Make(srv / "old", srv / "new", srv / "out", &r, &error)) << error;
    // The patch directory on the server is named by the SHA-1 of the installed fingerprint's text,
    // so it must be computed from the same tree that FreshDevice() installs.
    std::string oldFinger = vdb::Sha1::Of(FingerOf(kOld));
    auto site = srv / "site";
    kvltest::WriteTree(site / "res/latest", kNew);
    std::filesystem::create_directories(site / "res" / oldFinger);
    for (const char* f : {"patch.json", "patch.dat"})
      std::filesystem::copy_file(srv / "out" / f, site / "res" / oldFinger / f);
    std::filesystem::copy_file(srv / "out/_fingerprint", site / "res/latest/_fingerprint");
    m_newFinger = kvltest::ReadTree(srv / "out")["_fingerprint"];
    kvltest::WriteTree(site, {{"version.xml",
                               "<Info VersionLowest='1.0' VersionHighest='1.9'><platform "
                               "name='AND'><ResURL>${BASE}/res/</ResURL><Finger>${FINGER}</"
                               "Finger></platform></Info>"},
                              {"notice.json", "{}"}});
    m_server = std::make_unique<kvltest::DevServer>(site);
  }
  void TearDown() override {
    SMUpdate::Hooks::Current() = {};
    UpdateEnv::Reset();
    PatchFixture::TearDown();
  }

  // Wipes what the previous case left and installs the old content. The GUID equals the build id
  // given to Prepare(), so a restart keeps the files the killed run had written. Without a
  // fingerprint the update takes the full download instead of the patch.
  void FreshDevice(bool withFinger) {
    std::filesystem::remove_all(Pkg());
    std::filesystem::remove_all(Rw());
    kvltest::WriteTree(Pkg(), withFinger ? WithFinger(kOld) : kOld);
    kvltest::WriteTree(Rw(), {{"GUID", "build"}});
  }

  // Exit code of a child update killed at the given point.
  int KilledAt(const std::string& at) {
    setenv("KVL_KILL_CHILD", "1", 1);
    setenv("KVL_KILL_ROOT", m_dir.Path().string().c_str(), 1);
    setenv("KVL_KILL_URL", m_server->Url("/appinfo").c_str(), 1);
    setenv("KVL_KILL_AT", at.c_str(), 1);
    // The link is resolved here because in another process /proc/self/exe would name that
    // process's own binary.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    int code = kvltest::ChildProcess::Run({self, "--gtest_filter=SMUpdateKillChild.Run"});
    // Only this variable switches the child test on; the other three are overwritten by the next
    // call.
    unsetenv("KVL_KILL_CHILD");
    return code;
  }

  // The restart: ends in the finish on the new content, every listed file verifying.
  void ExpectRestartFinishes(const std::string& at) {
    // Runs in the parent on the very directories the child left behind. gone.txt is not checked,
    // since Live() merges in the packaged tree, which still holds it.
    Prepare(m_dir.Path(), "build");
    ASSERT_EQ(SM::OVER, RunMachine(m_server->Url("/appinfo"))) << at;
    Tree live = Live();
    EXPECT_EQ(m_newFinger, live["_fingerprint"]) << at;
    for (const auto& [name, bytes] : kNew) EXPECT_EQ(bytes, live[name]) << at << " " << name;
  }

  kvltest::TempDir m_srv;
  // Declared after m_srv, so the server is destroyed before the directory it serves is removed.
  std::unique_ptr<kvltest::DevServer> m_server;
  std::string m_newFinger;
};

TEST_F(SMUpdateKill, EveryKillDuringTheUpdateRestartsIntoWholeNewContent) {
  struct Case {
    bool withFinger;
    std::string at;
  };
  std::vector<Case> cases;
  // 24 patch points and 16 frame points (2, 4 ... 32) make 40 cases.
  for (int p = 1; p <= 24; ++p) cases.push_back({true, "p:" + std::to_string(p)});
  for (int f = 2; f <= 32; f += 2) cases.push_back({false, "f:" + std::to_string(f)});
  int killed = 0;
  for (const Case& c : cases) {
    FreshDevice(c.withFinger);
    int code = KilledAt(c.at);
    if (code == 128 + SIGKILL) ++killed;
    ExpectRestartFinishes(c.at);
  }
  // Late points may lie beyond the end of a run, so not every child has to die; at least 20 of the
  // 40 must, or the test would prove little.
  EXPECT_GE(killed, static_cast<int>(cases.size()) / 2);
}

}  // namespace
