#include "host/content/FillBuffer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ResizeForFilling, GivesExactlyTheSizeAskedWhateverTheStringHeld) {
  const size_t mib = size_t{1} << 20;
  const size_t sizes[] = {0, 1, 4095, mib - 1, mib, mib + 4097, 5 * mib + 3};
  const std::string before[] = {"", "held", std::string(3 * mib, 'x'), std::string(9 * mib, 'y')};
  for (const auto& held : before)
    for (size_t size : sizes) {
      std::string s = held;
      host::ResizeForFilling(s, size);
      ASSERT_EQ(s.size(), size) << held.size();
      // Every byte is writable to the end, and nothing of the old text shows through.
      EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](char c) { return c == '\0'; }));
      std::fill(s.begin(), s.end(), 'z');
      EXPECT_EQ(s.c_str()[size], '\0');
    }
}

}  // namespace
