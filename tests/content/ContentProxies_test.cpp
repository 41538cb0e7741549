/*
 * Runs the content proxies against a fake loader and checks which asset types they request, which
 * script calls they make and in what order. Requests go from a proxy to the loader that RL holds;
 * known names wait there until the loader is updated, while names starting with "missing" fail
 * inside the request itself. Tests can therefore tell an answer given at once from one that needs
 * a frame. The proxies are reached through shared instances, so a callback that captures test
 * locals has to be taken off before its test ends.
 */
#include "content/ContentProxies.h"

#include <gtest/gtest.h>

#include "content/RL.h"
#include "host/content/Assets.h"
#include "host/object/GameObject.h"
#include "tests/content/ProxyFixture.h"

namespace {

using namespace KVL::Proxy;

// Answers sprite-or-not requests from a fixed table, later or (for unknown names) at once.
struct TableLoader : IRL {
  std::vector<std::string>* types;
  // The request's ud is not kept here, so deferred answers carry 0; only the immediate failure
  // passes ud on.
  std::vector<std::tuple<host::ObjectPtr, std::string, load_cb_t>> due;
  std::vector<std::string> scenes;
  std::vector<std::string> active;
  void start(init_cb_t) override {}
  void stop() override {}
  void update() override {
    // The queue is moved out before any callback runs, so a callback that requests another asset
    // adds to a fresh list instead of changing the one being walked. That new request waits for
    // the next update.
    auto d = std::move(due);
    for (auto& [o, n, cb] : d) cb(o, n, 0);
  }
  void load_asset_async(const std::string& name, const AssetType& T, load_cb_t cb,
                        int32_t ud) override {
    // Recorded before the name is checked, so failed requests count as well.
    types->push_back(T);
    // Matches the prefix only: "missing.txt" fails here, before the caller gets control back.
    if (name.rfind("missing", 0) == 0) return cb(nullptr, name, ud);
    host::ObjectPtr obj = T == "GameObject" ? host::ObjectPtr(host::GameObject::Create("tpl"))
                                            : std::make_shared<host::TextAsset>("t", "x");
    due.emplace_back(obj, name, std::move(cb));
  }
  bool load_scene(const std::string& name, host::LoadSceneMode) override {
    scenes.push_back(name);
    return name == "scenes/Known.scene.json";
  }
  void set_active_scene(const std::string& p) override { active.push_back(p); }
};

class ContentProxiesTest : public kvltest::ProxyFixture {
 protected:
  void SetUp() override {
    ProxyFixture::SetUp();
    // The lambda captures the fixture, and RL owns the loader it returns. The types list lives in
    // the fixture, while the raw loader pointer is valid only as long as RL keeps that loader.
    RL::SetFactory([this](RL::Mode) {
      auto l = std::make_shared<TableLoader>();
      l->types = &types;
      loader = l.get();
      return l;
    });
    RL::start(2);
  }
  void TearDown() override {
    // The factory goes first, so the restart below cannot call the lambda that captures this
    // fixture, and the table loader is not created again for the next test.
    RL::SetFactory(nullptr);
    RL::start(2);
    ProxyFixture::TearDown();
  }
  std::vector<std::string> types;
  TableLoader* loader = nullptr;
};

TEST_F(ContentProxiesTest, ResManRequestsSpritesOnlyForLowerCaseImageNames) {
  // The ending is compared with case: "c.PNG" is requested as a plain Object just like "d.txt".
  for (const char* n : {"a.png", "b.jpg", "c.PNG", "d.txt"})
    ResManCompProxy::Instance().LoadAsset(n);
  EXPECT_EQ((std::vector<std::string>{"Sprite", "Sprite", "Object", "Object"}), types);
  RL::Instance()->update();
  EXPECT_EQ((std::vector<std::string>{"LoadResSuccess(obj,a.png)", "LoadResSuccess(obj,b.jpg)",
                                      "LoadResSuccess(obj,c.PNG)", "LoadResSuccess(obj,d.txt)"}),
            Calls());
}

TEST_F(ContentProxiesTest, ResManReportsAnImmediateFailureBeforeLoadAssetReturns) {
  // No update follows, so the recorded failure can only come from within LoadAsset.
  ResManCompProxy::Instance().LoadAsset("missing.txt", 3);
  EXPECT_EQ(std::vector<std::string>{"LoadResFailure(XXX,missing.txt)"}, Calls());
}

TEST_F(ContentProxiesTest, SceneLoadTellsTheScriptWhetherTheSceneWasFound) {
  SceneCompProxy::Instance().LoadScene("scenes/Known.scene.json");
  SceneCompProxy::Instance().LoadScene("scenes/Gone.scene.json");
  // The script gets the bare scene name, with the folder and ".scene.json" cut off, for found and
  // missing scenes alike.
  EXPECT_EQ((std::vector<std::string>{"LoadSceneBack(true,Known)", "LoadSceneBack(false,Gone)"}),
            Calls());
  // Only the scene that was found becomes the active one; a failed load leaves the active scene
  // alone.
  EXPECT_EQ(std::vector<std::string>{"scenes/Known.scene.json"}, loader->active);
}

TEST_F(ContentProxiesTest, PreManAnswersCachedCopiesAtOnceAndLoadsAgainAfterClear) {
  auto& pre = PreManCompProxy::Instance();
  pre.InstanceAsset("ui/panel");
  EXPECT_TRUE(Calls().empty());
  RL::Instance()->update();
  auto first = pre.Cached("ui/panel");
  ASSERT_TRUE(first);
  // No update runs after this second request, so the second LoadPreSuccess below must come from
  // the cached copy.
  pre.InstanceAsset("ui/panel");
  EXPECT_EQ(
      (std::vector<std::string>{"LoadPreSuccess(obj,ui/panel)", "LoadPreSuccess(obj,ui/panel)"}),
      Calls());
  // Clearing forgets the cached copy without destroying it, so the next request goes back to the
  // loader and needs an update.
  IStaticClear::ClearData();
  pre.InstanceAsset("ui/panel");
  RL::Instance()->update();
  EXPECT_NE(first, pre.Cached("ui/panel"));
  EXPECT_FALSE(host::Object::IsNull(first));  // the old copy stays in the scene
  EXPECT_EQ(3u, Calls().size());
}

TEST_F(ContentProxiesTest, LocalizationReturnsTheKeyForEmptyOrUnknownKeys) {
  auto& lan = LocalizationManCompProxy::Instance();
  // The table does hold an entry for the empty key, yet looking up "" gives "" and not "never".
  lan.SetLanguageDic({{"hello", "Hallo"}, {"", "never"}});
  EXPECT_EQ("Hallo", lan.GetLanguageKeyToValue("hello"));
  EXPECT_EQ("unknown.key", lan.GetLanguageKeyToValue("unknown.key"));
  EXPECT_EQ("", lan.GetLanguageKeyToValue(""));
}

TEST_F(ContentProxiesTest, LanguageSwitchMergesTheTableBeforeTellingAnyone) {
  auto& lan = LocalizationManCompProxy::Instance();
  std::vector<std::string> seen;
  lan.loadTable = [&](int32_t id) { lan.SetLanguageDic({{"k", "text" + std::to_string(id)}}); };
  // The listener looks the key up while it is being told, so "text10" proves that the table was
  // merged before the notification.
  int token = lan.AddLocalizeDelegate([&] { seen.push_back(lan.GetLanguageKeyToValue("k")); });
  lan.SetCurrentLanguage(10);
  lan.SetCurrentLanguage(10);  // the same id: nothing
  EXPECT_EQ(std::vector<std::string>{"text10"}, seen);
  EXPECT_EQ((std::vector<std::string>{"SetLocalzation(10)", "RefreshUILan()"}), Calls());
  // Both callbacks refer to locals of this test and must not stay in the shared proxy.
  lan.RemoveLocalizeDelegate(token);
  lan.loadTable = nullptr;
}

TEST_F(ContentProxiesTest, SoundNamesWithNothingRecordedDoNothing) {
  auto& sound = SoundManCompProxy::Instance();
  sound.StopSoundToName("never.wav");
  sound.PlaySoundTime("never.wav", 1);
  // Stopping or timing an unknown sound leaves no entry behind for its name.
  EXPECT_EQ(nullptr, sound.IdsOf("never.wav"));
  EXPECT_THROW(sound.PlaySound("a.wav", "g", "loud", 0), std::invalid_argument);
}

}  // namespace
