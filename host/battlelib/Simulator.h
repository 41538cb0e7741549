// The built-in battle simulator: a small deterministic rule set behind the csb* entry points.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace host::battlelib {

// Flags of the battle input that make the simulator misbehave on purpose, for tests.
enum SimulatorFlags : uint32_t {
  kWrongFirstEvent = 1u << 0,
  kStrayTypeAfterRound1 = 1u << 1,
  kNoOver = 1u << 2,
  kTwelveAwards = 1u << 3,
  kNeverEnds = 1u << 4,
  kTruncatedAttack = 1u << 5,
  kRefuseStart = 1u << 6,
};

constexpr uint32_t kInputMagic = 0x31494253;   // "SBI1"
constexpr uint32_t kReportMagic = 0x31524253;  // "SBR1"

// `magic | version 1 | u64 seed | u32 flags | u32 len | groundinfo bytes` (simulator numbering).
std::vector<uint8_t> MakeBattleInput(uint64_t seed, uint32_t flags,
                                     const std::vector<uint8_t>& groundinfo);

// Number of battles currently open; tests use it to find leaked handles.
size_t OpenBattleCount();

}  // namespace host::battlelib
