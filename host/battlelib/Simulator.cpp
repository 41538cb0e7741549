// A deterministic battle: rounds of turns by speed, plain attacks on the front, charged skills on
// all.
#include "host/battlelib/Simulator.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "host/battlelib/BattleAbi.h"
#include "host/battlelib/SimulatorBattle.h"
#include "host/battlelib/WireWriter.h"
#include "host/math/Mathf.h"

namespace host::battlelib {
namespace {

// Plays out a battle as a queue of encoded events that the caller draws one at a time. Load checks
// the input and fills the heroes; after that, Step calls Generate whenever the queue is empty, and
// Generate picks the next move: start a round, apply a commanded skill, let the next hero act, or
// finish. Attack and Hit change the troops and draw from the seeded generator, so the order of
// hits decides the outcome. Finish sums up the battle and builds the report from which it can be
// replayed. Open and Find tie battles to the handles used outside.
constexpr int kMaxRounds = 1000;
constexpr float kMaxTroops = 1e9f;

int32_t Saturated(double v) {
  return host::SaturatingCast<int32_t>(v);
}

}  // namespace

std::set<Battle*>& Live() {
  static std::set<Battle*> live;
  return live;
}

Battle* Find(intptr_t g) {
  // Handles are addresses; the live set vets them before any use.
  auto* b = reinterpret_cast<Battle*>(g);  // NOLINT(performance-no-int-to-ptr)
  return Live().count(b) ? b : nullptr;
}

// Ownership passes from the unique_ptr to the live set, which holds plain pointers; whoever
// removes the battle from the set must also delete it.
intptr_t Open(std::unique_ptr<Battle> b) {
  Battle* raw = b.release();
  Live().insert(raw);
  return reinterpret_cast<intptr_t>(raw);
}

// Input is a 24-byte header followed by the ground info. The length field must equal n - 24
// exactly, so both short and trailing bytes are refused. A false return can leave the object half
// filled, so it must then be dropped.
bool Battle::Load(const uint8_t* p, int32_t n) {
  if (n < 24 || GetU32(p) != kInputMagic || GetU32(p + 4) != 1) return false;
  std::memcpy(&rng, p + 8, 8);
  flags = GetU32(p + 16);
  uint32_t len = GetU32(p + 20);
  if (len != static_cast<uint32_t>(n - 24) || (flags & kRefuseStart)) return false;
  // The whole input is kept, header included, because Finish copies it into the report.
  input.assign(p, p + n);
  groundinfo.assign(p + 24, p + n);
  auto g = WireFields::Read(groundinfo.data(), groundinfo.size());
  if (!g) return false;
  // With zero rounds the battle goes from its first event straight to Finish.
  mround = std::clamp(g->Int(2), 0, kMaxRounds);
  masterpoint0 = g->Int(6);
  for (uint16_t side : {3, 4}) {
    for (auto& e : g->arrays[side]) {
      auto h = WireFields::Read(e.data(), e.size());
      if (!h) return false;
      Hero hero;
      hero.pos = h->Int(1);
      // Positions run from 0 to 5 and may be taken once. Which side a hero fights on later follows
      // from this number alone: below 3 is an attacker.
      if (hero.pos < 0 || hero.pos > 5 || At(hero.pos)) return false;
      hero.heroid = h->Int(2);
      // Troops from outside are kept finite and within what the statistics can count.
      hero.troops = hero.maxTroops = std::min(std::max(0.0f, h->Float(3)), kMaxTroops);
      hero.master = h->Int(4);
      hero.speed = h->Float(7);
      hero.level = h->Int(9);
      hero.skill = h->Int(11);
      heroes.push_back(hero);
    }
  }
  return true;
}

// Takes a tenth of the attacker's troops, raised by one percent per level and scaled by a roll
// from 0.9 up to 1.1. With 1000 troops, level 50 and a roll of 1.0 that is 150; a target with 120
// troops left loses just 120 and falls.
std::vector<uint8_t> Battle::Hit(Hero& atk, Hero& target, bool bySkill, int32_t skill) {
  double roll = 0.9 + 0.2 * Uniform();
  double raw = std::floor(atk.troops * 0.1 * (1.0 + atk.level / 100.0) * roll);
  // A hit is worth at least 1 before the cap below, so weak attackers still make progress.
  float damage = static_cast<float>(std::max(1.0, std::isfinite(raw) ? raw : 1.0));
  damage = std::min(damage, target.troops);
  target.troops -= damage;
  (bySkill ? atk.skillHurt : atk.hurt) += static_cast<int64_t>(damage);
  // The cast drops fractions: taking the last 0.5 troops adds 0 to the totals.
  totalDamage += static_cast<int64_t>(damage);
  WireWriter c;
  c.Int(1, 1).Int(2, 0).Int(3, target.pos).Int(4, 0).Int(5, 114).Float(6, target.troops);
  (void)skill;
  return c.Bytes();
}

// Walks the enemy positions from front to back and skips the empty and the fallen. A plain attack
// stops after the first living target, so with position 3 dead an attacker strikes 4. All hits go
// into one event.
void Battle::Attack(Hero& atk, int32_t skill, bool onAll) {
  std::vector<std::vector<uint8_t>> changes;
  // The front rank of the defenders is 3, of the attackers 2.
  std::vector<int> order = atk.Attacker() ? std::vector<int>{3, 4, 5} : std::vector<int>{2, 1, 0};
  for (int pos : order) {
    Hero* t = At(pos);
    if (!t || !t->Alive()) continue;
    changes.push_back(Hit(atk, *t, skill != 0, skill));
    if (skill != 0) {
      WireWriter buff;
      buff.Int(1, 3).Int(2, skill).Int(3, t->pos).Int(4, 0).Int(5, 200).Float(6, 1.0f);
      changes.push_back(buff.Bytes());
    }
    if (!onAll) break;
  }
  if (skill != 0) ++atk.skillCount;
  WireWriter a;
  a.Int(1, atk.pos).Int(2, skill).Array(3, changes);
  auto bytes = a.Bytes();
  if ((flags & kTruncatedAttack) && round >= 1) bytes.resize(bytes.size() / 2);
  Emit(2, std::move(bytes));
  // Counted after the event, so a recorded skill carries the number of attacks made before it in
  // the round.
  ++fight;
}

void Battle::StartRound() {
  ++round;
  fight = 0;
  Log("round " + std::to_string(round));
  Emit(8, WireWriter().Int(1, round).Bytes());
  if ((flags & kStrayTypeAfterRound1) && round == 2) Emit(4, {});
  bool canCommand =
      masterpoint0 > 0 && std::any_of(heroes.begin(), heroes.end(), [](const Hero& h) {
        return h.Attacker() && h.Alive() && h.master > 0;
      });
  // The event does not halt the battle. Step hands it out before generating more, so a skill set
  // before the next step is applied ahead of the round's first turn.
  if (manual0 && canCommand && !replay) Emit(5, WireWriter().Int(1, 0).Bytes());
  turnOrder.clear();
  for (size_t i = 0; i < heroes.size(); ++i) turnOrder.push_back(static_cast<int>(i));
  // Fastest first, ties to the lower position. Speeds 5 at position 0, 9 at 3 and 5 at 4 give the
  // order 3, 0, 4. The entries are indexes into heroes, not positions.
  std::stable_sort(turnOrder.begin(), turnOrder.end(), [&](int a, int b) {
    if (heroes[a].speed != heroes[b].speed) return heroes[a].speed > heroes[b].speed;
    return heroes[a].pos < heroes[b].pos;
  });
  std::reverse(turnOrder.begin(), turnOrder.end());  // taken from the back
}

void Battle::Finish() {
  // Set before the flag check, so that Generate ends the stepping even when no closing event is
  // sent.
  over = true;
  if (flags & kNoOver) return;
  bool atkAlive = SideAlive(true), defAlive = SideAlive(false);
  // 1 when only attackers survive, 0 when only defenders do, 3 otherwise, such as when the rounds
  // run out.
  int32_t result = atkAlive && !defAlive ? 1 : (!atkAlive && defAlive ? 0 : 3);
  std::vector<std::vector<uint8_t>> stats;
  for (auto& h : heroes) {
    WireWriter s;
    s.Int(1, h.pos)
        .Int(2, Saturated(static_cast<double>(h.hurt)))
        .Int(3, Saturated(static_cast<double>(h.skillHurt)))
        .Int(4, 0);
    s.Int(5, Saturated(h.troops)).Int(6, Saturated(h.maxTroops - h.troops));
    s.Int(7, Saturated(h.maxTroops)).Int(8, h.skillCount);
    stats.push_back(s.Bytes());
  }
  Emit(3, WireWriter().Int(1, result).Array(2, stats).Bytes());
  std::vector<std::vector<uint8_t>> ops;
  for (auto& o : recorded)
    ops.push_back(WireWriter().Int(1, o.round).Int(2, o.fight).Int(3, o.id).Bytes());
  operation = WireWriter().Array(1, ops).Bytes();
  report.clear();
  auto put = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) report.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  // The layout is magic, input length, input, operation length, operation, with little-endian
  // numbers. csbrewind reads it back, so the two must change together.
  put(kReportMagic);
  put(static_cast<uint32_t>(input.size()));
  report.insert(report.end(), input.begin(), input.end());
  put(static_cast<uint32_t>(operation.size()));
  report.insert(report.end(), operation.begin(), operation.end());
  int awards = (flags & kTwelveAwards) ? 12 : 1;
  for (int i = 0; i < awards; ++i) {
    WireWriter item;
    item.Int(1, 1001 + i).Int(2, 10 * round);
    Emit(10, WireWriter().Bool(1, result == 1).Array(2, {item.Bytes()}).Bytes());
  }
  Emit(9, WireWriter().Int(1, 1).Int(2, round).Bytes());
  Emit(9, WireWriter()
              .Int(1, 2)
              .Int(2, static_cast<int32_t>(std::min<int64_t>(totalDamage, INT32_MAX)))
              .Bytes());
}

