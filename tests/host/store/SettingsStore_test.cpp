/*
 * Checks a key-value store kept in a JSON file: values are changed in memory, marked dirty and
 * written by Save, and a new store on the same path reads them back. Saving goes through a
 * temporary file that is renamed over the old one, and the tests kill a process between these
 * stages to show that the file is never half written. Read and write failures are logged, not
 * thrown.
 */
#include "host/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>

#include "host/system/LogCapture.h"
#include "support/TempDir.h"

namespace {

using host::SettingsStore;

TEST(SettingsStore, ValuesSurviveSaveAndReload) {
  kvltest::TempDir dir;
  // Nothing here creates the folder "prefs", so Save has to.
  const auto file = dir / "prefs/settings.json";
  {
    SettingsStore s(file);
    s.SetInt("canshowTips", 7);
    s.SetFloat("volume", 0.25f);
    // JSON has no number for NaN and no text for arbitrary bytes, so both this and the raw string
    // below need a special form in the file.
    s.SetFloat("odd", std::nanf(""));
    s.SetString("languagekey", "ChineseSimplified");
    // The length is given because the zero byte would otherwise end the string after one byte.
    s.SetString("raw", std::string("\xff\x00\x01", 3));
    EXPECT_TRUE(s.IsDirty());
    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(s.IsDirty());
  }
  SettingsStore s(file);
  EXPECT_EQ(s.GetInt("canshowTips"), 7);
  EXPECT_EQ(s.GetFloat("volume"), 0.25f);
  EXPECT_TRUE(std::isnan(s.GetFloat("odd")));
  EXPECT_EQ(s.GetString("languagekey"), "ChineseSimplified");
  EXPECT_EQ(s.GetString("raw"), std::string("\xff\x00\x01", 3));
}

TEST(SettingsStore, WrongKindAndMissingKeysReadAsDefault) {
  kvltest::TempDir dir;
  SettingsStore s(dir / "s.json");
  s.SetString("name", "x");
  // A value of another kind is not converted; the caller's default comes back and the stored value
  // stays.
  EXPECT_EQ(s.GetInt("name", 5), 5);
  EXPECT_EQ(s.GetFloat("name", 1.5f), 1.5f);
  EXPECT_EQ(s.GetString("missing"), "");
  EXPECT_TRUE(s.HasKey("name"));
  s.DeleteKey("name");
  EXPECT_FALSE(s.HasKey("name"));
  s.SetInt("a", 1);
  s.SetInt("b", 2);
  s.DeleteAll();
  EXPECT_FALSE(s.HasKey("a"));
  EXPECT_FALSE(s.HasKey("b"));
}

TEST(SettingsStore, UnreadableFileIsMovedAsideNotLost) {
  kvltest::TempDir dir;
  dir.Write("s.json", "{ not json");
  // Must exist before the store, whose constructor reads the file and logs the problem.
  host::LogCapture log(true);
  SettingsStore s(dir / "s.json");
  EXPECT_TRUE(log.Contains(host::LogType::Error, "moved to s.json.corrupt"));
  EXPECT_FALSE(s.HasKey("x"));
  EXPECT_EQ(dir.Read("s.json.corrupt"), "{ not json");
  s.SetInt("x", 1);
  ASSERT_TRUE(s.Save());
  // The new save goes to the normal file and leaves the set-aside copy alone.
  EXPECT_EQ(dir.Read("s.json.corrupt"), "{ not json");
}

// A child process saves new values and dies at the given stage; what the parent then reads is
// wholly the old content or wholly the new one.
class InterruptedSave : public ::testing::TestWithParam<SettingsStore::SaveStage> {};

TEST_P(InterruptedSave, LeavesOldOrNewContentWhole) {
  kvltest::TempDir dir;
  const auto file = dir / "s.json";
  {
    SettingsStore s(file);
    s.SetInt("generation", 1);
    s.SetString("text", "old");
    ASSERT_TRUE(s.Save());
  }
  const auto stage = GetParam();
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    SettingsStore s(file);
    s.SetInt("generation", 2);
    s.SetString("text", std::string(64 * 1024, 'n'));
    // The hook runs inside Save at each stage. SIGKILL cannot be caught, so no destructor or
    // cleanup code gets a chance to tidy up.
    s.SetFaultHook([stage](SettingsStore::SaveStage at) {
      if (at == stage) ::kill(::getpid(), SIGKILL);
    });
    s.Save();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  // Shows that the stage was really reached; a child that finished its save would exit normally
  // and fail here.
  ASSERT_TRUE(WIFSIGNALED(status));

  SettingsStore after(file);
  // The rename is the moment of change: killed at PartWritten or TempWritten, generation is still
  // 1; killed at Renamed, it is 2.
  const bool renamed = stage == SettingsStore::SaveStage::Renamed;
  EXPECT_EQ(after.GetInt("generation"), renamed ? 2 : 1);
  EXPECT_EQ(after.GetString("text"), renamed ? std::string(64 * 1024, 'n') : "old");
  EXPECT_FALSE(std::filesystem::exists(dir / "s.json.corrupt"));
  // A later save replaces a temporary file left behind by the dead writer.
  after.SetInt("generation", 3);
  ASSERT_TRUE(after.Save());
  EXPECT_EQ(SettingsStore(file).GetInt("generation"), 3);
}

INSTANTIATE_TEST_SUITE_P(Stages, InterruptedSave,
                         ::testing::Values(SettingsStore::SaveStage::PartWritten,
                                           SettingsStore::SaveStage::TempWritten,
                                           SettingsStore::SaveStage::Renamed));

TEST(SettingsStore, FailedSaveReportsFailureAndKeepsValues) {
  kvltest::TempDir dir;
  dir.Write("blocker", "a file where a folder should be");
  // The parent of the target is a regular file, so the temporary file cannot be created there.
  SettingsStore s(dir / "blocker/s.json");
  s.SetInt("x", 4);
  host::LogCapture log(true);
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(log.Contains(host::LogType::Error, "blocker/s.json.tmp"));
  // Still dirty, so the values are not taken for saved and a later Save can try again.
  EXPECT_TRUE(s.IsDirty());
  EXPECT_EQ(s.GetInt("x"), 4);
}

}  // namespace
