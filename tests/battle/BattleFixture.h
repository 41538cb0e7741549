// A scripted simulator module and a recorder of script calls for the battle driver's tests.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "battle/InterCmdCtrl.h"
#include "host/battlelib/NativeModule.h"

namespace battletest {

// Everything the fake native functions read or record. Tests fill events before driving a battle
// and inspect the counters and lists afterwards.
struct Scripted {
  std::deque<std::pair<int32_t, std::vector<uint8_t>>> events;
  std::vector<std::vector<uint8_t>> handedOut;  // kept until the test ends, as the simulator would
  int steps = 0;
  int starts = 0;
  int rewinds = 0;
  std::vector<intptr_t> stopped;
  // Makes Start and Rewind return the null handle, which the driver must treat as a failed
  // opening.
  bool refuse = false;
  std::vector<uint8_t> report{1, 2, 3};
  std::vector<uint8_t> operation{4, 5};
  std::vector<int32_t> skills;
  std::vector<std::pair<int32_t, int32_t>> manual;
};

// The native functions are plain function pointers with no context argument, so they can reach
// their state only through a global such as this one.
inline Scripted& Sim() {
  static Scripted s;
  return s;
}

inline intptr_t Start(const uint8_t*, int32_t, log_cb_t) {
  ++Sim().starts;
  // Started battles get 101, 102 and so on, rewound ones 201 onwards, so a handle tells which call
  // opened it. Refused attempts are counted too.
  return Sim().refuse ? 0 : 100 + Sim().starts;
}
inline intptr_t Rewind(const uint8_t*, int32_t) {
  ++Sim().rewinds;
  return Sim().refuse ? 0 : 200 + Sim().rewinds;
}
inline void Stop(intptr_t g) {
  Sim().stopped.push_back(g);
}
// Hands out the next scripted event. An empty script returns 1 and leaves the event record
// untouched, which is how tests model a simulator with nothing more to say.
inline int32_t StepOne(intptr_t, revent* ev) {
  ++Sim().steps;
  if (Sim().events.empty()) return 1;
  auto [type, bytes] = Sim().events.front();
  Sim().events.pop_front();
  // The caller gets a raw pointer into this buffer. Later growth of handedOut moves the inner
  // vectors but not their heap storage, so pointers given out earlier stay valid.
  Sim().handedOut.push_back(std::move(bytes));
  ev->type = type;
  ev->ptr = Sim().handedOut.back().data();
  ev->size = static_cast<int32_t>(Sim().handedOut.back().size());
  return 0;
}
// Points straight into the scripted vector, without a copy, so the bytes last until a test changes
// that vector or InstallScripted resets the state.
inline int32_t Report(intptr_t, revent* ev) {
  ev->ptr = Sim().report.data();
  ev->size = static_cast<int32_t>(Sim().report.size());
  return 0;
}
inline int32_t Operation(intptr_t, revent* ev) {
  ev->ptr = Sim().operation.data();
  ev->size = static_cast<int32_t>(Sim().operation.size());
  return 0;
}
// Only skill 9001 is accepted; others get the code 7, which the driver's warning is expected to
// quote.
inline int32_t SetSkill(intptr_t, int32_t skill) {
  Sim().skills.push_back(skill);
  return skill == 9001 ? 0 : 7;
}
inline int32_t SetManual(intptr_t, int32_t a, int32_t b) {
  Sim().manual.emplace_back(a, b);
  return 0;
}

template <class R>
std::vector<uint8_t> Encode(R& record) {
  zprotobuf::bytes out;
  // An encoding failure is recorded against the running test without stopping it, and a null
  // buffer becomes an empty vector.
  EXPECT_GE(record._serialize(out), 0);
  return out ? *out : std::vector<uint8_t>{};
}

// Renders an argument as text so that whole script calls can be compared as strings. Objects show
// only their type name; tests needing the object itself read argsSeen.
inline std::string Describe(const host::lua::Any& a) {
  switch (a.GetKind()) {
    case host::lua::Any::Kind::Boolean:
      return a.AsBool() ? "true" : "false";
    case host::lua::Any::Kind::Number: {
      // to_string gives six decimals, so 5 becomes 5.000000, loses its zeros to give "5." and then
      // its dot. A float such as 950.2 keeps its rounding and reads 950.200012.
      std::string s = std::to_string(a.AsNumber());
      s.erase(s.find_last_not_of('0') + 1);
      if (s.back() == '.') s.pop_back();
      return s;
    }
    case host::lua::Any::Kind::String:
      return a.AsString();
    case host::lua::Any::Kind::Object:
      return a.ObjectType()->Name();
    default:
      return "nil";
  }
}

// The scripted simulator in place of the built-in one, with the built-in codec engine.
inline void InstallScripted() {
  // Wipes events and counters, so it has to run before a test pushes anything.
  Sim() = Scripted{};
  // The casts drop the signatures, so the compiler can't notice a mismatch: a change to a native
  // function's parameters must be repeated in the fake by hand.
  host::battlelib::NativeModule::Replace("battle",
                                         {{"csbstart", reinterpret_cast<void*>(&Start)},
                                          {"csbrewind", reinterpret_cast<void*>(&Rewind)},
                                          {"csbstop", reinterpret_cast<void*>(&Stop)},
                                          {"csbstep", reinterpret_cast<void*>(&StepOne)},
                                          {"csbreport", reinterpret_cast<void*>(&Report)},
                                          {"csboperation", reinterpret_cast<void*>(&Operation)},
                                          {"csbsetskill", reinterpret_cast<void*>(&SetSkill)},
                                          {"csbsetmanual", reinterpret_cast<void*>(&SetManual)},
                                          {"cszparse", reinterpret_cast<void*>(&cszparse)},
                                          {"cszquery", reinterpret_cast<void*>(&cszquery)},
                                          {"csztag", reinterpret_cast<void*>(&csztag)},
                                          {"cszencode", reinterpret_cast<void*>(&cszencode)},
                                          {"cszdecode", reinterpret_cast<void*>(&cszdecode)}});
}

// Resets the driver and puts the scripted simulator and a call recorder in place.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallScripted();
    m_saved = InterCmdCtrl::CallScript();
    // The recorder captures this fixture, so TearDown has to put the saved caller back before the
    // fixture is destroyed.
    InterCmdCtrl::CallScript() = [this](const std::string& m, const std::string& f,
                                        const InterCmdCtrl::ScriptArgs& args) {
      std::string line = m + "." + f + "(";
      for (size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + Describe(args[i]);
      calls.push_back(line + ")");
      // Pushed together with the line, so both lists share an index. A test that clears calls and
      // then reads argsSeen must clear both.
      argsSeen.push_back(args);
    };
    // The driver keeps its state in statics that outlive a test, so each test starts from known
    // values. The result objects are non-null on purpose: a null seen later means the driver
    // cleared them.
    InterCmdCtrl::IsAtk = true;
    InterCmdCtrl::mBattleSaveList.clear();
    InterCmdCtrl::pBattleAllReportDataDic.clear();
    InterCmdCtrl::mBattleOverDate = std::make_shared<battle::report::over>();
    InterCmdCtrl::mBattleExtraDate = std::make_shared<InterCmdCtrl::ExtraMap>();
    InterCmdCtrl::mBattleSaveGroundinfo = std::make_shared<battle::report::groundinfo>();
    BattleSceneSysShared::BattleLog = false;
  }
  void TearDown() override {
    // Has to run while the fake functions are still installed, since their handles mean nothing to
    // the built-in module.
    if (InterCmdCtrl::Handle() != 0) InterCmdCtrl::mClear();
    InterCmdCtrl::CallScript() = m_saved;
    InterCmdCtrl::IsAtk = true;
    BattleSceneSysShared::BattleLog = false;
    host::battlelib::NativeModule::Restore("battle");
  }

