/*
 * Downloads files from a loopback HTTP server through the download component and checks what lands
 * on disk. The fixture turns start, success and failure events into short text lines in one list,
 * which the tests compare. Since agents exist only after the first frame, a test runs one frame,
 * adds its download and then pumps frames until an outcome line arrives. The server also records
 * the Range header of each file request, which shows whether a download was resumed.
 */
#include "core/runtime/DownloadComponent.h"

#include <mutex>

#include "FrameworkFixture.h"
#include "core/runtime/DownloadAgentHelpers.h"
#include "core/runtime/EventComponent.h"
#include "host/web/WebClient.h"
#include "support/LoopbackHttp.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;

class DownloadComponentTest : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    http.Server().Get("/file", [this](const httplib::Request& req, httplib::Response& res) {
      // An absent header gives an empty string, so a request for the whole file is recorded as "".
      std::string range = req.get_header_value("Range");
      {
        std::lock_guard<std::mutex> lock(mutex);
        ranges.push_back(range);
      }
      // The server library serves ranges of a whole reply by itself; a server that ignores
      // them is played by dropping the parsed range.
      if (!honourRanges) const_cast<httplib::Request&>(req).ranges.clear();
      res.set_content(body, "application/octet-stream");
    });
    http.Server().Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such file", "text/plain");
    });
    http.Start();
    Add<BaseComponent>();
    events = Add<EventComponent>();
    download = Add<DownloadComponent>();
    // Builds a handler that writes its kind followed by a length or an error message, for example
    // "start 1000" or "failure HTTP error 404". The casts pick the detail that fits the event's
    // real type.
    auto record = [this](const char* kind) {
      return EventComponent::Handler([this, kind](const QuarnFramework::Sender&,
                                                  const QuarnFramework::Event::QuarnEventArgs& e) {
        std::string line = kind;
        if (auto* s = dynamic_cast<const DownloadSuccessEventArgs*>(&e))
          line += " " + std::to_string(s->CurrentLength);
        if (auto* s = dynamic_cast<const DownloadStartEventArgs*>(&e))
          line += " " + std::to_string(s->CurrentLength);
        if (auto* f = dynamic_cast<const DownloadFailureEventArgs*>(&e))
          line += " " + f->ErrorMessage;
        seen.push_back(line);
      });
    };
    events->Subscribe(DownloadStartEventArgs::EventId(), record("start"));
    events->Subscribe(DownloadSuccessEventArgs::EventId(), record("success"));
    events->Subscribe(DownloadFailureEventArgs::EventId(), record("failure"));
  }

  // Runs up to 2000 frames and stops when the newest line does not begin with "start", which means
  // success or failure. The wait between frames gives the transfer time to progress. False means
  // no outcome came in time.
  bool RunUntilDone() {
    for (int i = 0; i < 2000; ++i) {
      Frames(1);
      if (!seen.empty() && seen.back().rfind("start", 0) != 0) return true;
      host::WebClient::Instance().Wait(5);
    }
    return false;
  }

  kvltest::LoopbackHttp http;
  kvltest::TempDir dir;
  std::shared_ptr<EventComponent> events;
  std::shared_ptr<DownloadComponent> download;
  std::vector<std::string> seen;
  // Guards ranges, which the server handler fills on a server thread while the test body reads it
  // on its own.
  std::mutex mutex;
  std::vector<std::string> ranges;
  std::string body = std::string(1000, 'a') + std::string(500, 'b');
  // The handler reads this without the lock, so a test must change it before it adds a download.
  bool honourRanges = true;
};

TEST_F(DownloadComponentTest, HelpersComeOnTheFirstFrameUnderTheirOwnRoot) {
  // No frame has run yet, so adding a download throws instead of being queued.
  EXPECT_THROW(download->AddDownload((dir / "x").string(), http.Base() + "/file"),
               QuarnFramework::QuarnFrameworkException);
  Frames(1);
  EXPECT_EQ(3, download->TotalAgentCount());
  ASSERT_TRUE(download->InstanceRoot());
  EXPECT_EQ("Download Agent Instances", download->InstanceRoot()->GetName());
  // Children are counted from zero, so child 2 is the third and last of the three agents.
  EXPECT_EQ("Download Agent Helper - 2",
            download->InstanceRoot()->GetTransform()->GetChild(2)->GetGameObject()->GetName());
}

TEST_F(DownloadComponentTest, AnInterruptedDownloadResumesWithARange) {
  Frames(1);
  std::string target = (dir / "pkg/file.bin").string();
  // The partial file is the target path plus ".download". Its 1000 bytes become the start length
  // and the range "bytes=1000-", and the 500 bytes that follow bring the total to 1500.
  dir.Write("pkg/file.bin.download", std::string(1000, 'a'));
  download->AddDownload(target, http.Base() + "/file");
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ((std::vector<std::string>{"start 1000", "success 1500"}), seen);
  EXPECT_EQ(body, dir.Read("pkg/file.bin"));
  std::lock_guard<std::mutex> lock(mutex);
  EXPECT_EQ((std::vector<std::string>{"bytes=1000-"}), ranges);
}

TEST_F(DownloadComponentTest, AServerThatIgnoresRangesStillGivesTheRightFile) {
  honourRanges = false;
  Frames(1);
  std::string target = (dir / "file.bin").string();
  // The letter z occurs nowhere in the served body, so a single leftover byte of the old partial
  // file would make the comparison fail.
  dir.Write("file.bin.download", std::string(700, 'z'));
  download->AddDownload(target, http.Base() + "/file");
  ASSERT_TRUE(RunUntilDone());
  EXPECT_EQ(body, dir.Read("file.bin"));
}

TEST_F(DownloadComponentTest, AnErrorReplyNeverReplacesTheFile) {
  Frames(1);
  std::string target = (dir / "file.bin").string();
  // The target exists beforehand, so the test can tell whether the text of the 404 reply was
  // written over it.
  dir.Write("file.bin", "current");
  download->AddDownload(target, http.Base() + "/missing");
  ASSERT_TRUE(RunUntilDone());
  // Only the last line is compared, so a start line may or may not come before the failure.
  EXPECT_EQ("failure HTTP error 404", seen.back());
  EXPECT_EQ("current", dir.Read("file.bin"));
}

}  // namespace
