/*
 * Drives the download manager without a network or real time. ScriptedHelper records each request
 * the manager makes and lets the test raise the update, complete and error events by hand, while
 * Update calls with chosen seconds move tasks and time-outs on. The fixture writes the manager's
 * own events to a text log and keeps files in a temporary directory, so a test can compare
 * requests, events and file contents. Bytes collect in a ".download" file beside the target until
 * the task succeeds. The last test checks the speed counter alone.
 */
#include "core/DownloadManager.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace download_manager_test_local {
namespace {

using namespace QuarnFramework;
using namespace QuarnFramework::Download;

// A helper whose replies the test sends by hand.
class ScriptedHelper : public IDownloadAgentHelper {
 public:
  // The handlers go into lists that the test can raise itself, which is how a reply reaches the
  // manager.
  void AddDownloadAgentHelperUpdate(
      const EventHandler<DownloadAgentHelperUpdateEventArgs>& h) override {
    update.Add(h);
  }
  void RemoveDownloadAgentHelperUpdate(
      const EventHandler<DownloadAgentHelperUpdateEventArgs>& h) override {
    update.Remove(h);
  }
  void AddDownloadAgentHelperComplete(
      const EventHandler<DownloadAgentHelperCompleteEventArgs>& h) override {
    complete.Add(h);
  }
  void RemoveDownloadAgentHelperComplete(
      const EventHandler<DownloadAgentHelperCompleteEventArgs>& h) override {
    complete.Remove(h);
  }
  void AddDownloadAgentHelperError(
      const EventHandler<DownloadAgentHelperErrorEventArgs>& h) override {
    error.Add(h);
  }
  void RemoveDownloadAgentHelperError(
      const EventHandler<DownloadAgentHelperErrorEventArgs>& h) override {
    error.Remove(h);
  }
  // Each overload records a different text, such as "u", "u from 1000" or "u 5-9", so a test can
  // tell a whole request from a ranged one.
  void Download(const std::string& uri, const std::any&) override { requests.push_back(uri); }
  void Download(const std::string& uri, int from, const std::any&) override {
    requests.push_back(uri + " from " + std::to_string(from));
  }
  void Download(const std::string& uri, int from, int to, const std::any&) override {
    requests.push_back(uri + " " + std::to_string(from) + "-" + std::to_string(to));
  }
  void Reset() override { ++resets; }

  // The length is passed apart from the bytes, so the two can disagree. The default code, 206, is
  // the HTTP status for partial content; a reply with the whole file passes 200.
  void Send(const std::string& bytes, int length, long code = 206) {
    update(nullptr, {length, std::vector<uint8_t>(bytes.begin(), bytes.end()), code});
  }
  // The length counts all bytes of the request, not just the last piece: after "abc", Finish("de",
  // 5) ends a file of five bytes.
  void Finish(const std::string& bytes, int length, long code = 200) {
    complete(nullptr, {length, std::vector<uint8_t>(bytes.begin(), bytes.end()), code});
  }

  EventHandlerList<DownloadAgentHelperUpdateEventArgs> update;
  EventHandlerList<DownloadAgentHelperCompleteEventArgs> complete;
  EventHandlerList<DownloadAgentHelperErrorEventArgs> error;
  std::vector<std::string> requests;
  int resets = 0;
};

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const QuarnFrameworkException& e) {
    return e.what();
  }
  return "(no error)";
}

class DownloadManagerTest : public ::testing::Test {
 protected:
  // Each event becomes one line of text, so a single comparison checks order, lengths and
  // messages. Lengths count from the start of the file, including a resumed part.
  void SetUp() override {
    manager.AddDownloadStart(
        EventHandler<DownloadStartEventArgs>([&](const Sender&, const DownloadStartEventArgs& e) {
          log.push_back("start " + e.DownloadUri + " " + std::to_string(e.CurrentLength));
        }));
    manager.AddDownloadUpdate(
        EventHandler<DownloadUpdateEventArgs>([&](const Sender&, const DownloadUpdateEventArgs& e) {
          log.push_back("update " + std::to_string(e.CurrentLength));
        }));
    manager.AddDownloadSuccess(EventHandler<DownloadSuccessEventArgs>(
        [&](const Sender&, const DownloadSuccessEventArgs& e) {
          log.push_back("success " + std::to_string(e.CurrentLength));
        }));
    manager.AddDownloadFailure(EventHandler<DownloadFailureEventArgs>(
        [&](const Sender&, const DownloadFailureEventArgs& e) {
          log.push_back("failure " + e.ErrorMessage);
        }));
  }
  void AddHelper() { manager.AddDownloadAgentHelper(helper); }
  std::string Target() const { return (dir / "sub/file.bin").string(); }

