// Field dispatch of the battle report records.
#include "battle/report/wirep.h"

#include "battle/report/serializer.h"

namespace battle::report {

// Maps the numbered fields of each battle report record to its C++ members, in both directions.
// The _encode_field and _decode_field of a record switch on a.tag, hand the matching member to
// write or read, or to the array versions for lists, and return that call's result unchanged. A
// tag must select the same member in both switches, or a value written from one member comes back
// in another. Whole messages share the schema instance returned here and give their message name,
// while nested elements give an empty name.
zprotobuf::wiretree& wirep::_wiretree() {
  return serializer::instance();
}

std::string change::_name() {
  return "change";
}

// Tag numbers are local to a record: tag 6 here is the float value, while tag 6 of heroinfo is the
// integer arm.
int32_t change::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, type);
    case 2:
      return write(a, elem);
    case 3:
      return write(a, hero);
    case 4:
      return write(a, phase);
    case 5:
      return write(a, id);
    case 6:
      return write(a, value);
    // A tag without a case touches no member and reports ERROR, so a new field needs a case in
    // both switches before it can be coded.
    default:
      return zprotobuf::zdll::ERROR;
  }
}

// Decoding fills the member in place through read, one field per call, so the members of other
// tags keep what they held.
int32_t change::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, type);
    case 2:
      return read(a, elem);
    case 3:
      return read(a, hero);
    case 4:
      return read(a, phase);
    case 5:
      return read(a, id);
    case 6:
      return read(a, value);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string prop::_name() {
  return "prop";
}

// The val member is a float and id an integer; the overload of write or read follows the member's
// type, so changing a type in the header also changes how the field is coded.
int32_t prop::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, id);
    case 2:
      return write(a, val);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t prop::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, id);
    case 2:
      return read(a, val);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string heroinfo::_name() {
  return "heroinfo";
}

// Tags 1 to 13 are single values and tags 14 and 15 are lists of prop records. The member called
// tag is ordinary data under number 5 and has nothing to do with a.tag, which selects the case.
int32_t heroinfo::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, pos);
    case 2:
      return write(a, heroid);
    case 3:
      return write(a, troops);
    case 4:
      return write(a, master);
    case 5:
      return write(a, tag);
    case 6:
      return write(a, arm);
    case 7:
      return write(a, speed);
    case 8:
      return write(a, advance);
    case 9:
      return write(a, level);
    case 10:
      return write(a, exp);
    case 11:
      return write(a, slot1);
    case 12:
      return write(a, slot2);
    case 13:
      return write(a, slot3);
    // The two lists share one element type, so exchanging them in just one of the switches would
    // still compile and would swap them on a round trip.
    case 14:
      return write_array(a, armprops);
    case 15:
      return write_array(a, raceprops);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

// Mirrors the encoder number for number; slot1 to slot3 sit at 11 to 13, two above advance and
// level would suggest, because exp takes 10.
int32_t heroinfo::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, pos);
    case 2:
      return read(a, heroid);
    case 3:
      return read(a, troops);
    case 4:
      return read(a, master);
    case 5:
      return read(a, tag);
    case 6:
      return read(a, arm);
    case 7:
      return read(a, speed);
    case 8:
      return read(a, advance);
    case 9:
      return read(a, level);
    case 10:
      return read(a, exp);
    case 11:
      return read(a, slot1);
    case 12:
      return read(a, slot2);
    case 13:
      return read(a, slot3);
    case 14:
      return read_array(a, armprops);
    case 15:
      return read_array(a, raceprops);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string groundinfo::_name() {
  return "groundinfo";
}

// The two sides travel as separate heroinfo lists, atk under 3 and def under 4, and each element
// is coded by heroinfo's own switch.
int32_t groundinfo::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, scene);
    case 2:
      return write(a, mround);
    case 3:
      return write_array(a, atk);
    case 4:
      return write_array(a, def);
    // Unlike the two lists before it, this one holds plain integers, yet it goes through the same
    // write_array call.
    case 5:
      return write_array(a, skills);
    case 6:
      return write(a, masterpoint0);
    case 7:
      return write(a, masterpoint1);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

