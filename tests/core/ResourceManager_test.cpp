/*
 * Checks the resource manager's mode rules and its behaviour before resources are initialised.
 * Misuse, such as a bad argument or a missing mode, is raised as an exception. A well-formed load
 * that merely comes too early is reported through the failure callback instead.
 */
#include "core/ResourceManager.h"

#include <gtest/gtest.h>

namespace resource_manager_test_local {
namespace {

using namespace QuarnFramework;
using namespace QuarnFramework::Resource;

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const QuarnFrameworkException& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(ResourceManager, ReLoginAlwaysGivesPackageModeWithANewInitializer) {
  ResourceManager resources;
  resources.SetResourceMode(ResourceMode::ReLogin);
  resources.SetResourceMode(ResourceMode::ReLogin);
  // ReLogin is never what the manager reports: each request yields Package and a fresh
  // initializer, so two requests bring the generation to 2.
  EXPECT_EQ(ResourceMode::Package, resources.GetResourceMode());
  EXPECT_EQ(2, resources.InitializerGeneration());
  // Setting the mode already in force is accepted and builds no new initializer.
  resources.SetResourceMode(ResourceMode::Package);
  EXPECT_EQ(2, resources.InitializerGeneration());
  EXPECT_EQ("You can not change resource mode at this time.",
            ErrorOf([&] { resources.SetResourceMode(ResourceMode::Updatable); }));
  // This value is rejected as invalid although a change of mode would be refused here too, so the
  // value is checked first.
  EXPECT_EQ("Resource mode is invalid.",
            ErrorOf([&] { resources.SetResourceMode(ResourceMode::Unspecified); }));
}

TEST(ResourceManager, InitResourcesNeedsPackageMode) {
  ResourceManager unset;
  EXPECT_EQ("You must set resource mode first.", ErrorOf([&] { unset.InitResources({}); }));
  ResourceManager updatable;
  updatable.SetResourceMode(ResourceMode::Updatable);
  EXPECT_EQ("You can not use InitResources without package resource mode.",
            ErrorOf([&] { updatable.InitResources({}); }));
}

TEST(ResourceManager, LoadsBeforeInitialisationFailWithNotReady) {
  ResourceManager resources;
  EXPECT_EQ("Load asset success callback is invalid.", ErrorOf([] { LoadAssetCallbacks c({}); }));
  // The failure callback writes to these two locals by reference, so they must outlive the load.
  std::string failure;
  LoadResourceStatus status = LoadResourceStatus::Ok;
  auto callbacks = std::make_shared<LoadAssetCallbacks>(
      [](const std::string&, const std::any&, float, const std::any&) {},
      [&](const std::string&, LoadResourceStatus s, const std::string& m, const std::any&) {
        status = s;
        failure = m;
      });
  // The failure callback has run by the time this returns; the checks below read its results with
  // no update in between.
  resources.LoadAsset("Assets/a.prefab", callbacks, {});
  EXPECT_EQ(LoadResourceStatus::NotReady, status);
  EXPECT_EQ("Can not load asset 'Assets/a.prefab'.", failure);
  // Bad arguments throw even while the manager is not ready, so they do not reach the callback.
  EXPECT_EQ("Asset name is invalid.", ErrorOf([&] { resources.LoadAsset("", callbacks, {}); }));
  EXPECT_EQ("Load asset callbacks is invalid.",
            ErrorOf([&] { resources.LoadAsset("a", nullptr, {}); }));
}

}  // namespace
}  // namespace resource_manager_test_local