  kvltest::TempDir dir;
  DownloadManager manager;
  std::shared_ptr<ScriptedHelper> helper = std::make_shared<ScriptedHelper>();
  std::vector<std::string> log;
};

TEST_F(DownloadManagerTest, AddingNeedsAnAgentAPathAndAnAddress) {
  // The path and address are good here, so the missing agent is the only cause of the error.
  EXPECT_EQ("You must add download agent first.",
            ErrorOf([&] { manager.AddDownload(Target(), "u"); }));
  AddHelper();
  EXPECT_EQ("Download path is invalid.", ErrorOf([&] { manager.AddDownload("", "u"); }));
  EXPECT_EQ("Download uri is invalid.", ErrorOf([&] { manager.AddDownload(Target(), ""); }));
}

TEST_F(DownloadManagerTest, HigherPrioritiesStartFirstAndEqualOnesInArrivalOrder) {
  // A single agent makes the tasks run one at a time, so the order of requests is the order of
  // starts.
  AddHelper();
  manager.AddDownload(Target(), "p0", 0);
  manager.AddDownload(Target() + "a", "p5a", 5);
  manager.AddDownload(Target() + "b", "p5b", 5);
  std::vector<std::string> order;
  // The first Update hands out a task, Finish ends it with an empty body, and the second Update
  // lets the agent become free again. "p0" arrived first but has the lowest priority, so it must
  // come last.
  for (int i = 0; i < 3; ++i) {
    manager.Update(0.1f, 0.1f);
    order.push_back(helper->requests.back());
    helper->Finish("", 0);
    manager.Update(0.1f, 0.1f);
  }
  EXPECT_EQ((std::vector<std::string>{"p5a", "p5b", "p0"}), order);
}

TEST_F(DownloadManagerTest, CompletionMovesThePartialIntoPlace) {
  AddHelper();
  dir.Write("sub/file.bin", "old");
  // Three bytes reach the flush size, so "abc" must be on disk right after Send while the target
  // still holds the old content.
  manager.SetFlushSize(3);
  manager.AddDownload(Target(), "u");
  manager.Update(0.1f, 0.1f);
  helper->Send("abc", 3, 200);
  EXPECT_EQ("old", dir.Read("sub/file.bin"));
  EXPECT_EQ("abc", dir.Read("sub/file.bin.download"));
  helper->Finish("de", 5);
  EXPECT_EQ("abcde", dir.Read("sub/file.bin"));
  EXPECT_FALSE(std::filesystem::exists(dir / "sub/file.bin.download"));
  // The last two bytes cause no update entry of their own; they are counted in the success length,
  // 5.
  EXPECT_EQ((std::vector<std::string>{"start u 0", "update 3", "success 5"}), log);
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ(1, manager.FreeAgentCount());
}

TEST_F(DownloadManagerTest, APartialFileResumesFromItsLength) {
  AddHelper();
  // The 1000 bytes already on disk set the start of the range, and two new bytes bring the
  // reported length to 1002.
  dir.Write("sub/file.bin.download", std::string(1000, 'x'));
  manager.AddDownload(Target(), "u");
  manager.Update(0.1f, 0.1f);
  EXPECT_EQ("u from 1000", helper->requests.back());
  helper->Send("yy", 2);
  helper->Finish("", 2, 206);
  EXPECT_EQ(std::string(1000, 'x') + "yy", dir.Read("sub/file.bin"));
  EXPECT_EQ((std::vector<std::string>{"start u 1000", "update 1002", "success 1002"}), log);
}

TEST_F(DownloadManagerTest, AWholeReplyToARangeReplacesThePartial) {
  AddHelper();
  dir.Write("sub/file.bin.download", "stale");
  manager.AddDownload(Target(), "u");
  manager.Update(0.1f, 0.1f);
  // Status 200 means the server ignored the range and sent the whole file. Appending the body
  // would give "stalefresh".
  helper->Finish("fresh", 5, 200);
  EXPECT_EQ("fresh", dir.Read("sub/file.bin"));
}

