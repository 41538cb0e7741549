// Fuzz target: the battle driver and the report replay fed an arbitrary event stream.
// Input: records of `u8 type, u8 length, bytes`; the first byte picks the viewer's side and live or
// replay.
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <vector>

#include "battle/InterCmdCtrl.h"
#include "host/battlelib/NativeModule.h"

namespace {

// Turns the input into a queue of typed events and lets InterCmdCtrl consume them as if the battle
// library had produced them. The entry point fills g_events, and Step, installed as csbstep, hands
// out one event per call. Start and Rewind ignore their arguments and return handle 1, while the
// csz functions stay the real ones. The queues and InterCmdCtrl's static members outlive a run, so
// they are reset around each one.
std::deque<std::pair<int32_t, std::vector<uint8_t>>> g_events;
// Payloads already handed out. revent carries a bare pointer into them, so they are kept until the
// next run starts.
std::deque<std::vector<uint8_t>> g_kept;

intptr_t Start(const uint8_t*, int32_t, log_cb_t) {
  return 1;
}
intptr_t Rewind(const uint8_t*, int32_t) {
  return 1;
}
void Stop(intptr_t) {}
// Returns 0 with an event filled in, or 1 once the queue is empty. The type is read before
// pop_front, which would otherwise bring the next event to the front.
int32_t Step(intptr_t, revent* ev) {
  if (g_events.empty()) return 1;
  g_kept.push_back(std::move(g_events.front().second));
  ev->type = g_events.front().first;
  g_events.pop_front();
  ev->ptr = g_kept.back().data();
  ev->size = static_cast<int32_t>(g_kept.back().size());
  return 0;
}
int32_t Fill(intptr_t, revent* ev) {
  ev->ptr = nullptr;
  ev->size = 0;
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 65536) return 0;
  static bool installed = [] {
    host::battlelib::NativeModule::Replace("battle",
                                           {{"csbstart", reinterpret_cast<void*>(&Start)},
                                            {"csbrewind", reinterpret_cast<void*>(&Rewind)},
                                            {"csbstop", reinterpret_cast<void*>(&Stop)},
                                            {"csbstep", reinterpret_cast<void*>(&Step)},
                                            {"csbreport", reinterpret_cast<void*>(&Fill)},
                                            {"csboperation", reinterpret_cast<void*>(&Fill)},
                                            {"cszparse", reinterpret_cast<void*>(&cszparse)},
                                            {"cszquery", reinterpret_cast<void*>(&cszquery)},
                                            {"csztag", reinterpret_cast<void*>(&csztag)},
                                            {"cszencode", reinterpret_cast<void*>(&cszencode)},
                                            {"cszdecode", reinterpret_cast<void*>(&cszdecode)}});
    // Script calls become no-ops, so no Lua state is needed here.
    InterCmdCtrl::CallScript() = [](const std::string&, const std::string&,
                                    const InterCmdCtrl::ScriptArgs&) {};
    // The largest input can hold 32767 empty records, more than this limit.
    InterCmdCtrl::MaxStepsPerBattle = 5000;
    return true;
  }();
  (void)installed;
  g_events.clear();
  g_kept.clear();
  InterCmdCtrl::IsAtk = (data[0] & 1) != 0;
  bool replay = (data[0] & 2) != 0;
  // A record needs both header bytes, so a single trailing byte is dropped. The length is cut to
  // what remains: after the first byte, 05 03 AA BB gives type 5 with two payload bytes instead of
  // three.
  for (size_t i = 1; i + 2 <= size;) {
    int32_t type = data[i];
    size_t len = data[i + 1];
    i += 2;
    len = std::min(len, size - i);
    g_events.emplace_back(type, std::vector<uint8_t>(data + i, data + i + len));
    i += len;
  }
  InterCmdCtrl::ActionList list;
  if (replay) {
    InterCmdCtrl::ShowReportGroundinfo(InterCmdCtrl::Bytes::Of({1}), 1);
    InterCmdCtrl::pBattleAllReportDataDic.clear();
  } else if (InterCmdCtrl::mGetGroundinfo(InterCmdCtrl::Bytes::Of({1}), false)) {
    while (InterCmdCtrl::mGetNextAction(list)) {
    }
  }
  // The drive can end with a battle still open; clearing it keeps its state out of the next run.
  if (InterCmdCtrl::Handle() != 0) InterCmdCtrl::mClear();
  InterCmdCtrl::mBattleSaveList.clear();
  return 0;
}
