// Widget file codec: the fixture layout, round trips and files that lie about their size.
#include "maps/hex/WidgetScene.h"

#include <gtest/gtest.h>

#include <string>

using namespace WorldMap;

namespace {

// The span only borrows the string's bytes, so keep the string alive while the reader is in use.
WidgetReader Reader(const std::string& s) {
  return WidgetReader(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

}  // namespace

TEST(WidgetScene, ReadsTheFixtureInFileOrder) {
  // The length is explicit because the data holds zero bytes: a 4-byte count, then 16 bytes per
  // entry (type and three little-endian floats), 4 + 2 * 16 = 36. For example, 00 00 44 41 is
  // 12.25.
  const std::string bytes(
      "\x02\x00\x00\x00"
      "\x03\x00\x00\x00\x00\x00\x80\x3f\x00\x00\x00\x00\x00\x00\x00\x40"
      "\x07\x00\x00\x00\x00\x00\x44\x41\x00\x00\x00\x00\x00\x00\x18\x41",
      36);
  WidgetReader r = Reader(bytes);
  WidgetScene s;
  ASSERT_TRUE(s.Unmarshal(r));
  ASSERT_EQ(s.list.size(), 2u);
  EXPECT_EQ(s.list[0]->type, 3u);
  EXPECT_EQ(s.list[0]->pos, host::Vector3(1, 0, 2));
  EXPECT_EQ(s.list[1]->type, 7u);
  EXPECT_EQ(s.list[1]->pos, host::Vector3(12.25f, 0, 9.5f));
  // The bytes carry no xid, so only the step between neighbours is pinned, not the starting value.
  EXPECT_EQ(s.list[1]->xid, s.list[0]->xid + 1);

  WidgetWriter w;
  s.Marshal(w);
  EXPECT_EQ(w.Bytes(), bytes);
  WidgetScene shared(s.list);
  EXPECT_EQ(shared.list[1], s.list[1]);
}

TEST(WidgetScene, CountsThatTheBytesCannotHold) {
  // The last row has 4 + 16 + 1 bytes for a count of 2, so the first entry is kept and the parse
  // still fails.
  struct Row {
    std::string bytes;
    bool complete;
    size_t entries;
  } rows[] = {
      {std::string("\x00\x00\x00\x00", 4), true, 0},
      {std::string("\xfe\xff\xff\xff", 4), true, 0},   // negative: no entry
      {std::string("\xff\xff\xff\x7f", 4), false, 0},  // huge: nothing reserved, nothing read
      {std::string("\x01\x00\x00", 3), false, 0},
      {std::string("\x02\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
                   "\x00\x01",
                   21),
       false, 1},
  };
  for (const Row& row : rows) {
    WidgetReader r = Reader(row.bytes);
    WidgetScene s;
    EXPECT_EQ(s.Unmarshal(r), row.complete) << row.bytes.size();
    EXPECT_EQ(s.list.size(), row.entries) << row.bytes.size();
    // Reserving from the claimed count would show up here as a large capacity.
    EXPECT_LE(s.list.capacity(), 1u);
  }
}

TEST(WidgetScene, StopRequestEndsTheParse) {
  WidgetScene src;
  for (int i = 0; i < 10; ++i)
    src.list.push_back(std::make_shared<WidgetEntry>(1, host::Vector3()));
  WidgetWriter w;
  src.Marshal(w);
  std::stop_source stop;
  // Stopping before the parse means even the first of ten valid entries must not be read.
  stop.request_stop();
  WidgetReader r = Reader(w.Bytes());
  WidgetScene s;
  EXPECT_FALSE(s.Unmarshal(r, stop.get_token()));
  EXPECT_TRUE(s.list.empty());
}
