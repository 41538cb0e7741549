// The report records against hand-written wire bytes, so a fault shared by encoder and decoder
// shows.
#include "battle/report/wirep.h"

#include <gtest/gtest.h>

#include "battle/report/serializer.h"
#include "host/battlelib/RecordSchema.h"
#include "host/battlelib/WireWriter.h"

using namespace battle::report;
using zprotobuf::bytes;

namespace {

// Checks that battle report records encode to known bytes and decode from them, and that damaged
// input is refused. Fixed byte lists pin the layout, round trips cover the larger records, and
// direct calls to _decode_field and _encode_field reach single tags and array indices. Parsing
// walks the fields of a record and creates the nested records of its arrays on the way. A negative
// result means failure; a successful parse returns the number of bytes it used.
bytes Hex(std::initializer_list<int> v) {
  std::vector<uint8_t> b;
  for (int x : v) b.push_back(static_cast<uint8_t>(x));
  return bytes::Of(std::move(b));
}

// A serializer that leaves no output gives an empty vector, so the comparison fails without
// reading through a null.
std::vector<uint8_t> Encoded(zprotobuf::wire& r) {
  bytes out;
  EXPECT_GE(r._serialize(out), 0);
  return out ? *out : std::vector<uint8_t>{};
}

}  // namespace

TEST(ReportSchema, CompilesWithTheEventNumbers) {
  std::string error;
  auto schema = host::battlelib::RecordSchema::Compile(serializer::instance().protodef, &error);
  ASSERT_TRUE(schema) << error;
  struct Row {
    const char* name;
    int number;
  };
  // The number 4 is not in this list, so the numbers can't be derived from the order of the names.
  for (Row r : {Row{"change", 0}, Row{"groundinfo", 1}, Row{"attack", 2}, Row{"over", 3},
                Row{"waitmaster", 5}, Row{"operation", 6}, Row{"sing", 7}, Row{"roundopen", 8},
                Row{"extra", 9}, Row{"award", 10}})
    EXPECT_EQ(serializer::instance().tag(r.name), r.number) << r.name;
  EXPECT_EQ(attack()._tag(), 2);
  EXPECT_EQ(award()._tag(), 10);
}

TEST(GoldenBytes, SmallMessagesEncodeToTheirFixtures) {
  roundopen ro;
  ro.round = 3;
  // A field is a three-byte header that begins with the tag, a four-byte length with the low byte
  // first, and then the value. Here tag 1 has length 4 and value 3.
  EXPECT_EQ(Encoded(ro), *Hex({1, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0}));
  sing s;
  s.atk = 4;
  s.skill = 1001;
  // 1001 is 3 * 256 + 233, so its low byte 0xE9 comes before the 3.
  EXPECT_EQ(Encoded(s),
            *Hex({1, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 2, 0, 0, 4, 0, 0, 0, 0xE9, 3, 0, 0}));
  award aw;
  aw.atk = true;
  auto item = std::make_shared<award::idcount>();
  item->id = 7;
  item->count = 2;
  aw.list = host::lua::Array<std::shared_ptr<award::idcount>>::Of({item});
  // For an array, the third header byte is 1 and the next four bytes hold the element count. Each
  // element is preceded by its own size: two fields of 11 bytes make 22.
  EXPECT_EQ(Encoded(aw), *Hex({1, 0, 0, 1, 0, 0, 0, 1, 2, 0, 1, 1, 0, 0, 0, 22, 0, 0, 0, 1, 0,
                               0, 4, 0, 0, 0, 7, 0, 0, 0, 2, 0, 0, 4, 0, 0, 0,  2, 0, 0, 0}));
}

TEST(GoldenBytes, AttackFixtureDecodesIntoItsChange) {
  // Two plain fields take 22 bytes, the array header and count 7, and the element size 4. The
  // element itself has six fields of 11 bytes, or 66, for 99 in all.
  std::vector<uint8_t> b = {1, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 2, 0,  0, 4, 0, 0,
                            0, 0, 0, 0, 0, 3, 0, 1, 1, 0, 0, 0, 66, 0, 0, 0};
  for (auto [tag, v] :
       std::initializer_list<std::pair<int, int>>{{1, 1}, {2, 0}, {3, 4}, {4, 0}, {5, 114}})
    b.insert(b.end(), {uint8_t(tag), 0, 0, 4, 0, 0, 0, uint8_t(v), 0, 0, 0});
  // The float 950.5 has the bits 0x446DA000, stored with the low byte first.
  b.insert(b.end(), {6, 0, 0, 4, 0, 0, 0, 0x00, 0xA0, 0x6D, 0x44});
  ASSERT_EQ(b.size(), 99u);
  attack a;
  EXPECT_EQ(a._parse(bytes::Of(b), 99), 99);
  EXPECT_EQ(a.atk, 1);
  ASSERT_TRUE(a.changes);
  ASSERT_EQ(a.changes->size(), 1u);
  const change& c = *(*a.changes)[0];
  EXPECT_EQ(c.type, 1);
  EXPECT_EQ(c.hero, 4);
  EXPECT_EQ(c.id, 114);
  EXPECT_FLOAT_EQ(c.value, 950.5f);
  EXPECT_EQ(Encoded(a), b);
}

