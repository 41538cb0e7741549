// Engine log: formatting, stdout and receiver delivery.
#include "host/system/Log.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace host {

namespace {

// Turns each log call into an entry, prints it and hands it to the receivers. The levelled calls
// all end in Write, which prints under the state's mutex, then delivers at once on the main thread
// or queues the entry until DeliverPending runs. The receiver list is never edited in place: a
// changed copy replaces it under the lock, and Deliver walks a snapshot with the lock released, so
// a receiver may log or change the list without deadlock.
struct Entry {
  LogType type;
  std::string text;
  std::string stack;
};

struct ReceiverSlot {
  Log::ReceiverId id;
  Log::Receiver fn;
};

struct LogState {
  std::mutex mutex;
  std::function<double()> clock;
  // Taken when State() first runs, so a setter called before the first message already starts the
  // default clock.
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  bool echo = true;
  bool mainSet = false;
  std::thread::id mainThread;
  // Copy-on-write, so receivers can add or remove receivers while being called.
  std::shared_ptr<const std::vector<ReceiverSlot>> receivers =
      std::make_shared<std::vector<ReceiverSlot>>();
  Log::ReceiverId nextId = 1;
  std::vector<Entry> pending;
};

LogState& State() {
  static LogState* s = new LogState;  // never destroyed: logging may happen during exit
  return *s;
}

thread_local int t_delivering = 0;

// Each newline in the text is followed by four spaces in the output, so "a\nb" becomes "a", a
// newline, then "    b". An empty text appends nothing.
void AppendIndented(std::string& out, std::string_view text) {
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) {
      out.append(text.substr(start));
      return;
    }
    out.append(text.substr(start, nl - start));
    out.append("\n    ");
    start = nl + 1;
  }
}

void Deliver(const std::shared_ptr<const std::vector<ReceiverSlot>>& receivers, const Entry& e) {
  // A receiver that logs would otherwise recurse without end; its own lines go to stdout only.
  if (t_delivering > 0) return;
  ++t_delivering;
  for (const ReceiverSlot& slot : *receivers) {
    try {
      slot.fn(e.text, e.stack, e.type);
    } catch (const std::exception& ex) {
      // Printed directly rather than through Write, so it shows even when echo is off; the time
      // stamp is fixed at 0, as in "[0.000] ERROR log receiver threw: ...". The loop then goes on
      // to the next receiver.
      std::fprintf(
          stdout, "%s\n",
          Log::FormatLine(0, LogType::Error, std::string("log receiver threw: ") + ex.what())
              .c_str());
    } catch (...) {
      std::fprintf(stdout, "%s\n",
                   Log::FormatLine(0, LogType::Error, "log receiver threw").c_str());
    }
  }
  --t_delivering;
}

}  // namespace

const char* LogTypeName(LogType t) {
  switch (t) {
    case LogType::Error:
      return "ERROR";
    case LogType::Assert:
      return "ASSERT";
    case LogType::Warning:
      return "WARNING";
    case LogType::Log:
      return "INFO";
    case LogType::Exception:
      return "EXCEPTION";
  }
  // Reached only by a number outside 0 to 4 cast to LogType.
  return "INFO";
}

std::string Log::FormatLine(double seconds, LogType type, std::string_view text,
                            std::string_view stackTrace) {
  std::string out = fmt::format("[{:.3f}] {} ", seconds, LogTypeName(type));
  AppendIndented(out, text);
  if (!stackTrace.empty()) {
    out.append("\n    ");
    // A trailing newline in the trace would leave an empty continuation line.
    while (!stackTrace.empty() && stackTrace.back() == '\n') stackTrace.remove_suffix(1);
    AppendIndented(out, stackTrace);
  }
  return out;
}

void Log::Info(std::string_view text) {
  Write(LogType::Log, text);
}
void Log::Warning(std::string_view text) {
  Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
  Write(LogType::Error, text);
}
void Log::Assert(std::string_view text) {
  Write(LogType::Assert, text);
}
void Log::Exception(std::string_view text, std::string_view stackTrace) {
  Write(LogType::Exception, text, stackTrace);
}

void Log::Write(LogType type, std::string_view text, std::string_view stackTrace) {
  LogState& s = State();
  Entry e{type, std::string(text), std::string(stackTrace)};
  std::shared_ptr<const std::vector<ReceiverSlot>> receivers;
  bool onMain;
  {
    // Held across the clock call and the print, so lines from different threads cannot mix and the
    // queue keeps the printed order. The clock function must not log: this mutex is not recursive.
    std::lock_guard lock(s.mutex);
    if (!s.mainSet) {
      s.mainSet = true;
      s.mainThread = std::this_thread::get_id();
    }
    onMain = s.mainThread == std::this_thread::get_id();
    if (s.echo) {
      double seconds =
          s.clock
              ? s.clock()
              : std::chrono::duration<double>(std::chrono::steady_clock::now() - s.start).count();
      std::string line = FormatLine(seconds, type, text, stackTrace);
      line.push_back('\n');
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fflush(stdout);
    }
    if (!onMain) {
      // The entry can be moved away because the echo above works from the arguments, and the
      // return skips delivery.
      s.pending.push_back(std::move(e));
      return;
    }
    // A receiver that is removed while this message is being delivered is still in the snapshot
    // and still gets it.
    receivers = s.receivers;
  }
  Deliver(receivers, e);
}

Log::ReceiverId Log::AddReceiver(Receiver r) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // A delivery in progress may be walking the old list, so the new slot goes into a copy.
  auto next = std::make_shared<std::vector<ReceiverSlot>>(*s.receivers);
  ReceiverId id = s.nextId++;
  next->push_back({id, std::move(r)});
  s.receivers = std::move(next);
  return id;
}

bool Log::RemoveReceiver(ReceiverId id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  auto next = std::make_shared<std::vector<ReceiverSlot>>(*s.receivers);
  for (auto it = next->begin(); it != next->end(); ++it) {
    if (it->id == id) {
      next->erase(it);
      s.receivers = std::move(next);
      return true;
    }
  }
  // With an unknown id the copy is dropped and the current list stays in place.
  return false;
}

void Log::RemoveAllReceivers() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.receivers = std::make_shared<std::vector<ReceiverSlot>>();
}

void Log::DeliverPending() {
  LogState& s = State();
  std::vector<Entry> batch;
  std::shared_ptr<const std::vector<ReceiverSlot>> receivers;
  {
    std::lock_guard lock(s.mutex);
    if (s.pending.empty()) return;
    // The swap empties the queue in one step; messages queued during delivery wait for the next
    // call.
    batch.swap(s.pending);
    receivers = s.receivers;
  }
  for (const Entry& e : batch) Deliver(receivers, e);
}

void Log::SetMainThread() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.mainSet = true;
  s.mainThread = std::this_thread::get_id();
}

void Log::SetClock(std::function<double()> secondsSinceStartup) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.clock = std::move(secondsSinceStartup);
}

void Log::SetEchoToStdout(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

}  // namespace host
