/*
 * Checks how fingerprint text becomes name and digest entries and how entries are written back.
 */
#include "update/Fingerprint.h"

#include <gtest/gtest.h>

namespace {

using vdb::Fingerprint;

std::string Names(const Fingerprint& fp) {
  std::string out;
  for (const auto& e : fp.Entries()) out += e.name + "=" + e.digest + ";";
  return out;
}

// Each line is a digest, white space and a name; further words are ignored. A blank line ends the
// list, while a line with one word is skipped. A repeated name takes the later digest but keeps
// its first place, so a comes out as d3 ahead of b.
TEST(Fingerprint, ReadsLinesAsTheFormatGivesThem) {
  struct Row {
    const char* text;
    const char* expect;
  } rows[] = {
      {"d1 a\nd2 b", "a=d1;b=d2;"},
      {"d1 a\nd2 b\n", "a=d1;b=d2;"},
      {"d1 a\r\nd2 b\r\n", "a=d1;b=d2;"},
      {"d1 a\n\nd2 b\n", "a=d1;"},
      {"d1 a\r\n\r\nd2 b\n", "a=d1;"},
      {"d1 a\nd2 b\nd3 a\n", "a=d3;b=d2;"},
      {"d1\ta extra words\n", "a=d1;"},
      {"d1   a\n", "a=d1;"},
      {"lonely\nd2 b\n", "b=d2;"},
      {"", ""},
      {"\nd1 a", ""},
  };
  for (const auto& r : rows) EXPECT_EQ(Names(Fingerprint::Parse(r.text)), r.expect) << r.text;
}

TEST(Fingerprint, FormatReadsBackAndFindsNames) {
  std::string text = Fingerprint::Format({{"x/y", "aa"}, {"z", "bb"}});
  EXPECT_EQ(text, "aa x/y\nbb z\n");
  auto fp = Fingerprint::Parse(text);
  ASSERT_NE(fp.Find("z"), nullptr);
  EXPECT_EQ(*fp.Find("z"), "bb");
  EXPECT_EQ(fp.Find("nope"), nullptr);
}

}  // namespace
