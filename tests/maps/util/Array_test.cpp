// Growth, clearing and slot access of the growable array.
#include "maps/util/Array.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

TEST(Array, SixtyFifthPushDoublesAndKeepsElements) {
  Array<std::string> a(64);
  for (int i = 0; i < 64; ++i) a.push(std::to_string(i));
  EXPECT_EQ(a.Capacity(), 64);
  a.push("64");
  EXPECT_EQ(a.Capacity(), 128);
  EXPECT_EQ(a.count(), 65);
  for (int i = 0; i <= 64; ++i) EXPECT_EQ(a[i], std::to_string(i));
  // These 64 pushes bring the count to 129, one more than 128 slots hold, so the store doubles
  // again.
  for (int i = 65; i <= 128; ++i) a.push("x");
  EXPECT_EQ(a.Capacity(), 256);
}

TEST(Array, ClearDropsReferencesAndKeepsStore) {
  Array<std::shared_ptr<int>> a(4);
  auto held = std::make_shared<int>(7);
  a.push(held);
  a.push(held);
  // One reference is held here and two in the slots.
  EXPECT_EQ(held.use_count(), 3);
  a.clear();
  // Clearing has to overwrite the slots; resetting the count alone would keep the objects alive.
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(a.count(), 0);
  EXPECT_EQ(a.Capacity(), 4);
  EXPECT_EQ(a[0], nullptr);
}

TEST(Array, IndexerIsBoundedByCapacity) {
  Array<int> a(8);
  a.push(5);
  EXPECT_EQ(a[1], 0);
  EXPECT_THROW(a[8], std::out_of_range);
  EXPECT_THROW(a[-1], std::out_of_range);
  // Writing through the indexer reaches a slot past the count without changing the count.
  a[3] = 9;
  EXPECT_EQ(a.count(), 1);
  EXPECT_EQ(a[3], 9);
  // Adjusting sets the count to 3, so the next push lands in slot 3 and replaces the 9.
  a.adjust(3);
  a.push(4);
  EXPECT_EQ(a[3], 4);
  EXPECT_EQ(a.count(), 4);
}

TEST(Array, OutOfRangeAdjustAndTinyCapacity) {
  Array<int> a(2);
  EXPECT_THROW(a.adjust(3), std::out_of_range);
  EXPECT_THROW(a.adjust(-1), std::out_of_range);
  EXPECT_EQ(a.count(), 0);
  // A count equal to the capacity is allowed, and the next push then grows the store.
  a.adjust(2);
  a.push(1);
  EXPECT_EQ(a.Capacity(), 4);

  // A negative capacity is treated as 0. Doubling 0 gives 0, so growth from an empty store needs a
  // minimum step.
  for (int cap : {0, -5}) {
    Array<int> empty(cap);
    EXPECT_EQ(empty.Capacity(), 0);
    empty.push(3);
    empty.push(4);
    EXPECT_EQ(empty.count(), 2);
    EXPECT_EQ(empty[1], 4);
  }
}