TEST(Arrays, EmptyStaysEmptyAndMissingStaysAbsent) {
  groundinfo g;
  // skills is present with no elements, while atk is never set. Both must come back as empty
  // arrays.
  g.skills = host::lua::Array<int32_t>::Of({});
  auto bytesOut = Encoded(g);
  // Absent arrays encode as empty ones, so no caller must fill every array first.
  groundinfo back;
  ASSERT_GE(back._parse(bytes::Of(bytesOut), static_cast<int32_t>(bytesOut.size())), 0);
  ASSERT_TRUE(back.skills);
  EXPECT_TRUE(back.skills->empty());
  ASSERT_TRUE(back.atk);
  EXPECT_TRUE(back.atk->empty());

  groundinfo onlyScene;
  // Only tag 1 is in these bytes. Decoding does not create arrays for tags it never meets, so
  // skills and atk stay null.
  auto scene = Hex({1, 0, 0, 4, 0, 0, 0, 9, 0, 0, 0});
  EXPECT_GE(onlyScene._parse(scene, 11), 0);
  EXPECT_EQ(onlyScene.scene, 9);
  EXPECT_FALSE(onlyScene.skills);
  EXPECT_FALSE(onlyScene.atk);
}

TEST(RoundTrip, EveryWholeMessageKeepsItsFields) {
  groundinfo g;
  g.scene = 2;
  g.mround = 8;
  g.masterpoint0 = 3;
  auto h = std::make_shared<heroinfo>();
  h->pos = 1;
  h->troops = 1234.5f;
  h->slot3 = 77;
  auto p = std::make_shared<prop>();
  p->id = 5;
  p->val = 0.25f;
  h->armprops = host::lua::Array<std::shared_ptr<prop>>::Of({p});
  // The same record is listed twice, and it must be written out in full for each place.
  g.atk = host::lua::Array<std::shared_ptr<heroinfo>>::Of({h, h});
  // The -1 checks that the sign survives the four-byte form.
  g.skills = host::lua::Array<int32_t>::Of({301, 302, -1});
  auto bytesOut = Encoded(g);
  groundinfo back;
  ASSERT_EQ(back._parse(bytes::Of(bytesOut), static_cast<int32_t>(bytesOut.size())),
            static_cast<int32_t>(bytesOut.size()));
  EXPECT_EQ(back.mround, 8);
  EXPECT_EQ(*back.skills, (std::vector<int32_t>{301, 302, -1}));
  ASSERT_EQ(back.atk->size(), 2u);
  EXPECT_FLOAT_EQ((*back.atk)[1]->troops, 1234.5f);
  EXPECT_EQ((*back.atk)[1]->slot3, 77);
  EXPECT_FLOAT_EQ((*(*back.atk)[0]->armprops)[0]->val, 0.25f);
  // Encoding the decoded record again also covers the fields that are not compared one by one.
  EXPECT_EQ(Encoded(back), bytesOut);

  over o;
  o.result = 1;
  auto s = std::make_shared<over::info>();
  s->phurt = 11;
  s->mhurt = 22;
  s->skillcount = 3;
  o.statistics = host::lua::Array<std::shared_ptr<over::info>>::Of({s});
  auto ob = Encoded(o);
  over ob2;
  ASSERT_GE(ob2._parse(bytes::Of(ob), static_cast<int32_t>(ob.size())), 0);
  EXPECT_EQ((*ob2.statistics)[0]->phurt, 11);
  EXPECT_EQ((*ob2.statistics)[0]->mhurt, 22);

  operation op;
  auto m = std::make_shared<operation::master>();
  m->round = 2;
  m->fight = 1;
  m->id = 9001;
  op.list = host::lua::Array<std::shared_ptr<operation::master>>::Of({m});
  auto opb = Encoded(op);
  operation op2;
  ASSERT_GE(op2._parse(bytes::Of(opb), static_cast<int32_t>(opb.size())), 0);
  EXPECT_EQ((*op2.list)[0]->id, 9001);
}

TEST(FieldDispatch, UndeclaredTagsAreErrors) {
  struct Row {
    std::shared_ptr<zprotobuf::wire> record;
    int lastTag;
  };
  std::vector<Row> rows = {
      {std::make_shared<change>(), 6},     {std::make_shared<heroinfo>(), 15},
      {std::make_shared<groundinfo>(), 7}, {std::make_shared<over::info>(), 8},
      {std::make_shared<attack>(), 3},     {std::make_shared<operation::master>(), 3},
      {std::make_shared<prop>(), 2},       {std::make_shared<over>(), 2},
      {std::make_shared<sing>(), 2},       {std::make_shared<extra>(), 2},
      {std::make_shared<award>(), 2},      {std::make_shared<award::idcount>(), 2},
      {std::make_shared<waitmaster>(), 1}, {std::make_shared<operation>(), 1},
      {std::make_shared<roundopen>(), 1},
  };
  uint8_t room[16] = {};
  for (auto& r : rows) {
    for (int tag : {0, r.lastTag + 1, -1}) {
      zargs a{};
      a.tag = tag;
      // Ample space is given so that the failure comes from the tag and not from a short buffer.
      a.buff = room;
      a.buffsz = 16;
      EXPECT_EQ(r.record->_decode_field(a), -3) << r.record->_name() << " " << tag;
      EXPECT_EQ(r.record->_encode_field(a), -3) << r.record->_name() << " " << tag;
    }
  }
}

