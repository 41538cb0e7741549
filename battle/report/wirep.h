// The battle report records: one class per message of the report schema, coded field by field.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/zprotobuf/wire.h"

namespace battle::report {

// Base of the whole-message records: they code themselves through the report schema.
class wirep : public zprotobuf::iwirep {
 public:
  // Records derived from this class share one schema instance, returned by reference, so they
  // neither own nor copy it.
  zprotobuf::wiretree& _wiretree() override;
};

// One element of attack's change list. It must be declared before attack, which names it in its
// array type.
class change : public wirep {
 public:
  int32_t type = 0;
  int32_t elem = 0;
  int32_t hero = 0;
  int32_t phase = 0;
  int32_t id = 0;
  // The only non-integer member here; the coding calls pick their form from the member's type, so
  // this type is part of the wire format.
  float value = 0.0f;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// An id with a float amount, used as the element of both property lists of heroinfo.
class prop : public wirep {
 public:
  int32_t id = 0;
  float val = 0.0f;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// One hero entry of groundinfo's two lists. A new object starts with zeros, so a field that is
// never decoded into it reads as zero.
class heroinfo : public wirep {
 public:
  int32_t pos = 0;
  int32_t heroid = 0;
  // Strength is a float here, while over::info holds its troop figures as integers; code that
  // compares the two has to convert.
  float troops = 0.0f;
  int32_t master = 0;
  int32_t tag = 0;
  int32_t arm = 0;
  float speed = 0.0f;
  int32_t advance = 0;
  int32_t level = 0;
  int32_t exp = 0;
  int32_t slot1 = 0;
  int32_t slot2 = 0;
  int32_t slot3 = 0;
  // Elements are shared pointers, so copying a pointer out of the list gives the same prop, not a
  // separate one.
  host::lua::Array<std::shared_ptr<prop>> armprops;
  host::lua::Array<std::shared_ptr<prop>> raceprops;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// The opening state of a battle: two hero lists, a list of integer skills and single numbers. Both
// hero lists have the same type, so only the tag numbers in the coding switches keep the sides
// apart.
class groundinfo : public wirep {
 public:
  int32_t scene = 0;
  int32_t mround = 0;
  host::lua::Array<std::shared_ptr<heroinfo>> atk;
  host::lua::Array<std::shared_ptr<heroinfo>> def;
  host::lua::Array<int32_t> skills;
  int32_t masterpoint0 = 0;
  int32_t masterpoint1 = 0;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// Carries the acting side's numbers together with a list of the changes that belong to them.
class attack : public wirep {
 public:
  int32_t atk = 0;
  int32_t skill = 0;
  host::lua::Array<std::shared_ptr<change>> changes;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// The closing record: one result number and a list of per-entry figures. The nested element comes
// first because the array below names it.
class over : public wirep {
 public:
  // An array element only: it has no message number and no name of its own.
  class info : public zprotobuf::wire {
   public:
    int32_t id = 0;
    int32_t phurt = 0;
    int32_t mhurt = 0;
    int32_t heal = 0;
    int32_t troops = 0;
    int32_t hurttroops = 0;
    int32_t maxtroops = 0;
    int32_t skillcount = 0;
    std::string _name() override;
    int32_t _encode_field(zprotobuf::zdll::args& a) override;
    int32_t _decode_field(zprotobuf::zdll::args& a) override;
  };

  // Zero is also the starting value, so a zero here cannot be told from a result that was never
  // decoded.
  int32_t result = 0;
  host::lua::Array<std::shared_ptr<info>> statistics;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// Holds a single team number, coded under tag 1.
class waitmaster : public wirep {
 public:
  int32_t team = 0;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// A list of master entries and nothing else, so an empty list means a record without content.
class operation : public wirep {
 public:
  // An array element only: it has no message number and no name of its own.
  class master : public zprotobuf::wire {
   public:
    int32_t round = 0;
    int32_t fight = 0;
    int32_t id = 0;
    std::string _name() override;
    int32_t _encode_field(zprotobuf::zdll::args& a) override;
    int32_t _decode_field(zprotobuf::zdll::args& a) override;
  };

  // This nested master is a class and is unrelated to the integer member called master in
  // heroinfo.
  host::lua::Array<std::shared_ptr<master>> list;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// Has the same two members as the start of attack but no change list, and is a separate type with
// its own message name.
class sing : public wirep {
 public:
  int32_t atk = 0;
  int32_t skill = 0;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// Carries just the round number, coded under tag 1.
class roundopen : public wirep {
 public:
  int32_t round = 0;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// A pair of integers; the type tells apart entries that share this one layout.
class extra : public wirep {
 public:
  int32_t type = 0;
  int32_t value = 0;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

// A list of ids with counts, plus a flag that here is a bool and not the integer of that name in
// attack.
class award : public wirep {
 public:
  // An array element only: it has no message number and no name of its own.
  class idcount : public zprotobuf::wire {
   public:
    int32_t id = 0;
    int32_t count = 0;
    std::string _name() override;
    int32_t _encode_field(zprotobuf::zdll::args& a) override;
    int32_t _decode_field(zprotobuf::zdll::args& a) override;
  };

  bool atk = false;
  host::lua::Array<std::shared_ptr<idcount>> list;
  std::string _name() override;
  int32_t _encode_field(zprotobuf::zdll::args& a) override;
  int32_t _decode_field(zprotobuf::zdll::args& a) override;
};

}  // namespace battle::report

// Each line gives the C++ class, its dotted name for Lua and its direct base. The base must match
// the class declaration: messages name wirep, and the three nested elements name zprotobuf::wire.
// The lines stand outside the namespace, so the class names are written in full.
HOST_LUA_CLASS(battle::report::wirep, "battle.report.wirep", zprotobuf::iwirep)
HOST_LUA_CLASS(battle::report::change, "battle.report.change", battle::report::wirep)
HOST_LUA_CLASS(battle::report::prop, "battle.report.prop", battle::report::wirep)
HOST_LUA_CLASS(battle::report::heroinfo, "battle.report.heroinfo", battle::report::wirep)
HOST_LUA_CLASS(battle::report::groundinfo, "battle.report.groundinfo", battle::report::wirep)
HOST_LUA_CLASS(battle::report::attack, "battle.report.attack", battle::report::wirep)
HOST_LUA_CLASS(battle::report::over, "battle.report.over", battle::report::wirep)
HOST_LUA_CLASS(battle::report::over::info, "battle.report.over.info", zprotobuf::wire)
HOST_LUA_CLASS(battle::report::waitmaster, "battle.report.waitmaster", battle::report::wirep)
HOST_LUA_CLASS(battle::report::operation, "battle.report.operation", battle::report::wirep)
HOST_LUA_CLASS(battle::report::operation::master, "battle.report.operation.master", zprotobuf::wire)
HOST_LUA_CLASS(battle::report::sing, "battle.report.sing", battle::report::wirep)
HOST_LUA_CLASS(battle::report::roundopen, "battle.report.roundopen", battle::report::wirep)
HOST_LUA_CLASS(battle::report::extra, "battle.report.extra", battle::report::wirep)
HOST_LUA_CLASS(battle::report::award, "battle.report.award", battle::report::wirep)
HOST_LUA_CLASS(battle::report::award::idcount, "battle.report.award.idcount", zprotobuf::wire)
