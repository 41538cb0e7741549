/*
 * Checks that parsing a package list restores what was written into it, and that damaged lists end
 * in framework exceptions with exact messages. Good input is built by the writer as a string,
 * copied into a byte vector and parsed. Bad input comes from cutting or patching such a string, or
 * from writing a wrong index. Parsed fields are compared directly, while errors pass through a
 * helper that turns the exception into its text.
 */
#include "content/PackageList.h"

#include <gtest/gtest.h>

#include "PackageListWriter.h"
#include "core/QuarnFrameworkException.h"

namespace {

using QuarnFramework::Resource::LoadType;
using QuarnFramework::Resource::PackageList;

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

// Only framework exceptions are turned into text. Any other type escapes and fails the test, so a
// parser must wrap its own errors.
std::string ErrorOf(const std::string& bytes) {
  try {
    PackageList::Parse(Bytes(bytes));
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(PackageList, NamesAreUnscrambledWithTheListKeyOrTheResourceHash) {
  kvltest::PackageListWriter w;
  // The hash -7 makes the asset key f9 ff ff ff, so a negative hash is covered as well.
  std::string bytes = w.Write("1.4.2", 77,
                              {{"ui/main", std::nullopt, 1, -7, {{"ui/main/a.prefab", {"b"}}}},
                               {"lang", std::string("en"), 0, 5, {{"b", {}}}}},
                              {{"base", {1, 0}}});
  PackageList list = PackageList::Parse(Bytes(bytes));
  EXPECT_EQ("1.4.2", list.ApplicableGameVersion);
  EXPECT_EQ(77, list.InternalResourceVersion);
  ASSERT_EQ(2u, list.Resources.size());
  EXPECT_EQ(LoadType::LoadFromMemory, list.Resources[0].ResourceLoadType);
  EXPECT_EQ("ui/main/a.prefab", list.Resources[0].Assets[0].Name);
  EXPECT_EQ("b", list.Resources[0].Assets[0].DependencyAssetNames[0]);
  EXPECT_EQ("lang.en", list.Resources[1].FullName());
  EXPECT_EQ((std::vector<uint16_t>{1, 0}), list.Groups[0].ResourceIndices);
}

TEST(PackageList, BadListsRaiseTheirErrors) {
  kvltest::PackageListWriter w;
  std::string good = w.Write("1", 1, {{"a", std::nullopt, 0, 1, {}}}, {});
  std::string badVersion = good;
  // Byte 3 is the version byte, straight after the three header letters.
  badVersion[3] = 1;
  // Keeps everything before the resource count: 8 bytes of header and key, 2 for the version
  // string "1" and 8 for two integers. The huge count written next therefore lands where the
  // resource count belongs.
  std::string hugeCount = good.substr(0, 8 + 2 + 8);
  kvltest::PackageListWriter::I32(hugeCount, 0x7fffffff);
  struct Case {
    std::string bytes;
    std::string error;
  } cases[] = {
      {"QXZ" + good.substr(3), "Package list header is invalid."},
      {badVersion, "Package list version is invalid."},
      {w.Write("1", 1, {{"a", std::nullopt, 0, 1, {}}}, {{"g", {1}}}),
       "Package index '1' is invalid, resource count is '1'."},
      {good.substr(0, good.size() - 2), "Parse package list exception 'the list ends early'."},
      {hugeCount, "Parse package list exception 'a count of 2147483647 does not fit the list'."},
      {"QX", "Parse package list exception 'the list ends early'."},
  };
  for (const auto& c : cases) EXPECT_EQ(c.error, ErrorOf(c.bytes));
}

}  // namespace
