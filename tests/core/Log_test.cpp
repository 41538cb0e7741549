/*
 * Checks that a log call formats its arguments, hands the level and text to the installed helper,
 * and throws when no helper is installed. The helper is shared by the whole process, so the test
 * clears it before and after use.
 */
#include "core/Log.h"

#include <gtest/gtest.h>

#include "core/QuarnFrameworkException.h"

namespace log_test_local {
namespace {

using namespace QuarnFramework;

struct Capture : Log::ILogHelper {
  std::vector<std::pair<LogLevel, std::string>> lines;
  void Log(LogLevel level, const std::string& message) override {
    lines.emplace_back(level, message);
  }
};

TEST(Log, WritesThroughTheHelperAndRaisesWithoutOne) {
  Log::SetLogHelper(nullptr);
  try {
    Log::Info("x");
    FAIL();
  } catch (const QuarnFrameworkException& e) {
    EXPECT_STREQ("Log helper is null.", e.what());
  }
  EXPECT_THROW(Log::Debug("x {0}", 1), QuarnFrameworkException);
  auto capture = std::make_shared<Capture>();
  Log::SetLogHelper(capture);
  Log::Info("Shutdown Quarn Framework ({0})...", "Restart");
  // With no arguments the text goes through unformatted, so its braces survive.
  Log::Error("literal {0} stays");
  Log::Warning("{0}+{1}={2}", 1, 2, 3);
  // The two calls made without a helper left nothing behind to be delivered later.
  ASSERT_EQ(3u, capture->lines.size());
  EXPECT_EQ(LogLevel::Info, capture->lines[0].first);
  EXPECT_EQ("Shutdown Quarn Framework (Restart)...", capture->lines[0].second);
  EXPECT_EQ("literal {0} stays", capture->lines[1].second);
  EXPECT_EQ("1+2=3", capture->lines[2].second);
  Log::SetLogHelper(nullptr);
}

}  // namespace
}  // namespace log_test_local
