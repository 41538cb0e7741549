/*
 * Checks the applier of the simple copy and insert format, which starts with four head bytes
 * followed by operations. Byte 1 copies a range of the old content and byte 2 inserts bytes
 * carried in the diff. Most cases run in one go through patch_content, and the last drives
 * DiffApplier::Step with a budget.
 */
#include "update/DiffApplier.h"

#include <gtest/gtest.h>

#include "update/PatchWriter.h"

namespace {

std::vector<uint8_t> B(const std::string& s) {
  return {s.begin(), s.end()};
}
std::string S(const std::vector<uint8_t>& v) {
  return {v.begin(), v.end()};
}

// Operands are 32-bit with the low byte first, so 10 is written as 0a 00 00 00.
std::string Le32(uint32_t v) {
  return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}
std::string Copy(uint32_t off, uint32_t len) {
  return "\x01" + Le32(off) + Le32(len);
}
std::string Insert(const std::string& bytes) {
  return "\x02" + Le32(uint32_t(bytes.size())) + bytes;
}

// A copy reaching outside the old content ends the output there but still counts as success.
// Offset 6 with length 6 needs 12 bytes of 11, so hello remains and later operations are not run.
// A sum of 0xffffffff + 2 kept in 32 bits would wrap to 1 and wrongly pass.
TEST(DiffApplier, AppliesOperationsAsTheFormatGivesThem) {
  const std::string head("\0\0\0\0", 4);
  struct Row {
    std::string diff;
    std::string expect;
  } rows[] = {
      {head + Copy(0, 6) + Insert("there ") + Copy(6, 5), "hello there world"},
      {head, ""},
      {"\x01\x02", ""},
      {head + Copy(0, 5) + Copy(6, 6), "hello"},             // one byte past the end: prefix only
      {head + "\x07\x09" + Copy(0, 5), "hello"},             // unknown bytes are skipped
      {head + Copy(0xffffffffu, 2) + Insert("x"), ""},       // no 32-bit wrap in the bound
      {head + Insert("") + Copy(11, 0) + Insert("z"), "z"},  // empty operations
  };
  for (const auto& r : rows) {
    std::vector<uint8_t> out;
    std::string error;
    ASSERT_TRUE(vdb::patch_content(B("hello world"), B(r.diff), out, 1 << 20, &error)) << error;
    EXPECT_EQ(S(out), r.expect);
  }
}

// Unlike a copy out of range, an operation cut short by the end of the diff is an error. The last
// case writes 11 bytes and then 11 more, 22 against a cap of 20.
TEST(DiffApplier, RefusesCutShortOperandsAndOutputAboveTheCap) {
  const std::string head("\0\0\0\0", 4);
  for (const std::string& diff :
       {head + "\x01\x00\x00", head + Copy(0, 1).substr(0, 8), head + "\x02\x01",
        head + "\x02" + Le32(10) + "short", head + "\x02" + Le32(0x7fffffff)}) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_FALSE(vdb::patch_content(B("hello world"), B(diff), out, 1 << 20, &error));
    EXPECT_FALSE(error.empty());
  }
  std::vector<uint8_t> out;
  std::string error;
  EXPECT_FALSE(
      vdb::patch_content(B("hello world"), B(head + Copy(0, 11) + Copy(0, 11)), out, 20, &error));
  EXPECT_EQ(error, "output above the size cap");
}

// A single copy of 3145728 bytes with a budget of 1048576 per step must be split and resumed in
// the middle. The tail adds four bytes to the total.
TEST(DiffApplier, StepsStopAtTheBudgetAndResume) {
  std::vector<uint8_t> old(3 << 20, 'o');
  vdb::DiffBuilder d;
  d.Copy(0, old.size());
  d.Insert("tail");
  auto diff = d.Bytes();
  vdb::MemorySource oldSrc(old.data(), old.size()), diffSrc(diff.data(), diff.size());
  vdb::MemoryOutput out(1 << 30);
  vdb::DiffApplier a(&oldSrc, vdb::Cursor(&diffSrc), &out);
  int steps = 0;
  vdb::DiffApplier::Result r;
  while ((r = a.Step(1 << 20)) == vdb::DiffApplier::Result::More) ++steps;
  EXPECT_EQ(r, vdb::DiffApplier::Result::Done);
  EXPECT_GE(steps, 2);
  EXPECT_EQ(out.Bytes().size(), old.size() + 4);
  EXPECT_EQ(a.Produced(), old.size() + 4);
}

}  // namespace
