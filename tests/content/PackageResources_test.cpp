/*
 * Runs the resource manager against real list and bundle files in a temporary directory that has a
 * read-only and a read-write root. A test writes the lists and any bundles first, then
 * initialises, which pumps updates and the web client until a callback reports the outcome. After
 * that it queries the package or requests assets, whose answers are collected as strings in the
 * order they arrive. The manager and the package belong to one test, while the progress counters
 * are static.
 */
#include "content/PackageResources.h"

#include <gtest/gtest.h>

#include "PackageListWriter.h"
#include "content/RStack.h"
#include "host/content/Assets.h"
#include "host/content/BundleWriter.h"
#include "host/web/WebClient.h"
#include "support/TempDir.h"

namespace {

using namespace QuarnFramework::Resource;
using kvltest::PackageResourceEntry;

class PackageResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager.SetResourceMode(ResourceMode::ReLogin);
    manager.SetPackageResources(package);
  }
  // The list must be named version.dat directly below its root. Its version 42 and game version
  // "1.0" are what the tests expect back.
  void WriteList(const std::string& root, const std::vector<PackageResourceEntry>& resources,
                 const std::vector<kvltest::PackageGroupEntry>& groups = {}) {
    dir.Write(root + "/version.dat", writer.Write("1.0", 42, resources, groups));
  }
  void WriteBundle(const std::string& root, const std::string& name,
                   const std::vector<std::pair<std::string, std::string>>& texts) {
    host::BundleWriter bundle;
    std::string error;
    for (const auto& [asset, text] : texts)
      ASSERT_TRUE(bundle.AddAsset(asset, "TextAsset", text, error)) << error;
    // Creates the root first, as a bundle may be written before any list has made the directory.
    std::filesystem::create_directories(dir / root);
    ASSERT_TRUE(bundle.Write(dir / (root + "/" + name + ".dat"), error)) << error;
  }
  // Initialises and pumps updates until done; the failure text, or "" on success.
  std::string Init() {
    // The start value differs from both "" and a failure text, so a run that never finishes cannot
    // pass for a success.
    std::string outcome = "(pending)";
    manager.InitResources([&] { outcome = ""; }, [&](const std::string& m) { outcome = m; });
    // The list arrives through the web client, so each round updates the manager and then gives
    // the client time to work. After 500 rounds the loop gives up and "(pending)" is returned.
    for (int i = 0; i < 500 && outcome == "(pending)"; ++i) {
      manager.Update(0.1f, 0.1f);
      host::WebClient::Instance().Wait(2);
    }
    return outcome;
  }
  // Successes and failures go into the same list, so tests can check the order between them. The
  // callbacks capture the fixture and must not run after it is gone.
  std::shared_ptr<LoadAssetCallbacks> Recorder() {
    return std::make_shared<LoadAssetCallbacks>(
        [this](const std::string& name, const std::any& asset, float, const std::any&) {
          auto text =
              std::dynamic_pointer_cast<host::TextAsset>(std::any_cast<host::ObjectPtr>(asset));
          seen.push_back("ok " + name + " " + (text ? text->GetText() : "?"));
        },
        [this](const std::string& name, LoadResourceStatus status, const std::string& message,
               const std::any&) {
          seen.push_back(std::string(ToString(status)) + " " + name + ": " + message);
        });
  }

  kvltest::TempDir dir;
  kvltest::PackageListWriter writer;
  // Built from dir, which therefore has to stay declared above it: members are initialised in the
  // order of declaration.
  std::shared_ptr<PackageResources> package =
      std::make_shared<PackageResources>((dir / "ro").string(), (dir / "rw").string());
  ResourceManager manager;
  std::vector<std::string> seen;
};

TEST_F(PackageResourcesTest, TheReadWriteListAndResourcesWin) {
  WriteList("ro", {{"ro_only", std::nullopt, 0, 1, {{"x", {}}}}});
  WriteList("rw", {{"base", std::nullopt, 0, 1, {{"a", {}}}},
                   {"extra", std::nullopt, 0, 2, {{"b", {}}}}});
  // An empty file is enough for "base" to count as stored read-write. "extra" is in the same list
  // but has no file there, so it is reported as not read-write.
  dir.Write("rw/base.dat", "");
  ASSERT_EQ("", Init());
  EXPECT_EQ(42, manager.InternalResourceVersion());
  EXPECT_EQ("1.0", package->ApplicableGameVersion());
  EXPECT_FALSE(package->HasAsset("x"));
  EXPECT_EQ(std::optional<bool>(true), package->IsStoredReadWrite("base"));
  EXPECT_EQ(std::optional<bool>(false), package->IsStoredReadWrite("extra"));
  // A second initialisation after a successful one is refused with an exception, not through a
  // callback.
  EXPECT_THROW(manager.InitResources([] {}), QuarnFramework::QuarnFrameworkException);
}

