/*
 * Exercises the bundle loader's reference counts, idle cache, asynchronous delivery, scenes and
 * restart. Assets hold references on their bundles, and bundles on the bundles they depend on.
 * Giving an asset back lowers its own count at once, but its bundle is released at the end of the
 * next update and then stays open as idle until newer idle bundles push it out. Asynchronous
 * results are also delivered by an update, so the tests step the loader with Frame between request
 * and check.
 */
#include "content/ABM.h"

#include <gtest/gtest.h>

#include <fstream>

#include "content/RStack.h"
#include "host/content/AssetBundle.h"
#include "host/content/Assets.h"
#include "host/system/LogCapture.h"
#include "tests/content/BundleFixture.h"

namespace {

using host::LogType;
using kvltest::BundleDesc;

// One callback call as it arrived. `ud` is the caller's own number, handed back unchanged to tell
// requests apart.
struct Delivery {
  host::ObjectPtr obj;
  std::string name;
  int32_t ud;
};

class ABMTest : public kvltest::BundleFixture {
 protected:
  // `ui`, `fx` and `scenes` share the dependency `base`, which makes shared counts visible. The
  // nine bundles b1 to b9 stand alone, one more than the idle cache holds.
  void PackGame(bool placeholder = false) {
    std::vector<BundleDesc> bundles = {
        {"base", {}, {{"shared/atlas.txt", "atlas"}}},
        {"ui", {"base"}, {{"ui/Panel.txt", "panel"}}},
        {"fx", {"base"}, {{"fx/spark.txt", "spark"}}},
        {"scenes", {"base"}, {{"scenes/Battle.scene.json", R"({"objects":[]})"}}},
    };
    // The first bundle is `base`. The content is no real picture; the tests just need some object
    // to be delivered under this name.
    if (placeholder) bundles[0].files["Viewport.png"] = "not an image";
    for (int i = 1; i <= 9; ++i)
      bundles.push_back(
          {"b" + std::to_string(i), {}, {{"b/item" + std::to_string(i) + ".txt", "x"}}});
    Pack(bundles);
  }

