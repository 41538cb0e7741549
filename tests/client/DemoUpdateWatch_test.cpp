// The built client on the demo through the hot update against the dev server: the first run
// takes the patch and starts the newer scripts, the second finds nothing to update.
#include "client/DemoUpdateWatch.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ChildProcess.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

#ifdef KVL_CLIENT_PATH
namespace {

bool Has(const std::string& out, const std::string& line) {
  return out.find(line) != std::string::npos;
}

class DemoHotUpdate : public ::testing::Test {
 protected:
  int RunClient(const std::string& appInfo, std::string& out) {
    return kvltest::ChildProcess::Run(
        {KVL_CLIENT_PATH, "--persistent", (m_persistent.Path() / "p").string(), "--appinfo",
         appInfo, "--seconds", "60"},
        &out);
  }
  kvltest::TempDir m_persistent;
};

TEST_F(DemoHotUpdate, PatchThenAlreadyCurrent) {
  kvltest::DevServer server(KVL_DEMO_SITE);
  std::string first;
  ASSERT_EQ(RunClient(server.Url("/appinfo"), first), 0) << first;
  for (const char* line :
       {"SMUpdate progress PATCHDOWN", "SMUpdate progress PATCHAPPLY", "SMUpdate progress FINISH",
        "SMUpdate progress OVER", "demo Main: running on patched content",
        "demo bridge: call UI.Demo.Ping", "demo: update finished, scripts started",
        "demo: quitting"})
    EXPECT_TRUE(Has(first, line)) << line << "\n" << first;
  EXPECT_FALSE(Has(first, "demo Main: scripts running")) << first;
  EXPECT_FALSE(Has(first, "SMUpdate progress FULLFINGER")) << first;

  size_t served = server.Log().size();
  std::string second;
  ASSERT_EQ(RunClient(server.Url("/appinfo"), second), 0) << second;
  EXPECT_TRUE(Has(second, "demo Main: running on patched content")) << second;
  EXPECT_TRUE(Has(second, "SMUpdate progress FINISH")) << second;
  for (const char* line : {"SMUpdate progress PATCHDOWN", "SMUpdate progress PATCHAPPLY"})
    EXPECT_FALSE(Has(second, line)) << line << "\n" << second;
  auto log = server.Log();
  for (size_t i = served; i < log.size(); ++i)
    EXPECT_EQ(log[i].find("/res"), std::string::npos) << log[i];
}

// An unreachable update server ends the demo run with the failure code, not a hang.
TEST_F(DemoHotUpdate, UnreachableServerEndsWithFailure) {
  std::string out;
  EXPECT_EQ(RunClient("http://127.0.0.1:1/appinfo", out), 3) << out;
  EXPECT_TRUE(Has(out, "demo: the update stopped in VERSION")) << out;
  EXPECT_FALSE(Has(out, "demo Main:")) << out;
}

}  // namespace
#endif
