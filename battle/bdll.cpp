// Binding of the simulator entries, and the copy of each input into a block the simulator may read.
#include "battle/bdll.h"

#include <cstring>
#include <vector>

#include "core/runtime/LogSwitches.h"
#include "host/battlelib/NativeModule.h"
#include "host/system/Log.h"

namespace battle {
namespace {

bool LogSwitch() {
  return HostQuarnFramework::Runtime::LogSwitches::BattleLog;
}

// The simulator copies what it needs during the call, so the block lives only for it; an empty
// input still passes a valid address.
std::vector<uint8_t> Block(const host::lua::Bytes& bytes) {
  std::vector<uint8_t> block(bytes ? bytes->size() : 0);
  if (!block.empty()) std::memcpy(block.data(), bytes->data(), block.size());
  block.reserve(1);
  return block;
}

}  // namespace

intptr_t bdll::start(const host::lua::Bytes& input) {
  auto block = Block(input);
  if (block.size() > INT32_MAX) return 0;
  log_cb_t cb = LogSwitch() ? &bdll::log : nullptr;
  return csstart(block.data(), static_cast<int32_t>(block.size()), cb);
}

intptr_t bdll::rewind(const host::lua::Bytes& report) {
  auto block = Block(report);
  if (block.size() > INT32_MAX) return 0;
  return csrewind(block.data(), static_cast<int32_t>(block.size()));
}

intptr_t bdll::csstart(const uint8_t* input, int32_t size, log_cb_t cb) {
  static host::battlelib::LazyEntry<decltype(&csbstart)> slot;
  return slot.Get(bdll::DLLNAME, "csbstart", "csstart")(input, size, cb);
}
intptr_t bdll::csrewind(const uint8_t* report, int32_t size) {
  static host::battlelib::LazyEntry<decltype(&csbrewind)> slot;
  return slot.Get(bdll::DLLNAME, "csbrewind", "csrewind")(report, size);
}
void bdll::stop(intptr_t g) {
  static host::battlelib::LazyEntry<decltype(&csbstop)> slot;
  slot.Get(bdll::DLLNAME, "csbstop", "stop")(g);
}
int32_t bdll::step(intptr_t g, revent* ev) {
  static host::battlelib::LazyEntry<decltype(&csbstep)> slot;
  return slot.Get(bdll::DLLNAME, "csbstep", "step")(g, ev);
}
int32_t bdll::report(intptr_t g, revent* ev) {
  static host::battlelib::LazyEntry<decltype(&csbreport)> slot;
  return slot.Get(bdll::DLLNAME, "csbreport", "report")(g, ev);
}
int32_t bdll::operation(intptr_t g, revent* ev) {
  static host::battlelib::LazyEntry<decltype(&csboperation)> slot;
  return slot.Get(bdll::DLLNAME, "csboperation", "operation")(g, ev);
}
int32_t bdll::setskill(intptr_t g, int32_t skill) {
  static host::battlelib::LazyEntry<decltype(&csbsetskill)> slot;
  return slot.Get(bdll::DLLNAME, "csbsetskill", "setskill")(g, skill);
}
int32_t bdll::setmanual(intptr_t g, int32_t team0, int32_t team1) {
  static host::battlelib::LazyEntry<decltype(&csbsetmanual)> slot;
  return slot.Get(bdll::DLLNAME, "csbsetmanual", "setmanual")(g, team0, team1);
}
int32_t bdll::groundinfo(intptr_t g, revent* ev) {
  static host::battlelib::LazyEntry<decltype(&csbinfo)> slot;
  return slot.Get(bdll::DLLNAME, "csbinfo", "groundinfo")(g, ev);
}

void bdll::log(const char* text, int32_t size) {
  if (!text) return;
  // The size bounds the read: a text without its terminator must not run past its block.
  size_t n = size > 0 ? strnlen(text, static_cast<size_t>(size)) : std::strlen(text);
  host::Log::Info(std::string_view(text, n));
}

}  // namespace battle
