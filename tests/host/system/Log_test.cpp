/*
 * Covers how a log message becomes text and how it reaches the registered receivers. FormatLine is
 * checked as a plain function of its arguments, while the other tests register receivers beside a
 * LogCapture and look at what arrived. The receivers here capture local variables by reference, so
 * they have to be removed before those locals go out of scope.
 */
#include "host/system/Log.h"

#include <gtest/gtest.h>

#include <thread>

#include "host/system/LogCapture.h"

namespace {

using host::Log;
using host::LogCapture;
using host::LogType;

TEST(Log, LineFormatIsOneDocumentedShape) {
  struct Row {
    LogType type;
    const char* text;
    const char* stack;
    const char* line;
  } rows[] = {
      {LogType::Log, "hello", "", "[1.250] INFO hello"},
      {LogType::Warning, "w", "", "[1.250] WARNING w"},
      {LogType::Error, "e", "", "[1.250] ERROR e"},
      {LogType::Assert, "a", "", "[1.250] ASSERT a"},
      {LogType::Exception, "boom", "at f\nat g\n", "[1.250] EXCEPTION boom\n    at f\n    at g"},
      {LogType::Log, "two\nlines", "", "[1.250] INFO two\n    lines"},
      {LogType::Log, "重新启动游戏", "", "[1.250] INFO 重新启动游戏"},
  };
  // The time is printed with three decimals, so 1.25 becomes 1.250. Lines after the first, whether
  // from the text or the stack, are indented by four spaces, and the newline that ends the stack
  // adds no empty line.
  for (const auto& r : rows) EXPECT_EQ(Log::FormatLine(1.25, r.type, r.text, r.stack), r.line);
}

TEST(Log, ReceiversSeeTextStackAndTypeAndCanBeRemoved) {
  LogCapture capture(true);
  std::vector<std::string> seen;
  auto id = Log::AddReceiver(
      [&](const std::string& text, const std::string&, LogType) { seen.push_back(text); });
  auto id2 = Log::AddReceiver(
      [&](const std::string& text, const std::string&, LogType) { seen.push_back(text); });
  Log::Exception("bad", "trace");
  ASSERT_EQ(capture.Entries().size(), 1u);
  EXPECT_EQ(capture.Entries()[0].type, LogType::Exception);
  EXPECT_EQ(capture.Entries()[0].stackTrace, "trace");
  EXPECT_EQ(seen.size(), 2u);  // two registrations, two calls
  EXPECT_TRUE(Log::RemoveReceiver(id));
  EXPECT_FALSE(Log::RemoveReceiver(id));
  Log::Info("after");
  EXPECT_EQ(seen.size(), 3u);
  Log::RemoveReceiver(id2);
  EXPECT_EQ(capture.Count(LogType::Log, "after"), 1u);
}

TEST(Log, ReceiverThatLogsOrThrowsDoesNotRecurseOrEscape) {
  LogCapture capture(true);
  int calls = 0;
  auto id = Log::AddReceiver([&](const std::string&, const std::string&, LogType) {
    ++calls;
    // This call would enter the receiver again if delivery could nest; the count of 1 after the
    // outer warning shows that it does not.
    Log::Info("from inside a receiver");
    throw std::runtime_error("receiver failure");
  });
  EXPECT_NO_THROW(Log::Warning("outer"));
  EXPECT_EQ(calls, 1);
  Log::RemoveReceiver(id);
}

TEST(Log, MessagesFromOtherThreadsReachReceiversOnTheMainThread) {
  LogCapture capture(true);
  Log::SetMainThread();
  std::thread::id receiverThread;
  auto id = Log::AddReceiver([&](const std::string&, const std::string&, LogType) {
    receiverThread = std::this_thread::get_id();
  });
  std::thread worker([] { Log::Error("from a worker"); });
  // Joining first keeps the next check free of a race: the worker has finished logging, so the
  // message is absent because it waits for DeliverPending and not because it is late.
  worker.join();
  EXPECT_FALSE(capture.Contains("from a worker"));
  Log::DeliverPending();
  EXPECT_TRUE(capture.Contains(LogType::Error, "from a worker"));
  EXPECT_EQ(receiverThread, std::this_thread::get_id());
  Log::RemoveReceiver(id);
}

}  // namespace
