/*
 * Runs the real server binary against scratch folders and checks its replies over HTTP. Each
 * fixture fills a folder, starts the server on it and takes the port from its base address. The
 * first group covers the update layout, the game peer's address and fault modes; the second covers
 * links that leave the root, NUL bytes in paths, a large file and the log's limit.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>

#include "support/DevServer.h"
#include "support/TempDir.h"
#include "update/Sha1.h"

namespace {

class DevServerLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server fills in the ${...} marks when it serves the file as /appinfo; FINGER becomes the
    // SHA-1 of res/latest/_fingerprint.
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
    // -1 stands for no reply at all, which no HTTP status can be.
    if (status) *status = r ? r->status : -1;
    return r ? r->body : std::string();
  }
  // Declared before the server so that it is destroyed after it: the child has stopped by the time
  // its folder is removed.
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
  // ResURL ends in a slash, so joining it with a path that starts with one gives a double slash,
  // which must still find the file.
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
  // Eight requests have been made, but the bound is lower and the search ignores position.
  ASSERT_GE(log.size(), 6u);
  // Each worker logs once its reply is out, so the lines come in the order requests finished.
  EXPECT_NE(std::find(log.begin(), log.end(), "GET /appinfo 200"), log.end());
}

TEST_F(DevServerLayout, TellsTheGamePeerInTheVersionFileAndItsOwnRoute) {
  // Rewritten while the server runs, so this passes only if the file is read again after start-up.
  dir.Write("version.xml",
            "<SmartRoute><Server>${GAMEHOST}</Server><LobbyPort>${GAMEPORT}</LobbyPort>");
  EXPECT_EQ(Get("/appinfo"), "<SmartRoute><Server>127.0.0.1</Server><LobbyPort>" +
                                 std::to_string(server->GamePort()) + "</LobbyPort>");
  EXPECT_EQ(Get("/_game"), server->GameAddress());
  EXPECT_EQ(server->GameAddress(), "127.0.0.1:" + std::to_string(server->GamePort()));
  EXPECT_NE(server->GamePort(), port);
}

TEST_F(DevServerLayout, FaultModesApplyPerRouteAndCount) {
  // The route is a prefix, so it covers main. A count of 2 fails two requests and the third gets
  // the file.
  server->Fault("/res/latest/", "500", 2);
  int status = 0;
  Get("/res/latest/main", &status);
  EXPECT_EQ(status, 500);
  Get("/res/latest/main", &status);
  EXPECT_EQ(status, 500);
  EXPECT_EQ(Get("/res/latest/main", &status), "bundle");
  server->Fault("/res/latest/main", "wrong");
  std::string wrong = Get("/res/latest/main");
  // As long as "bundle" but with other bytes, so a length check alone would not notice it.
  EXPECT_EQ(wrong.size(), 6u);
  EXPECT_NE(wrong, "bundle");
  server->Fault("/res/latest/main", "truncate");
  // A direct client is used because its result is false when no complete response arrives, which
  // Get would turn into an empty string.
  httplib::Client c("127.0.0.1", port);
  EXPECT_FALSE(c.Get("/res/latest/main"));  // closed before the announced length
  server->Fault("/res/latest/main", "reset");
  EXPECT_FALSE(c.Get("/res/latest/main"));
  server->Reset();
  EXPECT_EQ(Get("/res/latest/main"), "bundle");
}

}  // namespace

namespace {

class DevServerHostile : public ::testing::Test {
 protected:
  void SetUp() override {
    outside.Write("secret.txt", "outside the root");
    dir.Write("version.xml", "<Info/>");
    dir.Write("res/hello.txt", "hello");
    // Two ways out of the root, a link to a file and a link to a folder, and below them one link
    // that stays inside.
    std::filesystem::create_symlink(outside.Path() / "secret.txt", dir.Path() / "res/leak.txt");
    std::filesystem::create_directory_symlink(outside.Path(), dir.Path() / "res/outdir");
    dir.Write("res/inner/real.txt", "inside");
    std::filesystem::create_symlink(dir.Path() / "res/inner/real.txt", dir.Path() / "res/ok.txt");
    server = std::make_unique<kvltest::DevServer>(dir.Path());
    port = std::stoi(server->Base().substr(server->Base().rfind(':') + 1));
  }
  int Status(const std::string& path, std::string* body = nullptr) {
    httplib::Client c("127.0.0.1", port);
    auto r = c.Get(path.c_str());
    if (body && r) *body = r->body;
    return r ? r->status : -1;
  }
  kvltest::TempDir outside, dir;
  std::unique_ptr<kvltest::DevServer> server;
  int port = 0;
};

TEST_F(DevServerHostile, LinksOutOfTheRootAndNulBytesAreNotServed) {
  // %00 decodes to a NUL byte, at which a C string would end, leaving the name of the existing
  // hello.txt; the expected answer is 404.
  struct Case {
    const char* path;
    int status;
  } cases[] = {
      {"/res/leak.txt", 404},         {"/res/outdir/secret.txt", 404},
      {"/res/hello.txt%00.png", 404}, {"/res/hello.txt", 200},
      {"/res/ok.txt", 200},  // a link that stays inside the root is fine
  };
  for (const auto& c : cases) {
    std::string body;
    EXPECT_EQ(Status(c.path, &body), c.status) << c.path;
    // Checked apart from the status, so outside content in an error page would fail too.
    EXPECT_EQ(body.find("outside the root"), std::string::npos) << c.path;
  }
}

TEST_F(DevServerHostile, ALargeFileArrivesWholeAndTheRequestLogKeepsOnlyTheNewest) {
  std::string big(3u << 20, '\0');
  // i * 7 alone repeats every 256 bytes, which would make all 64 KiB blocks equal. Adding the
  // block number sets them apart, so a swapped or repeated block shows: offset 0 holds 0 and
  // offset 65536 holds 1.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 65536);
  dir.Write("res/big.bin", big);
  std::string body;
  ASSERT_EQ(Status("/res/big.bin", &body), 200);
  EXPECT_EQ(body.size(), big.size());
  // A plain bool keeps a mismatch from printing megabytes of binary data.
  EXPECT_TRUE(body == big);
  // With the large file that makes 10051 requests, more than the 10000 lines the log holds, so the
  // oldest must have gone and the last one must be at the end.
  for (int i = 0; i < 10050; ++i) {
    httplib::Client c("127.0.0.1", port);
    c.Get(("/nope/" + std::to_string(i)).c_str());
  }
  auto log = server->Log();
  EXPECT_EQ(log.size(), 10000u);
  EXPECT_EQ(log.back(), "GET /nope/10049 404");
}

}  // namespace