  static void Push(int32_t type, std::vector<uint8_t> bytes) {
    Sim().events.emplace_back(type, std::move(bytes));
  }
  static std::shared_ptr<battle::report::heroinfo> Hero(int pos, int heroid, int master = 0,
                                                        int tag = 0) {
    auto h = std::make_shared<battle::report::heroinfo>();
    h->pos = pos;
    h->heroid = heroid;
    h->master = master;
    h->tag = tag;
    // Gives each position its own troop count, for example 500 at position 4, so a mix-up of
    // heroes shows in the numbers.
    h->troops = 100.0f * (pos + 1);
    return h;
  }
  // Attackers stand at 0 to 2 and defenders at 3 to 5. One hero on each side has a master, at 0
  // and at 4, so tests can tell whose commander skills were collected.
  static std::vector<uint8_t> SetUpBytes() {
    battle::report::groundinfo g;
    g.mround = 5;
    using Heroes = host::lua::Array<std::shared_ptr<battle::report::heroinfo>>;
    g.atk = Heroes::Of({Hero(0, 10, 501), Hero(1, 11), Hero(2, 12)});
    g.def = Heroes::Of({Hero(3, 13, 0, 1), Hero(4, 14, 504), Hero(5, 15)});
    return Encode(g);
  }
  // One attack with an identical change for each listed hero; positions are the simulator's own,
  // before any mirroring for the viewer.
  static std::vector<uint8_t> AttackBytes(int atk, int skill, std::vector<int> heroes) {
    battle::report::attack a;
    a.atk = atk;
    a.skill = skill;
    std::vector<std::shared_ptr<battle::report::change>> changes;
    for (int h : heroes) {
      auto c = std::make_shared<battle::report::change>();
      c->type = 1;
      c->hero = h;
      c->id = 114;
      c->value = 50;
      changes.push_back(c);
    }
    a.changes = host::lua::Array<std::shared_ptr<battle::report::change>>::Of(changes);
    return Encode(a);
  }
  static std::vector<uint8_t> RoundBytes(int round) {
    battle::report::roundopen r;
    r.round = round;
    return Encode(r);
  }
  static std::vector<uint8_t> OverBytes(int result, std::vector<int> ids) {
    battle::report::over o;
    o.result = result;
    std::vector<std::shared_ptr<battle::report::over::info>> stats;
    for (int id : ids) {
      auto s = std::make_shared<battle::report::over::info>();
      s->id = id;
      // Ties the troop figure to the id it was encoded with, so id 3 carries 30.
      s->troops = 10 * id;
      stats.push_back(s);
    }
    o.statistics = host::lua::Array<std::shared_ptr<battle::report::over::info>>::Of(stats);
    return Encode(o);
  }
  static std::vector<uint8_t> AwardBytes(bool atk, int id, int count) {
    battle::report::award a;
    a.atk = atk;
    auto item = std::make_shared<battle::report::award::idcount>();
    item->id = id;
    item->count = count;
    a.list = host::lua::Array<std::shared_ptr<battle::report::award::idcount>>::Of({item});
    return Encode(a);
  }
  static std::vector<uint8_t> ExtraBytes(int type, int value) {
    battle::report::extra e;
    e.type = type;
    e.value = value;
    return Encode(e);
  }
  // The fake Start and Rewind ignore these bytes; what happens in a battle depends solely on the
  // pushed events.
  static InterCmdCtrl::Bytes Input() { return InterCmdCtrl::Bytes::Of({9, 9}); }

  std::vector<std::string> calls;
  std::vector<InterCmdCtrl::ScriptArgs> argsSeen;

 private:
  InterCmdCtrl::ScriptCaller m_saved;
};

}  // namespace battletest
