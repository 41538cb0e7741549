/*
 * Feeds the bundle loader damaged files, broken dependencies and bad manifests, and checks that a
 * failure costs nothing but the failed load. The tests pack bundles, break something before or
 * after the loader starts, and then request assets. Most end in ExpectCleanFailure, which tries
 * both the synchronous and the asynchronous way and looks at the reference counts afterwards.
 * Damage before the start affects the catalogue, later damage the load itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "content/ABM.h"
#include "host/content/BundleWriter.h"
#include "host/system/LogCapture.h"
#include "tests/content/BundleFixture.h"

namespace {

using host::LogType;
using kvltest::BundleDesc;

class ABMBadInput : public kvltest::BundleFixture {
 protected:
  // The beginning of the file stays intact and the second half is lost, unlike Corrupt, which
  // replaces the whole content.
  void Truncate(const std::string& bundle) {
    auto path = BundlePath(bundle);
    auto size = std::filesystem::file_size(path);
    std::filesystem::resize_file(path, size / 2);
  }
  void Corrupt(const std::string& bundle) {
    std::ofstream(BundlePath(bundle), std::ios::binary | std::ios::trunc) << "PK\x03\x04garbage";
  }
  // The load fails with an error line, a null result, and every count back where it was.
  void ExpectCleanFailure(ABM& abm, const std::string& asset,
                          const std::vector<std::string>& bundles) {
    host::LogCapture log(true);
    EXPECT_FALSE(abm.load_asset(asset));
    int answers = 0;
    abm.load_asset_async(
        asset, "Object",
        [&](host::ObjectPtr o, const std::string&, int32_t) { answers += o == nullptr; }, 0);
    EXPECT_EQ(1, answers);  // no placeholder here either: answered at once with null
    // Either level will do: an unknown name is a warning, while a bundle that cannot be opened is
    // an error.
    EXPECT_TRUE(log.Count(LogType::Error) + log.Count(LogType::Warning) > 0);
    // Bundle references are given back at the end of an update, so the counts are read after one.
    Frame(abm);
    // The count is 0 for a known asset without references and -1 for one that is not in the
    // catalogue; both are fine.
    EXPECT_GE(0, abm.AssetRefCount(asset));
    for (const auto& b : bundles) {
      EXPECT_EQ(0, abm.BundleRefCount(b)) << b;
    }
  }
};

const std::vector<BundleDesc> kGame = {
    {"base", {}, {{"shared/atlas.txt", "atlas"}}},
    {"ui", {"base"}, {{"ui/panel.txt", "panel"}}},
};

// The damage is there before the catalogue is built, so the panel is unknown (-1) instead of
// failing on load. `base` does not depend on `ui` and keeps working.
TEST_F(ABMBadInput, CorruptOrTruncatedBundleBeforeStartIsLeftOutOfTheCatalogue) {
  for (bool truncate : {false, true}) {
    Pack(kGame);
    if (truncate)
      Truncate("ui");
    else
      Corrupt("ui");
    host::LogCapture log(true);
    ABM& abm = StartLoader();
    EXPECT_TRUE(log.Contains(LogType::Error, "ABM: bundle 'ui' could not be opened")) << truncate;
    EXPECT_EQ(-1, abm.AssetRefCount("ui/panel.txt"));
    ExpectCleanFailure(abm, "ui/panel.txt", {"ui", "base"});
    EXPECT_TRUE(abm.load_asset("shared/atlas.txt"));  // the sound bundle still serves
  }
}

// The loader knows `ui/panel.txt` from its start, so the failure comes while opening the
// dependency. The references already taken on the way must be undone, and the failure must not
// stick: after repacking, the same loader succeeds.
TEST_F(ABMBadInput, DependencyBrokenAfterStartFailsTheLoadAndGivesEverythingBack) {
  for (bool truncate : {false, true}) {
    Pack(kGame);
    ABM& abm = StartLoader();
    if (truncate)
      Truncate("base");
    else
      Corrupt("base");
    ExpectCleanFailure(abm, "ui/panel.txt", {"ui", "base"});
    EXPECT_FALSE(abm.BundleIsOpen("base"));
    // Mended content is picked up by the next request.
    Pack(kGame);
    auto r = abm.load_asset("ui/panel.txt");
    ASSERT_TRUE(r && r->asset()) << truncate;
    EXPECT_EQ(1, abm.BundleRefCount("base"));
  }
}

TEST_F(ABMBadInput, ManifestNamingAMissingBundle) {
  // The second argument is raw JSON added to the manifest's bundle list. It names `ghost`, for
  // which no file is packed.
  Pack({{"haunted", {"ghost"}, {{"h/thing.txt", "boo"}}}}, R"(,{"name":"ghost"})");
  host::LogCapture log(true);
  ABM& abm = StartLoader();
  EXPECT_TRUE(log.Contains(LogType::Error, "ABM: bundle 'ghost' could not be opened"));
  ExpectCleanFailure(abm, "h/thing.txt", {"haunted", "ghost"});
  EXPECT_FALSE(abm.BundleIsOpen("ghost"));
  EXPECT_FALSE(abm.load_bundle("ghost"));
  EXPECT_EQ(0, abm.BundleRefCount("ghost"));
}

// `c1` and `c2` need each other, and `user` is drawn in because it needs `c1`. `fine` has no link
// to them and must still load.
TEST_F(ABMBadInput, DependencyCycleIsReportedAndItsBundlesServeNothing) {
  Pack({{"c1", {"c2"}, {{"c/one.txt", "1"}}},
        {"c2", {"c1"}, {{"c/two.txt", "2"}}},
        {"user", {"c1"}, {{"u/x.txt", "x"}}},
        {"fine", {}, {{"f/ok.txt", "ok"}}}});
  host::LogCapture log(true);
  ABM& abm = StartLoader();
  EXPECT_TRUE(log.Contains(LogType::Error, "ABM: bundle 'c1' is part of a dependency cycle"));
  EXPECT_TRUE(log.Contains(LogType::Error, "ABM: bundle 'user' depends on the dependency cycle"));
  ExpectCleanFailure(abm, "u/x.txt", {"user", "c1", "c2"});
  ExpectCleanFailure(abm, "c/two.txt", {"c1", "c2"});
  EXPECT_TRUE(abm.load_asset("f/ok.txt"));
}

// A name that climbs out of the directory, an absolute path and text that is no JSON have the same
// result: an error and a catalogue of size 0, not a partly filled one.
TEST_F(ABMBadInput, UnsafeOrMissingMainManifestGivesAnEmptyCatalogue) {
  const char* manifests[] = {
      R"({"bundles":[{"name":"main"},{"name":"../outside"}]})",
      R"({"bundles":[{"name":"main"},{"name":"/etc/passwd"}]})",
      "{not json",
  };
  for (const char* m : manifests) {
    // Written directly: the packer itself refuses such manifests.
    host::BundleWriter w;
    std::string error;
    ASSERT_TRUE(w.AddAsset("AssetBundleManifest.json", "AssetBundleManifest", m, error));
    ASSERT_TRUE(w.Write(BundlePath("main"), error)) << error;
    host::LogCapture log(true);
    ABM& abm = StartLoader();
    EXPECT_TRUE(log.Contains(LogType::Error, "ABM: the main bundle")) << m;
    EXPECT_EQ(0u, abm.CatalogueSize());
    EXPECT_FALSE(abm.load_bundle("../outside"));
  }
  std::filesystem::remove(BundlePath("main"));
  host::LogCapture log(true);
  ABM& abm = StartLoader();
  EXPECT_TRUE(log.Contains(LogType::Error, "ABM: the main bundle can not be opened"));
  EXPECT_EQ(0u, abm.CatalogueSize());
}

}  // namespace
