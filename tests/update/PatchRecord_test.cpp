/*
 * Feeds hand-built patch bytes to vdb::read_record and checks the records and the final result.
 * PatchWriter encodes names and blobs, and the tests put the action byte in front. One helper
 * reads until the reader reports something other than a record, which is either the end or a
 * broken patch.
 */
#include "update/PatchRecord.h"

#include <gtest/gtest.h>

#include "update/PatchWriter.h"

namespace {

using vdb::PatchWriter;

// `last` tells how reading stopped; records read before a broken one are still returned. Moving
// `r` out leaves it empty for the next read.
std::vector<std::unique_ptr<vdb::CTRL>> ReadAll(const std::string& bytes, vdb::ReadResult& last,
                                                std::string& error) {
  vdb::MemorySource src(bytes.data(), bytes.size());
  vdb::Cursor in(&src);
  std::vector<std::unique_ptr<vdb::CTRL>> out;
  std::unique_ptr<vdb::CTRL> r;
  while ((last = vdb::read_record(in, r, error)) == vdb::ReadResult::Record)
    out.push_back(std::move(r));
  return out;
}

TEST(PatchRecord, ReadsEveryRecordKind) {
  std::string bytes = "\x10" + PatchWriter::Name("a") + PatchWriter::Blob("data") + "\x20" +
                      PatchWriter::Name("b") + PatchWriter::Blob("diff") + "\x30" +
                      PatchWriter::Name("c") + PatchWriter::Name("b") + PatchWriter::Blob("") +
                      "\x40" + PatchWriter::Name("d") + PatchWriter::Name("a") + "\x50" +
                      PatchWriter::Name("e");
  vdb::ReadResult last;
  std::string error;
  auto recs = ReadAll(bytes, last, error);
  EXPECT_EQ(last, vdb::ReadResult::End) << error;
  ASSERT_EQ(recs.size(), 5u);
  auto* n = dynamic_cast<vdb::NEW*>(recs[0].get());
  ASSERT_TRUE(n);
  EXPECT_EQ(n->name, "a");
  // The record gives its blob as offset and length within the source, so the payload is cut from
  // the original bytes.
  EXPECT_EQ(bytes.substr(n->data.offset, n->data.length), "data");
  EXPECT_EQ(dynamic_cast<vdb::DFX*>(recs[2].get())->namea, "b");
  EXPECT_EQ(dynamic_cast<vdb::CPY*>(recs[3].get())->namea, "a");
  EXPECT_EQ(recs[4]->act, vdb::action::CTRL_DEL);
}

TEST(PatchRecord, NameCountIsLittleEndian) {
  // 300 is 0x012c, so the low byte 2c comes first and 01 follows.
  EXPECT_EQ(PatchWriter::Name(std::string(300, 'n')).substr(0, 2), "\x2c\x01");
}

TEST(PatchRecord, EmptyPatchHoldsNoRecord) {
  vdb::ReadResult last;
  std::string error;
  EXPECT_TRUE(ReadAll("", last, error).empty());
  EXPECT_EQ(last, vdb::ReadResult::End);
}

TEST(PatchRecord, RefusesBrokenRecordsBeforeAllocating) {
  // Rows with zero bytes build std::string with an explicit length, because a plain literal would
  // stop at the first zero and lose the rest of the count.
  const std::string rows[] = {
      "\x11" + PatchWriter::Name("a"),                               // unknown action
      std::string("\x10\x05", 2),                                    // name count cut short
      "\x10" + std::string("\x09\x00", 2) + "abc",                   // name past the end
      "\x10" + PatchWriter::Name("a") + std::string("\x10\x00", 2),  // blob count cut short
      "\x10" + PatchWriter::Name("a") + std::string("\xff\xff\xff\x7f", 4) + "x",  // blob past end
      "\x10" + PatchWriter::Name("a") + std::string("\x00\x00\x00\x80", 4),        // not below 2^31
      "\x30" + PatchWriter::Name("a"),  // DFX without namea
  };
  for (const auto& bytes : rows) {
    vdb::ReadResult last;
    std::string error;
    auto recs = ReadAll(bytes, last, error);
    EXPECT_EQ(last, vdb::ReadResult::Broken) << error;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