TEST_F(DownloadManagerTest, AnOutdatedRangeFetchesTheWholeFileOnce) {
  AddHelper();
  dir.Write("sub/file.bin.download", "toolongpartial");
  manager.AddDownload(Target(), "u");
  manager.Update(0.1f, 0.1f);
  // HTTP 416 says the range cannot be served. The manager must ask again for the whole file at
  // once, without a failure event or another Update, so the latest request is a plain "u".
  helper->error(nullptr, {"HTTP error 416", 416});
  EXPECT_EQ("u", helper->requests.back());
  helper->Finish("ok", 2, 200);
  EXPECT_EQ("ok", dir.Read("sub/file.bin"));
}

TEST_F(DownloadManagerTest, NoDataForTheTimeOutFailsWithTimeout) {
  AddHelper();
  manager.AddDownload(Target(), "u");
  // 31 seconds pass in steps of one second with no Send, so the time-out must have expired by the
  // end.
  for (int i = 0; i < 31; ++i) manager.Update(1.0f, 1.0f);
  EXPECT_EQ("failure Timeout", log.back());
}

TEST_F(DownloadManagerTest, AnErrorKeepsThePartialButNotAnErrorBody) {
  AddHelper();
  dir.Write("sub/file.bin", "keep");
  manager.AddDownload(Target(), "u");
  manager.Update(0.1f, 0.1f);
  helper->Send("half", 4, 200);
  // A broken connection says nothing against the bytes received so far, so they stay on disk for a
  // later resume.
  helper->error(nullptr, {"connection reset", 0});
  EXPECT_EQ("half", dir.Read("sub/file.bin.download"));
  // Gives the agent a chance to become free before the same file is queued again.
  manager.Update(0.1f, 0.1f);
  manager.AddDownload(Target(), "u");
  manager.Update(0.1f, 0.1f);
  // The code is 0 because the status is not known when these 22 bytes arrive. The 404 that follows
  // shows they are an error page, so they must not be added to "half".
  helper->Send("<html>not found</html>", 22, 0);
  helper->error(nullptr, {"HTTP error 404", 404});
  EXPECT_EQ("keep", dir.Read("sub/file.bin"));
  EXPECT_EQ("half", dir.Read("sub/file.bin.download"));
  EXPECT_EQ("failure HTTP error 404", log.back());
}

TEST_F(DownloadManagerTest, ALengthMismatchFailsTheTaskInsteadOfStallingTheModule) {
  AddHelper();
  manager.AddDownload(Target(), "u");
  manager.Update(0.1f, 0.1f);
  // Three bytes arrive but ten are claimed. The task must fail and leave neither target nor
  // partial, since resuming from a bad partial would repeat the damage.
  helper->Finish("abc", 10);
  EXPECT_EQ("failure Internal download error.", log.back());
  EXPECT_FALSE(std::filesystem::exists(dir / "sub/file.bin"));
  EXPECT_FALSE(std::filesystem::exists(dir / "sub/file.bin.download"));
  manager.Update(0.1f, 0.1f);
  // The agent must be free again, or later tasks would wait for ever.
  EXPECT_EQ(1, manager.FreeAgentCount());
}

TEST(DownloadCounter, SpeedIsBytesOfTheWindowOverItsAge) {
  // Speed is refreshed once a second over a window of up to 30 seconds.
  DownloadCounter counter(1.0f, 30.0f);
  counter.RecordDownloadedLength(0);
  // This second without bytes must not count towards the age: the next step expects 1000 / 0.5 =
  // 2000, not 1000 / 1.5.
  counter.Update(1, 1);
  EXPECT_EQ(0, counter.CurrentSpeed());
  counter.RecordDownloadedLength(1000);
  counter.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(2000, counter.CurrentSpeed());
  counter.RecordDownloadedLength(1000);
  // Now 2000 bytes over one second, which again gives 2000.
  counter.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(2000, counter.CurrentSpeed());
  counter.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(2000, counter.CurrentSpeed());  // held until the next update interval
  // A full second after the last refresh, the same 2000 bytes are spread over two seconds, which
  // gives 1000.
  counter.Update(0.5f, 0.5f);
  EXPECT_FLOAT_EQ(1000, counter.CurrentSpeed());
  // 31 seconds exceed the record interval, so all bytes have left the window.
  for (int i = 0; i < 31; ++i) counter.Update(1, 1);
  EXPECT_EQ(0, counter.CurrentSpeed());
  EXPECT_EQ("Update interval is invalid.", ErrorOf([] { DownloadCounter(0, 1); }));
  EXPECT_EQ("Record interval is invalid.", ErrorOf([] { DownloadCounter(1, -1); }));
}

}  // namespace
}  // namespace download_manager_test_local