TEST(CorruptBytes, ArrayCountsAndIndicesFromOutsideAreChecked) {
  // An element before the array was created, an index past the count, and a huge count.
  heroinfo h;
  zargs a{};
  uint8_t room[4] = {};
  // Tag 14 is an array of records. Index 1 arrives before index 0 has created the array, so there
  // is nowhere to store the element.
  a.tag = 14;
  a.idx = 1;
  a.len = 2;
  a.buff = room;
  EXPECT_EQ(h._decode_field(a), -3);
  a.idx = 0;
  a.len = -5;
  EXPECT_EQ(h._decode_field(a), -3);
  // About a billion elements against a buffer size of 0. The count must be refused before anything
  // of that size is allocated.
  a.len = 1 << 30;
  EXPECT_EQ(h._decode_field(a), -3);
  groundinfo g;
  a.tag = 5;
  a.idx = 0;
  a.len = 1;
  a.buffsz = 4;
  // Index 0 creates the array with one element and reports the 4 bytes it read. Index 1 is then
  // equal to the count and is refused.
  EXPECT_EQ(g._decode_field(a), 4);
  a.idx = 1;
  EXPECT_EQ(g._decode_field(a), -3);
  // Truncated bytes fail the whole decode.
  attack at;
  // The header promises 4 bytes of value, but only 2 follow.
  auto truncated = Hex({1, 0, 0, 4, 0, 0, 0, 1, 0});
  EXPECT_EQ(at._parse(truncated, 9), -3);
}

namespace {
std::vector<uint8_t> AttackOn(int heroes, bool breakLast) {
  using host::battlelib::WireWriter;
  std::vector<std::vector<uint8_t>> changes;
  for (int h = 0; h < heroes; ++h) {
    // Tags 3 and 6 are the hero and value fields of change, so hero 2 carries the value 21.
    auto c = WireWriter().Int(3, h).Float(6, 10.5f * h).Bytes();
    // Cut before the outer array is built, so the damage lies inside this element and those before
    // it still decode.
    if (breakLast && h == heroes - 1) c.resize(c.size() - 1);  // a field cut short
    changes.push_back(std::move(c));
  }
  return WireWriter().Int(1, 2).Int(2, 3001).Array(3, changes).Bytes();
}
}  // namespace

TEST(Arrays, ElementsAreDistinctRecordsAndAParseAgainGivesAFreshArray) {
  auto bytes = AttackOn(3, false);
  attack a;
  ASSERT_EQ(a._parse(bytes.data(), static_cast<int32_t>(bytes.size())),
            static_cast<int32_t>(bytes.size()));
  ASSERT_TRUE(a.changes);
  ASSERT_EQ(a.changes->size(), 3u);
  for (int h = 0; h < 3; ++h) {
    const auto& c = (*a.changes)[static_cast<size_t>(h)];
    ASSERT_TRUE(c);
    EXPECT_EQ(c->hero, h);
    EXPECT_EQ(c->value, 10.5f * h);
  }
  EXPECT_NE((*a.changes)[0].get(), (*a.changes)[1].get());

  // An element kept from the first parse outlives its array and is not touched by the next.
  auto kept = (*a.changes)[2];
  // Holding the old array keeps its storage in use, so the new one can't get the same address and
  // the comparison of pointers below is meaningful.
  auto keptArray = a.changes;
  auto other = AttackOn(1, false);
  ASSERT_GT(a._parse(other.data(), static_cast<int32_t>(other.size())), 0);
  EXPECT_EQ(a.changes->size(), 1u);
  EXPECT_NE(a.changes.Data(), keptArray.Data());
  // With both arrays released, kept is what still owns the record, and its fields must be intact.
  a.changes = {};
  keptArray = {};
  EXPECT_EQ(kept->hero, 2);
  EXPECT_EQ(kept->value, 21.0f);
}

TEST(CorruptBytes, AnElementThatFailsIsLeftFreshAndTheParseFails) {
  auto bytes = AttackOn(3, true);
  attack a;
  EXPECT_LT(a._parse(bytes.data(), static_cast<int32_t>(bytes.size())), 0);
  ASSERT_TRUE(a.changes);
  // The array keeps its full length after the failure, with the elements decoded earlier still in
  // place.
  ASSERT_EQ(a.changes->size(), 3u);
  EXPECT_EQ((*a.changes)[1]->hero, 1);
  const auto& last = (*a.changes)[2];
  ASSERT_TRUE(last);
  // The hero field, 2, comes before the damaged value. Reading 0 here shows that a half-filled
  // record is not left in the array.
  EXPECT_EQ(last->hero, 0);
  EXPECT_EQ(last->value, 0.0f);
}
