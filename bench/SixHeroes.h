// The battle the benchmarks replay: six heroes, three a side, the simulator's seed 9.
#pragma once

#include <cstdint>
#include <vector>

#include "host/battlelib/Simulator.h"
#include "host/battlelib/WireWriter.h"

namespace kvlbench {

inline std::vector<uint8_t> SixHeroesInput() {
  using host::battlelib::WireWriter;
  auto hero = [](int pos, int skill) {
    return WireWriter()
        .Int(1, pos)
        .Int(2, pos)
        .Float(3, 1e7f)
        .Float(7, 1.0f + pos)
        .Int(11, skill)
        .Bytes();
  };
  auto g = WireWriter()
               .Int(2, 300)
               .Array(3, {hero(0, 11), hero(1, 0), hero(2, 12)})
               .Array(4, {hero(3, 13), hero(4, 0), hero(5, 0)})
               .Bytes();
  return host::battlelib::MakeBattleInput(9, 0, g);
}

}  // namespace kvlbench
