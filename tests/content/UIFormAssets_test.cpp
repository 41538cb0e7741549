/*
 * Opens and closes UI windows through the installed asset hooks, with a loader that delivers
 * templates only when it is updated. Opening a window pushes a resource scope at once, so assets
 * loaded before the template arrives already belong to that window. The loader's update then
 * finishes or fails the opening, and closing gives back the scope's assets followed by the
 * template. Hooks, loader factory and scope stack are static, so the fixture resets them around
 * each test. Layers, events and full-screen hiding are checked on top of this flow.
 */
#include "content/UIFormAssets.h"

#include <gtest/gtest.h>

#include <map>

#include "content/RL.h"
#include "content/RStack.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/UIComponent.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "host/ui/UiTypes.h"
#include "script/UIFormLuaLogic.h"

namespace {

using HostQuarnFramework::Runtime::UIComponent;

// A loader whose window templates arrive at its update, recording what is given back.
class TemplateLoader : public IRL {
 public:
  struct Request : AssetRequest {
    std::string name;
    host::ObjectPtr asset() override { return nullptr; }
    std::vector<host::ObjectPtr> allAssets() override { return {}; }
  };
  void start(init_cb_t cb) override {
    if (cb) cb();
  }
  void stop() override {}
  void load_asset_async(const std::string& name, const AssetType&, load_cb_t cb,
                        int32_t ud) override {
    // The name, callback and user value are copied, but the template is looked up when the entry
    // runs. An unknown name is answered with null, which the UI reports as a failed opening.
    pending.push_back(
        [=, this] { cb(templates.count(name) ? templates[name] : nullptr, name, ud); });
  }
  void unload_asset(const std::string& name) override { unloaded.push_back(name); }
  void unload_asset(const ARPtr& ar) override {
    // The cast is unchecked, so only requests made by Asset may be recorded while this loader is
    // current.
    unloaded.push_back(std::static_pointer_cast<Request>(ar)->name);
  }
  void update() override {
    // The queue is moved out before it runs, so a callback that loads again adds to the next
    // update and does not disturb this loop. The clear gives the moved-from vector a known state.
    auto now = std::move(pending);
    pending.clear();
    for (auto& f : now) f();
  }
  ARPtr Asset(const std::string& name) {
    auto r = std::make_shared<Request>();
    r->name = name;
    return r;
  }

  std::map<std::string, host::ObjectPtr> templates;
  std::vector<std::function<void()>> pending;
  // Holds both template names and asset names in the order they were given back, which lets one
  // comparison check the whole closing sequence.
  std::vector<std::string> unloaded;
};

class UIFormAssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host::RegisterUiTypes();
    KVL::RegisterUIFormLuaLogic();
    // Hooks from an earlier test are wiped first, then the ones under test are installed before
    // the UI component exists.
    UIComponent::GetHooks() = {};
    KVL::InstallUIFormAssets();
    RL::SetFactory([this](RL::Mode) { return loader; });
    RL::start(RL::Mode::ABM);
    RStack::stop();
    for (auto name : {"A", "B", "C"}) {
      // The object is called "AWnd" but registered as "A", so the name used for loading and the
      // name of the window can be told apart.
      auto t = host::GameObject::CreateIn(std::string(name) + "Wnd", nullptr);
      t->AddComponent<KVL::UIFormLuaLogic>();
      loader->templates[name] = t;
    }
    ui = host::GameObject::Create("UI")->AddComponent<UIComponent>();
    ui->AddUIGroup("Default", 1);
  }
  // The factory captures this fixture and must not outlive it. The stack is emptied so that the
  // next test starts at depth 0.
  void TearDown() override {
    UIComponent::GetHooks() = {};
    RL::SetFactory(nullptr);
    RStack::stop();
  }

  // Returns the logic of the template, not of an open window. Values set here reach windows opened
  // afterwards.
  std::shared_ptr<KVL::UIFormLuaLogic> Logic(const std::string& name) {
    return std::static_pointer_cast<host::GameObject>(loader->templates[name])
        ->GetComponent<KVL::UIFormLuaLogic>();
  }

  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<TemplateLoader> loader = std::make_shared<TemplateLoader>();
  std::shared_ptr<UIComponent> ui;
};

