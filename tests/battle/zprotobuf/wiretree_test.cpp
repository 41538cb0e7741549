// Work buffers grow by doubling and keep their size; engine results pass through; missing entries
// fail by name.
#include "battle/zprotobuf/wiretree.h"

#include <gtest/gtest.h>

#include "host/battlelib/NativeModule.h"

using host::battlelib::NativeModule;
using zprotobuf::bytes;

namespace {

// A fake engine that needs a fixed number of bytes and records every buffer size it is offered.
std::vector<int32_t> g_offered;
// The smallest output size Encode accepts, kept apart from g_answer, the result it gives once the
// size is enough. SetUp clears g_offered but not these two, so a test that encodes sets the ones
// it depends on.
int32_t g_need = 0;
int32_t g_answer = 0;
// Only its address matters: it serves as a non-null handle for both the parsed schema and the
// queried type.
int g_schema = 1;

void* Parse(const char*) {
  return &g_schema;
}
void* Query(void*, const char*) {
  return &g_schema;
}
int32_t Encode(void*, uint8_t*, int32_t outsz, zproto_cb_t, intptr_t) {
  g_offered.push_back(outsz);
  // -1 is the one answer that makes the tree grow its buffer and call again; other negative
  // results go straight back to the caller.
  if (outsz < g_need) return -1;
  return g_answer;
}
int32_t Decode(void*, const uint8_t*, int32_t insz, zproto_cb_t, intptr_t) {
  return insz;
}
int32_t Unpack(const uint8_t*, int32_t insz, uint8_t*, int32_t outsz) {
  g_offered.push_back(outsz);
  return insz;
}

class Record : public zprotobuf::wire {
 public:
  std::string _name() override { return "r"; }
  int32_t _encode_field(zprotobuf::zdll::args&) override { return 0; }
  int32_t _decode_field(zprotobuf::zdll::args&) override { return 0; }
};

class FakeEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    g_offered.clear();
    NativeModule::Replace("battle", {{"cszparse", reinterpret_cast<void*>(&Parse)},
                                     {"cszquery", reinterpret_cast<void*>(&Query)},
                                     {"cszencode", reinterpret_cast<void*>(&Encode)},
                                     {"cszdecode", reinterpret_cast<void*>(&Decode)},
                                     {"cszunpack", reinterpret_cast<void*>(&Unpack)}});
  }
  void TearDown() override { NativeModule::Restore("battle"); }
};

}  // namespace

TEST_F(FakeEngine, EncodeGrowsByDoublingAndTheSizeStays) {
  zprotobuf::wiretree tree("x");
  Record r;
  bytes out;
  g_need = 200;
  g_answer = 200;
  EXPECT_EQ(tree.encode(r, out), 200);
  // 64 and 128 are below the 200 bytes needed and 256 is the first size that fits. The output is
  // then cut to the 200 bytes reported, not the 256 offered.
  EXPECT_EQ(g_offered, (std::vector<int32_t>{64, 128, 256}));
  EXPECT_EQ(tree.buffsize, 256);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->size(), 200u);
  g_offered.clear();
  EXPECT_EQ(tree.encode(r, out), 200);
  // The grown buffer is kept, so the second encode fits at once and makes a single call.
  EXPECT_EQ(g_offered, (std::vector<int32_t>{256}));
}

TEST_F(FakeEngine, EncodeFailureLeavesNoOutputAndZeroGivesAnEmptyArray) {
  zprotobuf::wiretree tree("x");
  Record r;
  bytes out = bytes::Of({1});
  // With no minimum size the fake goes directly to g_answer, so -3 comes from the engine and not
  // from a lack of room.
  g_need = 0;
  g_answer = -3;
  EXPECT_EQ(tree.encode(r, out), -3);
  EXPECT_FALSE(out);
  g_answer = 0;
  EXPECT_EQ(tree.encode(r, out), 0);
  // Zero is a success: the output is an array of length 0, which callers can tell from the null
  // left by a failure.
  ASSERT_TRUE(out);
  EXPECT_TRUE(out->empty());
}

TEST_F(FakeEngine, AnEngineThatNeverFitsIsCappedInsteadOfExhaustingMemory) {
  zprotobuf::wiretree tree("x");
  Record r;
  bytes out;
  // No buffer size short of INT32_MAX satisfies the fake, so only the cap can end the doubling,
  // and the engine's last -1 becomes the result.
  g_need = INT32_MAX;
  EXPECT_EQ(tree.encode(r, out), -1);
  EXPECT_FALSE(out);
  EXPECT_LE(tree.buffsize, zprotobuf::wiretree::kMaxBuffer);
}

TEST_F(FakeEngine, DecodeAndUnpackGrowBeforeTheFirstCall) {
  zprotobuf::wiretree tree("x");
  Record r;
  // 70 bytes do not fit the starting 64, so the buffer doubles once. The fake Decode never asks
  // for more room, which means the growth came from the input size alone.
  EXPECT_EQ(tree.decode(r, bytes::Of(std::vector<uint8_t>(70)), 70), 70);
  EXPECT_EQ(tree.buffsize, 128);
  zprotobuf::wiretree fresh("x");
  bytes out;
  EXPECT_EQ(fresh.unpack(bytes::Of(std::vector<uint8_t>(40)), 40, out), 40);
  // 40 bytes would fit in 64, yet the first offer is already 128: unpack reserves more room than
  // its input is long, without waiting for a failed call.
  EXPECT_EQ(g_offered.front(), 128);
  EXPECT_EQ(fresh.buffsize, 128);
}

TEST_F(FakeEngine, SizesFromOutsideAreCheckedBeforeAnyAllocation) {
  zprotobuf::wiretree tree("x");
  Record r;
  EXPECT_EQ(tree.decode(r, bytes::Of(std::vector<uint8_t>(4)), 5),
            -3);  // more than the array holds
  EXPECT_EQ(tree.decode(r, bytes::Of({}), -1), -3);
  EXPECT_EQ(tree.decode(r, static_cast<const uint8_t*>(nullptr), 8), -3);
  // A null pointer is accepted only together with a size of zero, where there is nothing to read.
  EXPECT_EQ(tree.decode(r, static_cast<const uint8_t*>(nullptr), 0), 0);
  // Still the starting size, so none of the refused lengths caused any growth.
  EXPECT_EQ(tree.buffsize, 64);
}

TEST_F(FakeEngine, AMissingEntryFailsOnFirstUseNamingTheMethod) {
  zprotobuf::wiretree tree("x");
  bytes out;
  try {
    // The table installed by SetUp has no entry for this call, yet constructing the tree
    // succeeded; the lookup fails only here.
    tree.pack(bytes::Of({1, 2}), 2, out);
    FAIL() << "pack without an entry";
  } catch (const host::battlelib::NotSupported& e) {
    EXPECT_EQ(e.Method(), "pack");
  }
}