// Makes one move per call. The order of the checks matters: the end of the battle is tested before
// a new round starts, and a commanded skill goes before the next hero's turn.
void Battle::Generate() {
  if (!started) {
    started = true;
    if (flags & kWrongFirstEvent) {
      Emit(8, WireWriter().Int(1, 0).Bytes());
      return;
    }
    Emit(1, groundinfo);
    return;
  }
  if (flags & kNeverEnds) {
    ++round;
    Emit(8, WireWriter().Int(1, round).Bytes());
    return;
  }
  if (over) {
    finished = true;
    return;
  }
  bool bothAlive = SideAlive(true) && SideAlive(false);
  if (!bothAlive || (turnOrder.empty() && round >= mround)) return Finish();
  if (turnOrder.empty()) return StartRound();
  if (replay) {
    for (auto& o : recorded)
      if (o.round == round && o.fight == fight) pendingSkill = o.id;
  }
  if (pendingSkill) {
    int32_t id = *pendingSkill;
    pendingSkill.reset();
    for (auto& h : heroes)
      if (h.Attacker() && h.Alive() && h.master == id) {
        // The point is spent here, not in SetSkill. No turn is taken from turnOrder, so the skill
        // is an extra action. If its hero has died meanwhile, the command lapses without cost.
        --masterpoint0;
        if (!replay) recorded.push_back({round, fight, id});
        return Attack(h, id, true);
      }
  }
  Hero& h = heroes[static_cast<size_t>(turnOrder.back())];
  turnOrder.pop_back();
  if (!h.Alive()) return Generate();
  ++h.turns;
  // Tested before the charge rule: a hero with a skill charges on turn 3 without attacking,
  // strikes all enemies on turn 4, and charges again on turn 6.
  if (h.charged) {
    h.charged = false;
    return Attack(h, h.skill, true);
  }
  if (h.skill > 0 && h.turns % 3 == 0) {
    h.charged = true;
    Emit(7, WireWriter().Int(1, h.pos).Int(2, h.skill).Bytes());
    return;
  }
  Attack(h, 0, false);
}

