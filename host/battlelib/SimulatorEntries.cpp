// The simulator's C entry points over its live battles.
#include <cstring>
#include <memory>

#include "host/battlelib/BattleAbi.h"
#include "host/battlelib/Simulator.h"
#include "host/battlelib/SimulatorBattle.h"
#include "host/battlelib/WireWriter.h"

using host::battlelib::Battle;
using host::battlelib::Find;
using host::battlelib::GetU32;

extern "C" {

// Exposes battles to C callers as integer handles. csbstart and csbrewind build a battle and
// register it only after its input has been accepted, returning 0 otherwise; csbstop removes and
// deletes it. The other calls look the handle up first and answer an unknown one with an error
// code. Event pointers refer to memory of the battle, so they must not be used after csbstop.
intptr_t csbstart(const uint8_t* input, int32_t size, log_cb_t cb) {
  if (size < 0 || (!input && size > 0)) return 0;
  auto b = std::make_unique<Battle>();
  if (!b->Load(input, size)) return 0;
  b->log = cb;
  return host::battlelib::Open(std::move(b));
}

intptr_t csbrewind(const uint8_t* report, int32_t size) {
  using host::battlelib::GetU32;
  // The 12 bytes are the magic and the two lengths.
  if (size < 12 || !report || GetU32(report) != host::battlelib::kReportMagic) return 0;
  uint32_t inLen = GetU32(report + 4);
  // Checked first, so that the second length, which lies behind the input, can be read within the
  // buffer.
  if (inLen > static_cast<uint32_t>(size - 12)) return 0;
  uint32_t opLen = GetU32(report + 8 + inLen);
  if (opLen != static_cast<uint32_t>(size) - 12 - inLen) return 0;
  auto b = std::make_unique<Battle>();
  if (!b->Load(report + 8, static_cast<int32_t>(inLen))) return 0;
  auto ops = host::battlelib::WireFields::Read(report + 12 + inLen, opLen);
  if (!ops) return 0;
  for (auto& e : ops->arrays[1]) {
    auto m = host::battlelib::WireFields::Read(e.data(), e.size());
    if (!m) return 0;
    b->recorded.push_back({m->Int(1), m->Int(2), m->Int(3)});
  }
  b->replay = true;
  return host::battlelib::Open(std::move(b));
}

void csbstop(intptr_t g) {
  if (Battle* b = Find(g)) {
    host::battlelib::Live().erase(b);
    delete b;
  }
}

int32_t csbstep(intptr_t g, revent* ev) {
  Battle* b = Find(g);
  if (!b || !ev) return 1;
  return b->Step(ev);
}

// Lends out the battle's own bytes without copying; returns 1 while they are not ready.
static int32_t Fill(const std::vector<uint8_t>& bytes, bool ready, revent* ev) {
  if (!ev || !ready) return 1;
  ev->type = 0;
  ev->ptr = bytes.data();
  ev->size = static_cast<int32_t>(bytes.size());
  return 0;
}

int32_t csbreport(intptr_t g, revent* ev) {
  Battle* b = Find(g);
  return b ? Fill(b->report, b->over, ev) : 1;
}

int32_t csboperation(intptr_t g, revent* ev) {
  Battle* b = Find(g);
  return b ? Fill(b->operation, b->over, ev) : 1;
}

int32_t csbsetskill(intptr_t g, int32_t skill) {
  Battle* b = Find(g);
  return b ? b->SetSkill(skill) : 4;
}

// Only the first team's switch is used; the last argument is ignored.
int32_t csbsetmanual(intptr_t g, int32_t team0, int32_t) {
  Battle* b = Find(g);
  if (!b) return 1;
  b->manual0 = team0 != 0;
  return 0;
}

int32_t csbinfo(intptr_t g, revent* ev) {
  Battle* b = Find(g);
  return b ? Fill(b->groundinfo, true, ev) : 1;
}
}