TEST_F(PackageResourcesTest, ProgressCountsEveryResourceAndTheEnd) {
  std::vector<PackageResourceEntry> resources;
  for (int i = 0; i < 10; ++i)
    resources.push_back({"r" + std::to_string(i), std::nullopt, 0, i, {}});
  WriteList("ro", resources, {{"first", {0}}});
  ASSERT_EQ("", Init());
  // Ten resources and one closing step make 11.
  EXPECT_EQ(11, ResLoadSign::Max);
  EXPECT_EQ(11, ResLoadSign::Now);
  // The empty group name stands for all ten resources, although the list itself only defines
  // "first".
  EXPECT_EQ(10u, package->GetResourceGroup("")->size());
  EXPECT_EQ((std::vector<std::string>{"r0"}), *package->GetResourceGroup("first"));
}

TEST_F(PackageResourcesTest, AForeignVariantGivesNoAssets) {
  package->SetCurrentVariant(std::string("en"));
  // Both entries share the name "lang" and differ only in variant. Assets of the one that does not
  // match the current variant are left out.
  WriteList("ro", {{"lang", std::string("fr"), 0, 1, {{"fr_text", {}}}},
                   {"lang", std::string("en"), 0, 1, {{"en_text", {}}}}});
  ASSERT_EQ("", Init());
  EXPECT_FALSE(package->HasAsset("fr_text"));
  EXPECT_TRUE(package->HasAsset("en_text"));
}

TEST_F(PackageResourcesTest, BadListsFailTheInitialisation) {
  // Unlike after a success, initialisation may be started again after a failure, so one manager
  // serves all three cases.
  WriteList("ro", {{"a", std::nullopt, 0, 1, {}}}, {{"g", {1}}});
  EXPECT_EQ("Package index '1' is invalid, resource count is '1'.", Init());
  // A name that climbs out of the root is rejected while the list is read, before any file is
  // looked up by it.
  WriteList("ro", {{"../outside", std::nullopt, 0, 1, {}}});
  EXPECT_EQ("Parse package list exception 'resource name '../outside''.", Init());
  std::filesystem::remove(dir / "ro/version.dat");
  EXPECT_NE(std::string::npos, Init().find("Package list 'file:///"));
}

TEST_F(PackageResourcesTest, AssetsLoadAfterTheirDependenciesAndUnknownOnesAreNotReady) {
  // Asked for before any list is known, so it is refused and stays refused: the later
  // initialisation does not revive it.
  manager.LoadAsset("early", Recorder(), {});
  // "panel" needs "font" from another resource, so two bundles have to be loaded for one request.
  // "broken" is listed but gets no bundle file.
  WriteList("ro", {{"ui", std::nullopt, 0, 9, {{"panel", {"font"}}}},
                   {"fonts", std::nullopt, 0, 3, {{"font", {}}}},
                   {"broken", std::nullopt, 0, 4, {{"lost", {}}}}});
  WriteBundle("ro", "ui", {{"panel", "P"}});
  WriteBundle("ro", "fonts", {{"font", "F"}});
  ASSERT_EQ("", Init());
  manager.LoadAsset("panel", Recorder(), {});
  manager.LoadAsset("nothing", Recorder(), {});
  manager.LoadAsset("lost", Recorder(), {});
  for (int i = 0; i < 5; ++i) manager.Update(0.1f, 0.1f);
  ASSERT_EQ(4u, seen.size());
  EXPECT_EQ("NotReady early: Can not load asset 'early'.", seen[0]);
  // "nothing" was requested after "panel" but is answered before it, since an unknown asset is
  // refused without waiting for a bundle.
  EXPECT_EQ("NotReady nothing: Can not load asset 'nothing'.", seen[1]);
  EXPECT_EQ("ok panel P", seen[2]);
  // Searching back from position 0 only matches at the start, so the rest of the message may vary.
  EXPECT_EQ(0u, seen[3].rfind("NotExist lost", 0)) << seen[3];
}

}  // namespace
