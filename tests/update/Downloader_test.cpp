/*
 * Runs Downloader against a local server that can be told to stall, reset, truncate or falsify its
 * answers. A test starts a request, and Pump then alternates update with a short network wait
 * until the callback has run. The callback gets a status, a body and a digest, while the server
 * log shows how many requests were really sent. Together these pin down which failures are retried
 * and when a target file may be replaced.
 */
#include "update/Downloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "host/web/WebClient.h"
#include "host/web/WebLog.h"
#include "support/DevServer.h"
#include "support/TempDir.h"

namespace downloader_test_local {
namespace {

// The web client's clock runs 20 times faster than real time, so the 5-second stall
// time-out passes in a quarter of a real second.
int64_t FastClock() {
  using namespace std::chrono;
  // Fixed at the first call and shared by all tests, so the clock goes on rising from one test to
  // the next.
  static const auto start = steady_clock::now();
  return duration_cast<milliseconds>(steady_clock::now() - start).count() * 20;
}

class DownloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::WebClient::Instance().SetNoProxy("*");
    host::WebClient::Instance().SetClock(&FastClock);
    // The sink and the clock are process-wide and the sink captures this fixture, so TearDown has
    // to take both back.
    host::weblog::SetSink(
        [this](host::weblog::Level, const std::string& l) { m_log.push_back(l); });
    m_content.Write("res/latest/a.bin", m_body);
    m_content.Write("tiny.txt", "0123456789");
    m_server = std::make_unique<kvltest::DevServer>(m_content.Path());
  }
  void TearDown() override {
    host::WebClient::Instance().SetClock({});
    host::weblog::SetSink({});
  }

  // What the callback delivered. The digest keeps its "(none)" mark when the callback got a null
  // pointer, which tells that apart from an empty digest.
  struct Outcome {
    int calls = 0;
    int64_t status = 0;
    bool body = false;
    std::string bytes;
    std::string digest = "(none)";
  };
  // Starts a download and steps it like a frame loop until its callback ran.
  Outcome Fetch(const std::string& path, const std::string* target, bool hash,
                const std::string& expect = {}) {
    Outcome o;
    m_dl.start(
        m_server->Url(path), target, hash,
        [&](int64_t status, const std::vector<uint8_t>* body, const std::string* digest) {
          ++o.calls;
          o.status = status;
          o.body = body != nullptr;
          if (body) o.bytes.assign(body->begin(), body->end());
          if (digest) o.digest = *digest;
        },
        expect);
    // The callback writes into the local o by reference, so Fetch has to keep pumping until it has
    // run.
    Pump([&] { return o.calls > 0; });
    return o;
  }
  void Pump(const std::function<bool()>& done) {
    // Ten real seconds are 200 on the fast clock, ample for three stalled tries of 5 seconds each.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      m_dl.update();
      host::WebClient::Instance().Wait(5);
    }
  }
  // Requests the server logged for path; the log line lands just after the response, so
  // wait a moment for the count a test expects.
  size_t Requests(const std::string& path, size_t expect) {
    size_t n = 0;
    for (int i = 0; i < 100; ++i) {
      n = 0;
      // The spaces around the path make the match exact, so a longer path that merely begins with
      // it is not counted.
      for (const auto& l : m_server->Log())
        if (l.find(" " + path + " ") != std::string::npos) ++n;
      if (n >= expect) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return n;
  }

  // Large enough to arrive in several pieces, with an ending that differs from the rest so that a
  // cut body is noticed.
  std::string m_body = std::string(300000, 'q') + "end";
  kvltest::TempDir m_content, m_out;
  std::unique_ptr<kvltest::DevServer> m_server;
  Downloader m_dl;
  std::vector<std::string> m_log;
};

// On success the digest covers the whole body, no retry is counted and the downloader is free
// again.
TEST_F(DownloaderTest, BodyAndDigestOnSuccess) {
  auto o = Fetch("/res/latest/a.bin", nullptr, true);
  EXPECT_EQ(o.status, 200);
  EXPECT_EQ(o.bytes, m_body);
  EXPECT_EQ(o.digest, vdb::Sha1::Of(m_body));
  EXPECT_EQ(m_dl.retry, 0);
  EXPECT_FALSE(m_dl.busy());
  // Doubled slashes from address joins reach the same file.
  EXPECT_EQ(Fetch("/res//latest/a.bin", nullptr, false).status, 200);
}

// With a target the body pointer is still set on success, but the vector is empty because the
// bytes went to disk. The .part file is gone at the end.
TEST_F(DownloaderTest, StreamsToAFileCreatingItsFolders) {
  std::string target = (m_out / "deep/er/a.bin").string();
  auto o = Fetch("/res/latest/a.bin", &target, true);
  EXPECT_EQ(o.status, 200);
  EXPECT_TRUE(o.body);
  EXPECT_TRUE(o.bytes.empty());  // streamed, not held
  EXPECT_EQ(o.digest, vdb::Sha1::Of(m_body));
  EXPECT_EQ(m_out.Read("deep/er/a.bin"), m_body);
  EXPECT_FALSE(std::filesystem::exists(target + ".part"));
}

// An HTTP error is an answer, so asking again is pointless: one request is sent. The callback
// reports 404 for the 500 as well, so callers cannot tell the two apart.
TEST_F(DownloaderTest, HttpErrorsEndAtOnceWithoutRetry) {
  for (const char* mode : {"404", "500"}) {
    m_server->Reset();
    m_server->Fault("/tiny.txt", mode);
    auto o = Fetch("/tiny.txt", nullptr, true);
    EXPECT_EQ(o.status, 404) << mode;
    EXPECT_FALSE(o.body);
    EXPECT_EQ(o.digest, "(none)");
    EXPECT_EQ(Requests("/tiny.txt", 1), 1u) << mode;
  }
}

