// Fuzz target: battle report records decoded from arbitrary bytes, re-encoded and decoded again;
// also the packed form and the simulator's input and report parsers.
// Input: one byte choosing the record, then the bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "battle/report/wirep.h"
#include "host/battlelib/BattleAbi.h"

namespace {

// The first byte modulo 14 picks the check: 0 to 11 choose a record class, 12 the packed form and
// 13 the simulator. A record that parses must serialize, parse again and serialize to the same
// bytes. Input that a parser refuses ends the run quietly, while a broken round trip aborts.
std::unique_ptr<zprotobuf::wire> Make(uint8_t which) {
  using namespace battle::report;
  // Only 11 reaches the default in practice, as the entry point handles 12 and 13 before calling
  // Make.
  switch (which % 14) {
    case 0:
      return std::make_unique<change>();
    case 1:
      return std::make_unique<prop>();
    case 2:
      return std::make_unique<heroinfo>();
    case 3:
      return std::make_unique<groundinfo>();
    case 4:
      return std::make_unique<attack>();
    case 5:
      return std::make_unique<over>();
    case 6:
      return std::make_unique<waitmaster>();
    case 7:
      return std::make_unique<operation>();
    case 8:
      return std::make_unique<sing>();
    case 9:
      return std::make_unique<roundopen>();
    case 10:
      return std::make_unique<extra>();
    default:
      return std::make_unique<award>();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > (1 << 20)) return 0;
  uint8_t which = data[0];
  const uint8_t* body = data + 1;
  auto n = static_cast<int32_t>(size - 1);
  if (which % 14 == 12) {
    // Leaves room for a packed form longer than the body: a 10-byte body makes size 11, so each
    // buffer gets 38 bytes.
    std::vector<uint8_t> out(2 * size + 16), back(2 * size + 16);
    int32_t p = cszpack(body, n, out.data(), static_cast<int32_t>(out.size()));
    if (p < 0) std::abort();
    if (cszunpack(out.data(), p, back.data(), static_cast<int32_t>(back.size())) != n) std::abort();
    // The raw body is also unpacked as if it were packed data; it may well be refused, so the
    // result is not checked.
    cszunpack(body, n, back.data(), static_cast<int32_t>(back.size()));
    return 0;
  }
  if (which % 14 == 13) {
    // Both handles are opened before the first is stepped. A zero handle skips the stepping but
    // still goes to csbstop.
    for (intptr_t g : {csbstart(body, n, nullptr), csbrewind(body, n)}) {
      for (int i = 0; g && i < 2000; ++i) {
        revent ev{};
        if (csbstep(g, &ev) != 0) break;
      }
      csbstop(g);
    }
    return 0;
  }
  auto record = Make(which);
  if (record->_parse(body, n) < 0) return 0;
  zprotobuf::bytes encoded;
  if (record->_serialize(encoded) < 0 || !encoded) std::abort();
  auto again = Make(which);
  if (again->_parse(encoded->data(), static_cast<int32_t>(encoded->size())) < 0) std::abort();
  zprotobuf::bytes twice;
  again->_serialize(twice);
  // The two encodings are compared with each other, not with the input, which may spell the same
  // record differently.
  if (!twice || *twice != *encoded) std::abort();
  return 0;
}