  // The callback keeps a reference to `out`, so the vector must live until the loader has
  // delivered or dropped the request.
  IRL::load_cb_t Into(std::vector<Delivery>& out) {
    return [&out](host::ObjectPtr obj, const std::string& name, int32_t ud) {
      out.push_back({std::move(obj), name, ud});
    };
  }
};

// A caller may still be setting things up when start returns, so the callback waits for update.
// The second update shows that it is not run again.
TEST_F(ABMTest, StartCallbackRunsInTheNextUpdateNotInsideStart) {
  PackGame();
  RL::start(2);
  int calls = 0;
  RL::Instance()->start([&] { ++calls; });
  EXPECT_EQ(0, calls);
  RL::Instance()->update();
  RL::Instance()->update();
  EXPECT_EQ(1, calls);
}

// Asset names are matched without regard to case, so the three spellings mean one asset. Two loads
// raise the asset's count to 2 but the bundle's to 1, because an asset takes its bundle once,
// however often it is loaded.
TEST_F(ABMTest, CountsReturnToZeroAfterBalancedLoadsAndUnloads) {
  PackGame();
  ABM& abm = StartLoader();
  auto r1 = abm.load_asset("UI/Panel.txt");
  auto r2 = abm.load_asset("ui/panel.txt", "TextAsset");
  ASSERT_TRUE(r1 && r2);
  auto text = std::dynamic_pointer_cast<host::TextAsset>(r1->asset());
  ASSERT_TRUE(text);
  EXPECT_EQ("panel", text->GetText());
  EXPECT_EQ(2, abm.AssetRefCount("ui/panel.txt"));
  EXPECT_EQ(1, abm.BundleRefCount("ui"));
  EXPECT_EQ(1, abm.BundleRefCount("base"));  // the dependency is open before the load returns
  EXPECT_TRUE(abm.BundleIsOpen("base"));

  abm.unload_asset("UI/PANEL.TXT");
  // A reference can be given back by name or by the returned record; either lowers the count by
  // one.
  abm.unload_asset(r2);
  EXPECT_EQ(0, abm.AssetRefCount("ui/panel.txt"));
  EXPECT_EQ(1, abm.BundleRefCount("ui"));  // released only at the end of the next update
  Frame(abm);
  EXPECT_EQ(0, abm.BundleRefCount("ui"));
  EXPECT_EQ(0, abm.BundleRefCount("base"));
  EXPECT_TRUE(abm.BundleIsIdle("ui"));
  EXPECT_TRUE(abm.BundleIsIdle("base"));
  EXPECT_FALSE(host::Object::IsNull(text));  // idle bundles keep their objects
}

// The count touches 0 between the two calls, but release waits for the end of the update. By then
// the asset is in use again, so its bundle stays and the same object is returned.
TEST_F(ABMTest, GivingBackAndReloadingInOneFrameKeepsTheAsset) {
  PackGame();
  ABM& abm = StartLoader();
  auto r = abm.load_asset("fx/spark.txt");
  auto obj = r->asset();
  abm.unload_asset(r);
  auto again = abm.load_asset("fx/spark.txt");
  Frame(abm);
  EXPECT_EQ(1, abm.AssetRefCount("fx/spark.txt"));
  EXPECT_EQ(1, abm.BundleRefCount("fx"));
  EXPECT_EQ(obj, again->asset());
}

TEST_F(ABMTest, IdleBundleIsTakenFromTheCacheWithoutReopening) {
  PackGame();
  ABM& abm = StartLoader();
  abm.unload_asset(abm.load_asset("ui/panel.txt"));
  Frame(abm);
  ASSERT_TRUE(abm.BundleIsIdle("ui"));
  // The counter covers bundle openings in the whole process, so the test compares it with this
  // earlier value and not with a fixed number.
  const uint64_t opens = host::AssetBundle::OpenCount();
  auto r = abm.load_asset("ui/panel.txt");
  ASSERT_TRUE(r && r->asset());
  EXPECT_EQ(opens, host::AssetBundle::OpenCount());
  EXPECT_FALSE(abm.BundleIsIdle("ui"));
  EXPECT_FALSE(abm.BundleIsIdle("base"));
  EXPECT_EQ(1, abm.BundleRefCount("ui"));
}

// A frame after each unload makes the bundles idle one by one, in the order b1 to b9. Eight may
// stay, so the ninth closes b1, and the object loaded from it dies with it. The object from b2 is
// still alive.
TEST_F(ABMTest, NinthIdleBundlePushesTheOldestOutWithItsObjects) {
  PackGame();
  ABM& abm = StartLoader();
  std::vector<host::ObjectPtr> objects;
  for (int i = 1; i <= 9; ++i) {
    auto r = abm.load_asset("b/item" + std::to_string(i) + ".txt");
    objects.push_back(r->asset());
    abm.unload_asset(r);
    Frame(abm);
  }
  EXPECT_FALSE(abm.BundleIsOpen("b1"));
  EXPECT_TRUE(host::Object::IsNull(objects[0]));
  for (int i = 2; i <= 9; ++i) EXPECT_TRUE(abm.BundleIsIdle("b" + std::to_string(i))) << i;
  EXPECT_FALSE(host::Object::IsNull(objects[1]));
}

// Both requests mean the same asset and share one object, yet they count as two references and get
// two answers. The answers carry the name as the caller spelled it, not the normalised one.
TEST_F(ABMTest, AsyncCallbacksRunOnceInTheNextUpdateWithEachCallersName) {
  PackGame();
  ABM& abm = StartLoader();
  std::vector<Delivery> got;
  abm.load_asset_async("UI/Panel.TXT", "Object", Into(got), 7);
  abm.load_asset_async("ui/panel.txt", "Object", Into(got), 8);
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(2, abm.AssetRefCount("ui/panel.txt"));
  Frame(abm);
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ("UI/Panel.TXT", got[0].name);
  EXPECT_EQ(7, got[0].ud);
  EXPECT_EQ("ui/panel.txt", got[1].name);
  EXPECT_EQ(8, got[1].ud);
  ASSERT_TRUE(got[0].obj);
  EXPECT_EQ(got[0].obj, got[1].obj);
  Frame(abm);
  EXPECT_EQ(2u, got.size());
  // Delivered objects can be given back by object.
  abm.unload_asset(got[0].obj);
  abm.unload_asset(got[1].obj);
  Frame(abm);
  EXPECT_EQ(0, abm.BundleRefCount("ui"));
}

// Without a placeholder there is nothing to wait for, so the callback runs before load_asset_async
// returns. Callers must be ready for an answer inside the call.
TEST_F(ABMTest, MissingNameWithoutPlaceholderAnswersInsideTheCall) {
  PackGame();
  ABM& abm = StartLoader();
  host::LogCapture log(true);
  std::vector<Delivery> got;
  EXPECT_FALSE(abm.load_asset("nope.txt"));
  EXPECT_EQ(1u, log.Count(LogType::Warning, "ABM: load_asset unknown resource of 'nope.txt'"));
  abm.load_asset_async("Nope.txt", "Object", Into(got), 3);
  ASSERT_EQ(1u, got.size());
  EXPECT_EQ(nullptr, got[0].obj);
  EXPECT_EQ("Nope.txt", got[0].name);
  EXPECT_EQ(1u, log.Count(LogType::Warning, "unknown resource of 'viewport.png'"));
  // The synchronous load logged this name once and the asynchronous one logged it again, in
  // addition to the warning about the placeholder.
  EXPECT_EQ(2u, log.Count(LogType::Warning, "unknown resource of 'nope.txt'"));
}

TEST_F(ABMTest, MissingNameFallsBackToThePlaceholderInTheNextUpdate) {
  PackGame(true);
  ABM& abm = StartLoader();
  host::LogCapture log(true);
  std::vector<Delivery> got;
  abm.load_asset_async("Nope.txt", "Object", Into(got), 3);
  EXPECT_TRUE(got.empty());
  // The reference is counted on the placeholder, although the callback will receive the name that
  // was asked for.
  EXPECT_EQ(1, abm.AssetRefCount("viewport.png"));
  Frame(abm);
  ASSERT_EQ(1u, got.size());
  ASSERT_TRUE(got[0].obj);
  EXPECT_EQ("Nope.txt", got[0].name);
}

// The update delivers what was pending when it began. A request made by a callback waits for the
// next one, so a callback that keeps loading cannot hold an update for ever.
TEST_F(ABMTest, LoadsAskedForByACallbackComeInTheFollowingUpdate) {
  PackGame();
  ABM& abm = StartLoader();
  std::vector<Delivery> got;
  abm.load_asset_async(
      "ui/panel.txt", "Object",
      [&](host::ObjectPtr o, const std::string& n, int32_t ud) {
        got.push_back({o, n, ud});
        abm.load_asset_async("fx/spark.txt", "Object", Into(got), 2);
      },
      1);
  Frame(abm);
  ASSERT_EQ(1u, got.size());
  Frame(abm);
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ("fx/spark.txt", got[1].name);
}

// The first callback throws while a second one is waiting. The update must carry on, and the
// second Frame shows that neither callback is run again.
TEST_F(ABMTest, ThrowingCallbackIsLoggedAndTheOthersStillRunOnce) {
  PackGame();
  ABM& abm = StartLoader();
  std::vector<Delivery> got;
  abm.load_asset_async(
      "ui/panel.txt", "Object",
      [](host::ObjectPtr, const std::string&, int32_t) { throw std::runtime_error("boom"); }, 0);
  abm.load_asset_async("fx/spark.txt", "Object", Into(got), 0);
  host::LogCapture log(true);
  Frame(abm);
  Frame(abm);
  EXPECT_EQ(1u, got.size());
  EXPECT_EQ(1u, log.Count(LogType::Error, "boom"));
}

// Unloading does not cancel the request: the callback still gets a live object, although the count
// is already 0. The bundle is released in that same update.
TEST_F(ABMTest, UnloadDuringAPendingLoadDeliversOnceThenReleases) {
  PackGame();
  ABM& abm = StartLoader();
  std::vector<Delivery> got;
  abm.load_asset_async("ui/panel.txt", "Object", Into(got), 0);
  abm.unload_asset("ui/panel.txt");
  EXPECT_EQ(0, abm.AssetRefCount("ui/panel.txt"));
  Frame(abm);
  ASSERT_EQ(1u, got.size());
  EXPECT_TRUE(got[0].obj);
  EXPECT_EQ(0, abm.BundleRefCount("ui"));
  EXPECT_TRUE(abm.BundleIsIdle("ui"));
  host::LogCapture log(true);
  // Giving the object back once more must just warn. Another decrement would take the counts below
  // 0.
  abm.unload_asset(got[0].obj);  // its reference is already gone
  EXPECT_EQ(1u, log.Count(LogType::Warning, "duplicated:"));
  EXPECT_EQ(0, abm.AssetRefCount("ui/panel.txt"));
  EXPECT_EQ(0, abm.BundleRefCount("base"));
}

// Two assets in different bundles each bring one reference to `base`, so it starts at 2. Unloading
// the panel takes away one, and `base` must stay in use for the spark until that is unloaded too.
TEST_F(ABMTest, TwoLoadsSharingADependencyWithOneUnloadedMidway) {
  PackGame();
  ABM& abm = StartLoader();
  std::vector<Delivery> got;
  abm.load_asset_async("ui/panel.txt", "Object", Into(got), 1);
  abm.load_asset_async("fx/spark.txt", "Object", Into(got), 2);
  EXPECT_EQ(2, abm.BundleRefCount("base"));
  abm.unload_asset("ui/panel.txt");
  Frame(abm);
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ(1, abm.BundleRefCount("base"));
  EXPECT_FALSE(abm.BundleIsIdle("base"));
  EXPECT_TRUE(abm.BundleIsIdle("ui"));
  EXPECT_FALSE(host::Object::IsNull(got[1].obj));
  abm.unload_asset(got[1].obj);
  Frame(abm);
  EXPECT_EQ(0, abm.BundleRefCount("base"));
  EXPECT_EQ(0, abm.BundleRefCount("fx"));
}

// b1 was the first to go idle and would be first to leave the cache. The pending load has taken it
// back into use, so it no longer stands in the queue, and b2 is now the oldest.
TEST_F(ABMTest, EvictionSparesTheBundleAPendingLoadNeeds) {
  PackGame();
  ABM& abm = StartLoader();
  abm.unload_asset(abm.load_asset("b/item1.txt"));
  Frame(abm);
  ASSERT_TRUE(abm.BundleIsIdle("b1"));
  std::vector<Delivery> got;
  abm.load_asset_async("b/item1.txt", "Object", Into(got), 0);
  // Nine more bundles go idle while the load waits: the oldest idle one goes, not b1.
  for (int i = 2; i <= 9; ++i)
    abm.unload_asset(abm.load_asset("b/item" + std::to_string(i) + ".txt"));
  abm.unload_asset(abm.load_asset("fx/spark.txt"));
  Frame(abm);
  ASSERT_EQ(1u, got.size());
  ASSERT_TRUE(got[0].obj);
  EXPECT_FALSE(host::Object::IsNull(got[0].obj));
  EXPECT_TRUE(abm.BundleIsOpen("b1"));
  EXPECT_EQ(1, abm.BundleRefCount("b1"));
  EXPECT_FALSE(abm.BundleIsOpen("b2"));
}

// Three things are still open in the old loader when the new one starts: a pending request, a
// loaded asset, and a scope on RStack holding that asset. The request must be dropped without an
// answer, the object dies, and the scope can still be popped.
TEST_F(ABMTest, RestartDuringALoadDropsTheOldLoaderCleanly) {
  PackGame();
  ABM& old = StartLoader();
  std::vector<Delivery> oldGot, newGot;
  old.load_asset_async("ui/panel.txt", "Object", Into(oldGot), 0);
  auto kept = old.load_asset("fx/spark.txt");
  auto keptObj = kept->asset();
  RStack::Instance().push("window");
  RStack::Instance().load(kept);
  RL::start(2);  // stops the old loader: its bundles close with their objects
  EXPECT_TRUE(host::Object::IsNull(keptObj));
  ABM& fresh = *dynamic_cast<ABM*>(RL::Instance());
  fresh.start([] {});
  // The main operation queue is run by hand, so work left over from the old loader would get its
  // chance to call back here.
  host::OperationQueue::Main().Pump();
  fresh.update();
  EXPECT_TRUE(oldGot.empty());
  fresh.load_asset_async("ui/panel.txt", "Object", Into(newGot), 0);
  Frame(fresh);
  ASSERT_EQ(1u, newGot.size());
  EXPECT_TRUE(newGot[0].obj);
  {
    host::LogCapture log(true);
    RStack::Instance().pop();  // a scope of the old loader
    // The record belongs to a loader that has stopped. Popping its scope gives a warning and
    // leaves the new loader's counts alone, as the checks below show.
    EXPECT_EQ(1u, log.Count(LogType::Warning, "' : invalid"));
  }
  EXPECT_EQ(1, fresh.AssetRefCount("ui/panel.txt"));
  EXPECT_EQ(0, fresh.AssetRefCount("fx/spark.txt"));
  EXPECT_TRUE(oldGot.empty());
}

// Unlike assets, scenes are matched with exact case and by the full path. The short name "Battle"
// finds a loaded scene in the SceneManager but is not accepted by the loader.
TEST_F(ABMTest, ScenesLoadByExactPathAndReportMissingOnes) {
  PackGame();
  ABM& abm = StartLoader();
  host::LogCapture log(true);
  EXPECT_FALSE(abm.load_scene("scenes/battle.scene.json", host::LoadSceneMode::Additive));
  EXPECT_EQ(1u, log.Count(LogType::Warning,
                          "ABM: load_scene unknown resource of 'scenes/battle.scene.json'"));
  EXPECT_TRUE(abm.load_scene("scenes/Battle.scene.json", host::LoadSceneMode::Additive));
  EXPECT_EQ(1, abm.BundleRefCount("scenes"));
  EXPECT_EQ(1, abm.BundleRefCount("base"));
  ASSERT_TRUE(host::SceneManager::GetSceneByName("Battle"));
  abm.set_active_scene("scenes/Battle.scene.json");
  Frame(abm);
  EXPECT_EQ(host::SceneManager::GetSceneByName("Battle"), host::SceneManager::GetActiveScene());
  auto op = abm.unload_scene_async("scenes/Battle.scene.json");
  ASSERT_TRUE(op);
  // The scene's bundle, like that of an asset, is given back by an update, so the count is read
  // after a frame.
  Frame(abm);
  EXPECT_EQ(0, abm.BundleRefCount("scenes"));
  EXPECT_EQ(nullptr, abm.load_scene_async("Battle", host::LoadSceneMode::Additive));
  auto async = abm.load_scene_async("scenes/Battle.scene.json", host::LoadSceneMode::Additive);
  ASSERT_TRUE(async);
  // Wait finishes the operation without a frame, so the scene can be looked up right after it.
  async->Wait();
  EXPECT_TRUE(host::SceneManager::GetSceneByName("Battle"));
}

// The loader looks up objects it delivered through callbacks. One taken from a synchronous load is
// unknown to it, so the call warns and the count stays 1; such a load is given back by record or
// by name.
TEST_F(ABMTest, SyncLoadedObjectsAreNotFoundByObject) {
  PackGame();
  ABM& abm = StartLoader();
  auto r = abm.load_asset("ui/panel.txt");
  host::LogCapture log(true);
  abm.unload_asset(r->asset());
  EXPECT_EQ(1u, log.Count(LogType::Warning, "ABM: unload_asset 'Panel' duplicated:"));
  EXPECT_EQ(1, abm.AssetRefCount("ui/panel.txt"));
}

// A bundle taken by name also opens what it depends on. Its own count drops as soon as
// unload_bundle is called, without the update that unload_asset needs. Bundle names are matched
// with exact case, so "UI" is not found.
TEST_F(ABMTest, BundleByNameIsOpenOnReturnAndGivenBack) {
  PackGame();
  ABM& abm = StartLoader();
  auto br = abm.load_bundle("ui");
  ASSERT_TRUE(br && br->assetBundle());
  EXPECT_EQ(1, abm.BundleRefCount("base"));
  abm.unload_bundle(br);
  EXPECT_EQ(0, abm.BundleRefCount("ui"));
  host::LogCapture log(true);
  EXPECT_FALSE(abm.load_bundle("UI"));
  EXPECT_EQ(1u, log.Count(LogType::Warning, "ABM: load_bundle_async 'UI' duplicated:"));
}

}  // namespace