// The numbers must stay in step with the encoder above all for atk and def, whose equal types
// would let a mix-up pass the compiler and exchange the sides.
int32_t groundinfo::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, scene);
    case 2:
      return read(a, mround);
    case 3:
      return read_array(a, atk);
    case 4:
      return read_array(a, def);
    case 5:
      return read_array(a, skills);
    case 6:
      return read(a, masterpoint0);
    case 7:
      return read(a, masterpoint1);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string attack::_name() {
  return "attack";
}

// Here atk is a single integer, not the hero list that groundinfo keeps under the same name; the
// results of the attack go out as a list of change records.
int32_t attack::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, atk);
    case 2:
      return write(a, skill);
    case 3:
      return write_array(a, changes);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

// Tags 1 and 2 match those of sing member for member; only tag 3, the change list, is extra.
int32_t attack::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, atk);
    case 2:
      return read(a, skill);
    case 3:
      return read_array(a, changes);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

// The empty name marks a record that is coded as an element of over's statistics list and not as a
// message by itself.
std::string over::info::_name() {
  return "";
}

// All eight values are integers, so the compiler cannot notice two exchanged cases; check the
// numbers against the decoder when editing.
int32_t over::info::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, id);
    case 2:
      return write(a, phurt);
    case 3:
      return write(a, mhurt);
    case 4:
      return write(a, heal);
    case 5:
      return write(a, troops);
    case 6:
      return write(a, hurttroops);
    case 7:
      return write(a, maxtroops);
    case 8:
      return write(a, skillcount);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t over::info::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, id);
    case 2:
      return read(a, phurt);
    case 3:
      return read(a, mhurt);
    case 4:
      return read(a, heal);
    case 5:
      return read(a, troops);
    case 6:
      return read(a, hurttroops);
    case 7:
      return read(a, maxtroops);
    case 8:
      return read(a, skillcount);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string over::_name() {
  return "over";
}

// The outer record codes one result and the list; the eight numbers of each list element are
// handled by over::info, whose tags start again at 1.
int32_t over::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, result);
    case 2:
      return write_array(a, statistics);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t over::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, result);
    case 2:
      return read_array(a, statistics);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string waitmaster::_name() {
  return "waitmaster";
}

// With a single field, any tag other than 1 ends in ERROR.
int32_t waitmaster::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, team);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t waitmaster::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, team);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string operation::master::_name() {
  return "";
}

// Tags 1 to 3 belong to one list element and are independent of tag 1 of the enclosing operation,
// which is the list itself.
int32_t operation::master::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, round);
    case 2:
      return write(a, fight);
    case 3:
      return write(a, id);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t operation::master::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, round);
    case 2:
      return read(a, fight);
    case 3:
      return read(a, id);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string operation::_name() {
  return "operation";
}

int32_t operation::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write_array(a, list);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

// An operation has no values outside its list, so tag 1 is the one number it accepts.
int32_t operation::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read_array(a, list);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string sing::_name() {
  return "sing";
}

// The numbers agree with the first two of attack, but this record has no list, so tag 3 gives
// ERROR here.
int32_t sing::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, atk);
    case 2:
      return write(a, skill);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t sing::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, atk);
    case 2:
      return read(a, skill);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string roundopen::_name() {
  return "roundopen";
}

int32_t roundopen::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, round);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t roundopen::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, round);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string extra::_name() {
  return "extra";
}

// The value member is an integer here, whereas change keeps a float under that name, so the two
// are coded differently.
int32_t extra::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, type);
    case 2:
      return write(a, value);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t extra::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, type);
    case 2:
      return read(a, value);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string award::idcount::_name() {
  return "";
}

// One id and its count form an element of award's list.
int32_t award::idcount::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, id);
    case 2:
      return write(a, count);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

int32_t award::idcount::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, id);
    case 2:
      return read(a, count);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

std::string award::_name() {
  return "award";
}

// The atk member is a bool in this record, an integer in attack and sing, and a list in
// groundinfo; the same name does not mean the same coding.
int32_t award::_encode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return write(a, atk);
    case 2:
      return write_array(a, list);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

// Reads the flag and the list under the numbers used by the encoder; the list elements are decoded
// through award::idcount.
int32_t award::_decode_field(zprotobuf::zdll::args& a) {
  switch (a.tag) {
    case 1:
      return read(a, atk);
    case 2:
      return read_array(a, list);
    default:
      return zprotobuf::zdll::ERROR;
  }
}

}  // namespace battle::report
