// The script bundle taken through the resource loader.
#include "app/RLBundleSource.h"

#include "WiringFixture.h"

namespace rl_bundle_source_test_local {
namespace {

using namespace wiringtest;
using RLBundleSourceTest = WiringFixture;

TEST_F(RLBundleSourceTest, ScriptBundleComesThroughTheStartedBundleLoader) {
  PackScripts({{"bridge", kBridge}, {"Main", "function Main() record('main ran') end"}});
  KVL::InstallScriptBundleSource();
  lua->useLuaAB = true;
  auto startScripts = [&] {
    Lines().clear();
    lua->InitLua();
    lua_register(lua->GetStata(), "record", &wiringtest::Record);
    lua->InitStart();
    EXPECT_TRUE(Has("main ran"));
  };
  auto startLoader = [] {
    RL::start(2);
    auto* abm = dynamic_cast<ABM*>(RL::Instance());
    abm->start([] {});
    abm->update();
    return abm;
  };

  ABM* abm = startLoader();
  startScripts();
  EXPECT_EQ(abm->BundleRefCount(LuaLoader::kBundle64), 1);
  // A second script start gives the first request back.
  startScripts();
  EXPECT_EQ(abm->BundleRefCount(LuaLoader::kBundle64), 1);
  // A restarted loader serves the next start on its own count.
  abm = startLoader();
  startScripts();
  EXPECT_EQ(abm->BundleRefCount(LuaLoader::kBundle64), 1);
}

TEST_F(RLBundleSourceTest, ABundleTheLoaderDoesNotKnowIsAnErrorAndNoScripts) {
  PackScripts({{"Main", "function Main() end"}});
  RL::start(2);  // never started: no catalogue
  KVL::RLBundleSource source;
  EXPECT_EQ(nullptr, source.load_bundle(LuaLoader::kBundle64));
  EXPECT_TRUE(log.Contains("the resource loader has no bundle"));
}

}  // namespace
}  // namespace rl_bundle_source_test_local
