/*
 * Checks a bundle manifest's JSON form in both directions. One test writes a filled manifest with
 * ToJson and reads it back with Parse. The parameterised suite feeds Parse one malformed text per
 * case and looks for the expected reason in the error string. Parse hands back a value that tests
 * false on failure, with the reason left in the string passed by reference.
 */
#include "host/content/BundleManifest.h"

#include <gtest/gtest.h>

namespace {

using host::BundleManifest;

TEST(BundleManifest, RoundTripsThroughJson) {
  BundleManifest m;
  m.assets.push_back({"assets/a.txt", "TextAsset", "a/assets/a.txt", "a"});
  m.scenes.push_back({"GameMain", "scenes/GameMain.scene.json", "s/scenes/GameMain.scene.json"});
  std::string error;
  auto back = BundleManifest::Parse(m.ToJson(), error);
  // The assertion ends the test here on failure, so the empty result is never dereferenced below,
  // and the parser's reason is printed.
  ASSERT_TRUE(back) << error;
  ASSERT_EQ(back->assets.size(), 1u);
  EXPECT_EQ(back->assets[0].type, "TextAsset");
  EXPECT_EQ(back->assets[0].objectName, "a");
  ASSERT_EQ(back->scenes.size(), 1u);
  EXPECT_EQ(back->scenes[0].path, "scenes/GameMain.scene.json");
}

// The problem is a fragment that must occur somewhere in the error, so the rest of the wording may
// change without breaking a case.
struct BadCase {
  const char* json;
  const char* problem;
};

class BadManifest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadManifest, IsRejectedWithTheReason) {
  std::string error;
  EXPECT_FALSE(BundleManifest::Parse(GetParam().json, error));
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
}

// The two duplicate cases each isolate one uniqueness rule: name "a" repeats with entries "e" and
// "f", then entry "e" repeats under names "a" and "b". A missing format and format 2 are both
// refused with a reason that mentions the format.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadManifest,
    ::testing::Values(
        BadCase{"{", "not valid JSON"}, BadCase{"[]", "not a JSON object"},
        BadCase{R"({"assets":[]})", "format"}, BadCase{R"({"format":2,"assets":[]})", "format"},
        BadCase{R"({"format":1})", "\"assets\""},
        BadCase{R"({"format":1,"assets":[{"name":"a","type":"TextAsset"}]})", "\"entry\""},
        BadCase{R"({"format":1,"assets":[{"name":"../a","type":"TextAsset","entry":"e"}]})",
                "unsafe"},
        BadCase{R"({"format":1,"assets":[{"name":"a","type":"TextAsset","entry":"/e"}]})",
                "unsafe"},
        BadCase{R"({"format":1,"assets":[{"name":"A","type":"TextAsset","entry":"e"}]})",
                "lower-case"},
        BadCase{R"({"format":1,"assets":[{"name":"a","type":"Mesh","entry":"e"}]})",
                "unknown type"},
        BadCase{R"({"format":1,"assets":[{"name":"a","type":"TextAsset","entry":"e",
                                          "codec":"zstd"}]})",
                "unknown codec"},
        BadCase{R"({"format":1,"assets":[{"name":"a","type":"TextAsset","entry":"e"},
                                          {"name":"a","type":"TextAsset","entry":"f"}]})",
                "twice"},
        BadCase{R"({"format":1,"assets":[{"name":"a","type":"TextAsset","entry":"e"},
                                          {"name":"b","type":"TextAsset","entry":"e"}]})",
                "used twice"},
        BadCase{R"({"format":1,"assets":[],"scenes":[{"name":"a/b","path":"p","entry":"e"}]})",
                "bad name"}));

}  // namespace
