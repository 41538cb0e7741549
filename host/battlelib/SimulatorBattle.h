// The simulator's battle state, shared by its rules and its entry points.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/battlelib/BattleAbi.h"

namespace host::battlelib {

// Holds the state of one battle: the heroes with their troops and counters, the turn order, the
// random state, and the events made so far. Load fills it once; Step then hands out queued events
// and generates more when none are left. Heroes are referred to by index and by pointer during
// play, so the vector must not grow after loading. The entry points reach a battle through Find,
// which looks it up in the live set.
struct Hero {
  int32_t pos = 0, heroid = 0, master = 0, level = 0, skill = 0;
  float troops = 0, maxTroops = 0, speed = 0;
  int turns = 0, skillCount = 0;
  bool charged = false;
  int64_t hurt = 0, skillHurt = 0;
  bool Alive() const { return troops > 0; }
  bool Attacker() const { return pos < 3; }
};

struct Op {
  int32_t round, fight, id;
};

// Reads little-endian on any host and at any alignment. The caller must make sure that four bytes
// are there.
inline uint32_t GetU32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

class Battle {
 public:
  std::vector<uint8_t> input;
  uint32_t flags = 0;
  uint64_t rng = 0;
  log_cb_t log = nullptr;
  std::vector<uint8_t> groundinfo;
  std::vector<Hero> heroes;
  int32_t mround = 0, masterpoint0 = 0;
  bool manual0 = false;
  bool replay = false;
  std::vector<Op> recorded;  // live: skills taken; replay: skills to apply
  std::optional<int32_t> pendingSkill;
  // fight counts the attacks within the current round and restarts at 0 with each round.
  int round = 0, fight = 0;
  std::vector<int> turnOrder;
  bool started = false, finished = false, over = false;
  int64_t totalDamage = 0;
  std::deque<std::vector<uint8_t>> events;  // every event's bytes live until stop
  // Event type and index into events, in the order they are handed out.
  std::deque<std::pair<int32_t, size_t>> pending;
  std::vector<uint8_t> report, operation;

  bool Load(const uint8_t* p, int32_t n);
  int32_t Step(revent* ev);
  int32_t SetSkill(int32_t skill);

 private:
  void Emit(int32_t type, std::vector<uint8_t> bytes) {
    events.push_back(std::move(bytes));
    pending.emplace_back(type, events.size() - 1);
  }
  // The shift keeps the top 53 bits and the divisor is 2^53, so the result lies from 0 up to but
  // not including 1. Each call advances rng, so an added or dropped call changes all later rolls.
  double Uniform() {  // splitmix64
    uint64_t z = (rng += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<double>((z ^ (z >> 31)) >> 11) / 9007199254740992.0;
  }
  bool SideAlive(bool attackers) const {
    return std::any_of(heroes.begin(), heroes.end(),
                       [&](const Hero& h) { return h.Attacker() == attackers && h.Alive(); });
  }
  // Finds fallen heroes too, so callers that need a living one must check Alive.
  Hero* At(int pos) {
    for (auto& h : heroes)
      if (h.pos == pos) return &h;
    return nullptr;
  }
  void Log(const std::string& text) {
    if (log) log(text.c_str(), static_cast<int32_t>(text.size()));
  }
  std::vector<uint8_t> Hit(Hero& atk, Hero& target, bool bySkill, int32_t skill);
  void Attack(Hero& atk, int32_t skill, bool onAll);
  void Generate();
  void StartRound();
  void Finish();
};

// Live battles by address: an unknown handle is refused, never followed.
std::set<Battle*>& Live();
Battle* Find(intptr_t g);
intptr_t Open(std::unique_ptr<Battle> b);

}  // namespace host::battlelib
