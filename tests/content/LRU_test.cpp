#include "content/LRU.h"

#include <gtest/gtest.h>

namespace {

TEST(LRU, FullSetPushesOutTheOldestAndMovesReaddedElements) {
  std::vector<int> out;
  LRU<int> lru(3, [&](const int& v) { out.push_back(v); });
  for (int v : {1, 2, 3}) lru.add(v);
  lru.add(1);  // now the newest
  lru.add(4);  // pushes out 2
  EXPECT_EQ(std::vector<int>{2}, out);
  lru.remove(3);  // no finalizer
  lru.remove(99);
  EXPECT_EQ(std::vector<int>{2}, out);
  lru.add(5);
  lru.add(6);  // pushes out 1
  lru.clear();
  EXPECT_EQ((std::vector<int>{2, 1, 4, 5, 6}), out);
  EXPECT_EQ(0u, lru.size());
  for (int v = 10; v < 20; ++v) lru.add(v);  // the pool of nodes is reused without limit
  EXPECT_EQ(3u, lru.size());
}

}  // namespace
