#include <gtest/gtest.h>
#include <httplib.h>

#include "support/DevServer.h"
#include "support/TempDir.h"
#include "update/Sha1.h"

namespace {

class DevServerLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Write(
        "version.xml",
        "<Info><platform "
        "name='AND'><ResURL>${BASE}/res/</ResURL><Finger>${FINGER}</Finger></platform></Info>");
    dir.Write("notice.json", R"({"ret":1})");
    dir.Write("res/latest/_fingerprint", "d1 main\n");
    dir.Write("res/latest/main", "bundle");
    dir.Write("res/" + version + "/patch.json", "{}");
    server = std::make_unique<kvltest::DevServer>(dir.Path());
    port = std::stoi(server->Base().substr(server->Base().rfind(':') + 1));
  }
  std::string Get(const std::string& path, int* status = nullptr) {
    httplib::Client c("127.0.0.1", port);
    auto r = c.Get(path.c_str());
    if (status) *status = r ? r->status : -1;
    return r ? r->body : std::string();
  }
  kvltest::TempDir dir;
  std::string version = std::string(40, 'a');
  std::unique_ptr<kvltest::DevServer> server;
  int port = 0;
};

TEST_F(DevServerLayout, ServesTheUpdateLayoutAsTheClientJoinsIt) {
  EXPECT_EQ(Get("/appinfo"), "<Info><platform name='AND'><ResURL>" + server->Base() +
                                 "/res/</ResURL><Finger>" + vdb::Sha1::Of("d1 main\n") +
                                 "</Finger></platform></Info>");
  EXPECT_EQ(Get("/notice"), R"({"ret":1})");
  EXPECT_EQ(Get("/res//latest/main"), "bundle");
  EXPECT_EQ(Get("/res/latest/_fingerprint"), "d1 main\n");
  EXPECT_EQ(Get("/res/" + version + "/patch.json"), "{}");
  int status = 0;
  // Paths are served as they stand, as any static server would: nothing is split apart.
  Get("/res" + version + "/patch.json", &status);
  EXPECT_EQ(status, 404);
  Get("/res/../version.xml", &status);
  EXPECT_EQ(status, 404);
  Get("/res/latest/none", &status);
  EXPECT_EQ(status, 404);
  auto log = server->Log();
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log[0], "GET /appinfo 200");
}

TEST_F(DevServerLayout, FaultModesApplyPerRouteAndCount) {
  server->Fault("/res/latest/", "500", 2);
  int status = 0;
  Get("/res/latest/main", &status);
  EXPECT_EQ(status, 500);
  Get("/res/latest/main", &status);
  EXPECT_EQ(status, 500);
  EXPECT_EQ(Get("/res/latest/main", &status), "bundle");
  server->Fault("/res/latest/main", "wrong");
  std::string wrong = Get("/res/latest/main");
  EXPECT_EQ(wrong.size(), 6u);
  EXPECT_NE(wrong, "bundle");
  server->Fault("/res/latest/main", "truncate");
  httplib::Client c("127.0.0.1", port);
  EXPECT_FALSE(c.Get("/res/latest/main"));  // closed before the announced length
  server->Fault("/res/latest/main", "reset");
  EXPECT_FALSE(c.Get("/res/latest/main"));
  server->Reset();
  EXPECT_EQ(Get("/res/latest/main"), "bundle");
}

}  // namespace
