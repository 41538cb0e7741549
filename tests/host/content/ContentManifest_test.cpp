/*
 * Checks the list of bundles and the dependency queries built on it. Parse takes a name and JSON
 * text, and gives either a manifest or a false value with a reason. Direct dependencies come back
 * as listed, while the full set follows them onward and must stop when the graph loops.
 */
#include "host/content/ContentManifest.h"

#include <gtest/gtest.h>

namespace {

using host::ContentManifest;
using Names = std::vector<std::string>;

TEST(ContentManifest, DependenciesAreTransitiveAndEndOnCycles) {
  std::string error;
  auto m = ContentManifest::Parse("AssetBundleManifest", R"({"bundles":[
      {"name":"main"},
      {"name":"ui","dependencies":["atlas","font"]},
      {"name":"atlas","dependencies":["font"]},
      {"name":"font","dependencies":["ui"]}]})",
                                  error);
  ASSERT_TRUE(m) << error;
  EXPECT_EQ(m->GetAllAssetBundles(), (Names{"main", "ui", "atlas", "font"}));
  EXPECT_EQ(m->GetDirectDependencies("ui"), (Names{"atlas", "font"}));
  // The graph loops from ui to atlas to font and back to ui. Starting at atlas, font comes first
  // and ui is reached through it; ui leads back to atlas, which is left out of its own result.
  EXPECT_EQ(m->GetAllDependencies("atlas"), (Names{"font", "ui"}));
  EXPECT_EQ(m->GetAllDependencies("main"), Names{});
  // An unlisted name gives an empty list, the same answer as a bundle without dependencies.
  EXPECT_EQ(m->GetAllDependencies("unknown"), Names{});
  auto again = ContentManifest::Parse("m", m->ToJson(), error);
  ASSERT_TRUE(again);
  // Font is reachable both directly and through atlas, yet appears once.
  EXPECT_EQ(again->GetAllDependencies("ui"), (Names{"atlas", "font"}));
}

TEST(ContentManifest, RejectsBadLists) {
  const std::pair<const char*, const char*> cases[] = {
      {"{}", "\"bundles\""},
      {R"({"bundles":[{"name":"a","dependencies":["b"]}]})", "unlisted bundle 'b'"},
      {R"({"bundles":[{"name":"../x"}]})", "unsafe"},
      {R"({"bundles":[{"name":"a"},{"name":"a"}]})", "twice"},
      {R"({"bundles":[{"dependencies":[]}]})", "without a name"},
  };
  for (const auto& [text, problem] : cases) {
    std::string error;
    EXPECT_FALSE(ContentManifest::Parse("m", text, error)) << text;
    EXPECT_NE(error.find(problem), std::string::npos) << error;
  }
}

}  // namespace