// There are three tries in total. A count of 1 costs one extra request, 2 needs all three, and 3
// uses them up and ends in 408. The callback runs once whatever the number of tries. The bodies
// must match too, so bytes from a failed try may not remain in the result.
TEST_F(DownloaderTest, NetworkFailuresGetTwoMoreTries) {
  struct Row {
    const char* mode;
    int count;
    int64_t status;
    size_t requests;
  } rows[] = {
      {"stall", 3, 408, 3}, {"stall", 1, 200, 2},    {"reset", 3, 408, 3},
      {"reset", 2, 200, 3}, {"truncate", 1, 200, 2}, {"truncate", -1, 408, 3},
  };
  for (const auto& r : rows) {
    m_server->Reset();
    m_server->Fault("/res/latest/a.bin", r.mode, r.count);
    auto o = Fetch("/res/latest/a.bin", nullptr, true);
    EXPECT_EQ(o.status, r.status) << r.mode << " x" << r.count;
    EXPECT_EQ(Requests("/res/latest/a.bin", r.requests), r.requests) << r.mode << " x" << r.count;
    if (r.status == 200) {
      EXPECT_EQ(o.bytes, m_body) << r.mode;
    }
    EXPECT_EQ(o.calls, 1);
  }
}

// Ten bytes take about 8 seconds on the fast clock, longer than the 5-second limit. The download
// succeeds because the limit counts from the last byte, not from the start.
TEST_F(DownloaderTest, TrickleKeepsTheStallClockFromRunningOut) {
  // One byte per 40 ms is under a second of the fast clock: never a stall.
  m_server->Fault("/tiny.txt", "trickle", -1, 40);
  auto o = Fetch("/tiny.txt", nullptr, false);
  EXPECT_EQ(o.status, 200);
  EXPECT_EQ(o.bytes, "0123456789");
  EXPECT_EQ(Requests("/tiny.txt", 1), 1u);
}

// A digest that differs from the expected one keeps the new bytes away from the target, yet the
// status is still 200. A caller must compare digests to notice it.
TEST_F(DownloaderTest, WrongBytesNeverReplaceTheTarget) {
  m_out.Write("a.bin", "previous");
  std::string target = (m_out / "a.bin").string();
  m_server->Fault("/res/latest/a.bin", "wrong");
  auto o = Fetch("/res/latest/a.bin", &target, true, vdb::Sha1::Of(m_body));
  EXPECT_EQ(o.status, 200);
  EXPECT_NE(o.digest, vdb::Sha1::Of(m_body));
  EXPECT_EQ(m_out.Read("a.bin"), "previous");
  EXPECT_FALSE(std::filesystem::exists(target + ".part"));
  m_server->Reset();
  o = Fetch("/res/latest/a.bin", &target, true, vdb::Sha1::Of(m_body));
  EXPECT_EQ(o.digest, vdb::Sha1::Of(m_body));
  EXPECT_EQ(m_out.Read("a.bin"), m_body);
}

// A local write failure uses the status of a network failure but is not retried. The further
// updates show that the callback is not run a second time.
TEST_F(DownloaderTest, AFileThatCannotBeWrittenEndsOnceWith408) {
  m_out.Write("blocker", "a file where a folder should be");
  std::string target = (m_out / "blocker/a.bin").string();
  auto o = Fetch("/res/latest/a.bin", &target, true);
  EXPECT_EQ(o.status, 408);
  EXPECT_EQ(o.calls, 1);
  EXPECT_EQ(Requests("/res/latest/a.bin", 1), 1u);
  for (int i = 0; i < 10; ++i) m_dl.update();
  EXPECT_EQ(o.calls, 1);
}

// The first callback starts a new request on the same object while it is still being called, so
// the downloader must have finished with the old request by then. An exception from a callback is
// caught and logged, and busy still becomes false.
TEST_F(DownloaderTest, CallbackMayStartTheNextRequestAndItsErrorsAreLogged) {
  int second = 0;
  m_dl.start(m_server->Url("/tiny.txt"), nullptr, false,
             [&](int64_t, const std::vector<uint8_t>*, const std::string*) {
               m_dl.start(m_server->Url("/tiny.txt"), nullptr, false,
                          [&](int64_t status, const std::vector<uint8_t>*, const std::string*) {
                            second = int(status);
                            throw std::runtime_error("callback broke");
                          });
             });
  Pump([&] { return second != 0; });
  EXPECT_EQ(second, 200);
  EXPECT_NE(std::find(m_log.begin(), m_log.end(), "callback broke"), m_log.end());
  EXPECT_FALSE(m_dl.busy());
}

// The replaced request ends without its callback, so code waiting for that callback would wait
// forever. The last check shows digests as lower-case hex with two digits per byte.
TEST_F(DownloaderTest, StartingAgainAbortsTheRunningRequest) {
  m_server->Fault("/res/latest/a.bin", "stall");
  int first = 0, second = 0;
  m_dl.start(m_server->Url("/res/latest/a.bin"), nullptr, false,
             [&](int64_t, const std::vector<uint8_t>*, const std::string*) { ++first; });
  m_dl.update();
  m_dl.start(m_server->Url("/tiny.txt"), nullptr, false,
             [&](int64_t s, const std::vector<uint8_t>*, const std::string*) { second = int(s); });
  Pump([&] { return second != 0; });
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 200);
  EXPECT_EQ(Downloader::format_binary(reinterpret_cast<const uint8_t*>("\x01\xab"), 2), "01ab");
}

}  // namespace
}  // namespace downloader_test_local