// Returns 0 with an event, or 1 once the battle has ended and the queue is empty.
int32_t Battle::Step(revent* ev) {
  while (pending.empty() && !finished) Generate();
  if (pending.empty()) return 1;
  auto [type, index] = pending.front();
  pending.pop_front();
  ev->type = type;
  ev->ptr = events[index].data();
  ev->size = static_cast<int32_t>(events[index].size());
  return 0;
}

// Queues a skill for Generate: 0 accepted, 1 no living attacker has it, 2 no points left, 3
// another is still waiting.
int32_t Battle::SetSkill(int32_t skill) {
  if (pendingSkill) return 3;
  if (masterpoint0 <= 0) return 2;
  for (auto& h : heroes)
    if (h.Attacker() && h.Alive() && h.master == skill && skill > 0) {
      pendingSkill = skill;
      return 0;
    }
  return 1;
}

// Writes the header that Load reads, low byte first; the fields must stay in step with the offsets
// there.
std::vector<uint8_t> MakeBattleInput(uint64_t seed, uint32_t flags,
                                     const std::vector<uint8_t>& groundinfo) {
  std::vector<uint8_t> out;
  out.reserve(24 + groundinfo.size());
  auto put = [&](uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  put(kInputMagic, 4);
  put(1, 4);
  put(seed, 8);
  put(flags, 4);
  put(groundinfo.size(), 4);
  for (uint8_t c : groundinfo) out.push_back(c);
  return out;
}

size_t OpenBattleCount() {
  return Live().size();
}

}  // namespace host::battlelib