TEST_F(UIFormAssetsTest, AWindowAskedForTwiceWhileLoadingGetsALayerForEachCopy) {
  int first = ui->OpenUIForm("A", "Default");
  int second = ui->OpenUIForm("A", "Default");
  loader->update();
  ASSERT_TRUE(ui->GetUIForm(first));
  ASSERT_TRUE(ui->GetUIForm(second));
  // Both copies come from one template, yet each has its own serial id and layer: 300 for the
  // first and 50 more for the second.
  EXPECT_EQ(ui->GetUIForm(first)->UILayer, 300);
  EXPECT_EQ(ui->GetUIForm(second)->UILayer, 350);
}

TEST_F(UIFormAssetsTest, ClosingOutOfOrderKeepsTheOtherWindowsAssets) {
  int a = ui->OpenUIForm("A", "Default");
  // A's template has not arrived yet, but its scope is already on top, so a.png is recorded there.
  // After B is opened, b.png goes to B in the same way.
  RStack::Instance().load(loader->Asset("a.png"));
  int b = ui->OpenUIForm("B", "Default");
  RStack::Instance().load(loader->Asset("b.png"));
  EXPECT_TRUE(ui->IsLoadingUIForm(a));
  loader->update();
  ASSERT_TRUE(ui->GetUIForm(a));
  ASSERT_TRUE(ui->GetUIForm(b));
  EXPECT_EQ(ui->GetUIForm(a)->GetName(), "AWnd");
  EXPECT_EQ(ui->GetUIForm(a)->UILayer, 300);
  EXPECT_EQ(ui->GetUIForm(b)->UILayer, 350);

  // A's scope lies below B's at this point. Closing A must take out just that one, so b.png stays
  // loaded and the depth drops from 2 to 1.
  ui->CloseUIForm(a);
  EXPECT_EQ(loader->unloaded, (std::vector<std::string>{"a.png", "A"}));
  EXPECT_EQ(RStack::Instance().Depth(), 1u);
  RStack::Instance().load(loader->Asset("later.png"));  // lands in B's scope
  ui->CloseUIForm(b);
  EXPECT_EQ(loader->unloaded, (std::vector<std::string>{"a.png", "A", "b.png", "later.png", "B"}));
  EXPECT_EQ(RStack::Instance().Depth(), 0u);
}

TEST_F(UIFormAssetsTest, MissingTemplateReportsFailureAndDropsOnlyItsScope) {
  int a = ui->OpenUIForm("A", "Default");
  // No template has this name, so the loader answers null at the update below.
  ui->OpenUIForm("Nope", "Default");
  loader->update();
  ASSERT_EQ(ui->FailureMessages().size(), 1u);
  EXPECT_NE(ui->FailureMessages()[0].find("asset name 'Nope'"), std::string::npos);
  EXPECT_EQ(RStack::Instance().Depth(), 1u);
  // The scope left on the stack is the very one held by window A, so the failed opening removed
  // its own scope and not its neighbour's.
  EXPECT_EQ(RStack::Instance().Top(), ui->GetUIForm(a)->rf);
}

