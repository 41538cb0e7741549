/*
 * Checks the state behind Application's static functions: default facts, overrides by key,
 * remembered requests such as opened URLs, and low-memory handlers. All of it is shared by the
 * whole process, so the fixture's TearDown calls Reset and a value set by one test cannot leak
 * into the next. New tests that change Application belong on the same fixture for that reason.
 */
#include "host/system/Application.h"

#include <gtest/gtest.h>

#include "host/system/LogCapture.h"

namespace {

using host::Application;

class ApplicationTest : public ::testing::Test {
 protected:
  void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, DefaultsDescribeA64BitAndroidBuild) {
  EXPECT_EQ(Application::Platform(), 11);
  EXPECT_EQ(Application::PlatformName(), "Android");
  EXPECT_EQ(Application::PointerWidth(), 8);
  EXPECT_FALSE(Application::IsDesktopPlatform());
  EXPECT_EQ(Application::DeviceLanguage(), host::SystemLanguage::English);
  EXPECT_EQ(Application::EffectiveFrameRate(), 30);
}

// The accepted and refused assignments run in order against one shared state. The refused
// pointerWidth=5 and platform=abc follow accepted rows for the same keys, so reading 4 and 7 after
// the loop also shows that a refused value leaves the earlier one in place.
TEST_F(ApplicationTest, SetOverridesFactsByKey) {
  struct Row {
    const char* assignment;
    bool ok;
  } rows[] = {
      {"platform=7", true},
      {"pointerWidth=4", true},
      {"bundleId=com.example.game", true},
      {"version=2.3.4", true},
      {"deviceLanguage=ChineseSimplified", true},
      {"targetFrameRate=60", true},
      {"runInBackground=true", true},
      {"pointerWidth=5", false},
      {"platform=abc", false},
      {"noSuchFact=1", false},
      {"=1", false},
      {"missingEquals", false},
  };
  host::LogCapture capture(true);
  for (const auto& r : rows)
    EXPECT_EQ(Application::SetFromAssignment(r.assignment), r.ok) << r.assignment;
  EXPECT_EQ(Application::Platform(), 7);
  EXPECT_TRUE(Application::IsDesktopPlatform());
  EXPECT_EQ(Application::PointerWidth(), 4);
  EXPECT_EQ(Application::BundleId(), "com.example.game");
  EXPECT_EQ(Application::Version(), "2.3.4");
  EXPECT_EQ(Application::DeviceLanguage(), host::SystemLanguage::ChineseSimplified);
  EXPECT_EQ(Application::EffectiveFrameRate(), 60);
  EXPECT_TRUE(Application::RunInBackground());
  EXPECT_TRUE(capture.Contains(host::LogType::Warning, "noSuchFact"));
  // A language may be given by number as well as by name; 40 is accepted and reads back as
  // ChineseSimplified.
  EXPECT_TRUE(Application::Set("deviceLanguage", "40"));
  EXPECT_STREQ(host::SystemLanguageName(Application::DeviceLanguage()), "ChineseSimplified");
  // A value keeps everything after the first '=' (paths, URLs).
  EXPECT_TRUE(Application::SetFromAssignment("persistentDataPath=/tmp/a=b"));
  EXPECT_EQ(Application::PersistentDataPath(), "/tmp/a=b");
}

TEST_F(ApplicationTest, CallsAreRecordedAndResetClearsThem) {
  Application::OpenURL("https://example.com/a");
  Application::SetClipboard("copied");
  Application::Quit(3);
  EXPECT_EQ(Application::OpenedURLs(), std::vector<std::string>{"https://example.com/a"});
  EXPECT_EQ(Application::Clipboard(), "copied");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_EQ(Application::QuitExitCode(), 3);
  Application::Set("platform", "8");
  Application::Reset();
  EXPECT_TRUE(Application::OpenedURLs().empty());
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_EQ(Application::Platform(), 11);
}

TEST_F(ApplicationTest, LowMemoryNoticeReachesHandlersInOrder) {
  std::vector<int> calls;
  auto a = Application::AddLowMemoryHandler([&] { calls.push_back(1); });
  // The throwing handler sits between two others, so a result of 1 and 3 shows that its exception
  // is logged and does not stop the handlers after it.
  Application::AddLowMemoryHandler([&] { throw std::runtime_error("handler failed"); });
  Application::AddLowMemoryHandler([&] { calls.push_back(3); });
  host::LogCapture log(true);
  Application::RaiseLowMemory();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "handler failed"));
  EXPECT_TRUE(Application::RemoveLowMemoryHandler(a));
  Application::RaiseLowMemory();
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
  // Reset drops the handlers as well: the notice raised after it adds nothing, and calls keeps its
  // three entries 1, 3, 3.
  Application::Reset();
  Application::RaiseLowMemory();
  EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