TEST_F(UIFormAssetsTest, OpeningRaisesTheSuccessOrTheFailureEvent) {
  using namespace HostQuarnFramework::Runtime;
  // Events need the base and event components, which the fixture does not create, so this test
  // builds them and takes them down itself.
  auto framework = host::GameObject::Create("QuarnFramework");
  framework->AddComponent<BaseComponent>();
  auto events = framework->AddComponent<EventComponent>();
  std::vector<std::string> heard;
  // The argument can be cast without a check because the handler is subscribed to this one event
  // id only.
  QuarnFramework::Event::QuarnEventHandler onOpen(
      [&heard](const QuarnFramework::Sender&, const QuarnFramework::Event::QuarnEventArgs& e) {
        const auto& ok = static_cast<const OpenUIFormSuccessEventArgs&>(e);
        heard.push_back("open " + ok.Form->UIFormAssetName + " " +
                        std::to_string(ok.Form->SerialId));
      });
  QuarnFramework::Event::QuarnEventHandler onFail(
      [&heard](const QuarnFramework::Sender&, const QuarnFramework::Event::QuarnEventArgs& e) {
        const auto& bad = static_cast<const OpenUIFormFailureEventArgs&>(e);
        heard.push_back(
            "fail " + bad.UIFormAssetName + " " + std::to_string(bad.SerialId) +
            (bad.ErrorMessage.find("status 'NotExist'") != std::string::npos ? " NotExist" : ""));
      });
  events->Subscribe(OpenUIFormSuccessEventArgs::EventId(), onOpen);
  events->Subscribe(OpenUIFormFailureEventArgs::EventId(), onFail);
  int a = ui->OpenUIForm("A", "Default");
  int nope = ui->OpenUIForm("Nope", "Default");
  loader->update();
  EXPECT_TRUE(heard.empty());  // dispatched with the event module's update
  engine.Frame(0.1);
  // Events are heard in the order the openings ended, each with the serial id that OpenUIForm
  // returned.
  EXPECT_EQ((std::vector<std::string>{"open A " + std::to_string(a),
                                      "fail Nope " + std::to_string(nope) + " NotExist"}),
            heard);
  // The local reference is released before its object is destroyed, and the framework modules are
  // shut down last so that later tests start without them.
  events.reset();
  host::Object::DestroyImmediate(framework);
  QuarnFramework::QuarnFrameworkEntry::Shutdown();
}

TEST_F(UIFormAssetsTest, LayersOfFixedAndFollowingWindows) {
  // Reuses C's template under a full asset path, since the fixed layer goes with this window and
  // not with the template object.
  loader->templates["Assets/Res/UI/HomeWnd.prefab"] = loader->templates["C"];
  int first = ui->OpenUIForm("A", "Default");
  loader->update();
  int second = ui->OpenUIForm("B", "Default");
  int home = ui->OpenUIForm("Assets/Res/UI/HomeWnd.prefab", "Default");
  loader->update();
  EXPECT_EQ(ui->GetUIForm(first)->UILayer, 300);
  EXPECT_EQ(ui->GetUIForm(second)->UILayer, 350);
  // The home window gets 200 although it is opened last, below the windows that are layered by
  // order at 300 and 350.
  EXPECT_EQ(ui->GetUIForm(home)->UILayer, 200);
}

TEST_F(UIFormAssetsTest, BadNamesAreFrameworkMisuse) {
  // An empty asset name, an empty group name and an unknown group each throw from the call itself,
  // before any loading starts.
  EXPECT_THROW(ui->OpenUIForm("", "Default"), QuarnFramework::QuarnFrameworkException);
  EXPECT_THROW(ui->OpenUIForm("A", ""), QuarnFramework::QuarnFrameworkException);
  EXPECT_THROW(ui->OpenUIForm("A", "Nowhere"), QuarnFramework::QuarnFrameworkException);
}

TEST_F(UIFormAssetsTest, FullScreenWindowsHideAndShowInTurn) {
  // Set on the templates before anything is opened, so each window carries its value from the
  // start. A uses 2 and the others 1, and A is still hidden by B.
  Logic("A")->isfullscreen = 2;
  Logic("B")->isfullscreen = 1;
  Logic("C")->isfullscreen = 1;
  int a = ui->OpenUIForm("A", "Default");
  loader->update();
  int b = ui->OpenUIForm("B", "Default");
  loader->update();
  // Reads the window's own active flag, which is what hiding and showing changes.
  auto active = [&](int id) { return ui->GetUIForm(id)->GetGameObject()->ActiveSelf(); };
  EXPECT_FALSE(active(a));
  int c = ui->OpenUIForm("C", "Default");
  loader->update();
  EXPECT_FALSE(active(b));
  ui->CloseUIForm(c);
  // Closing C brings back only the window directly beneath it. A was hidden by B and stays hidden
  // until B closes too.
  EXPECT_TRUE(active(b));
  EXPECT_FALSE(active(a));
  ui->CloseUIForm(b);
  EXPECT_TRUE(active(a));
}

}  // namespace
