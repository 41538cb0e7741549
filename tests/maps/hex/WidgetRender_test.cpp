// Widget renderers end to end: loader callback, worker build, culling, pools and trees.
#include "maps/hex/WidgetRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/RL.h"
#include "host/content/Assets.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/scene/SceneBuilder.h"
#include "host/scene/SceneDescription.h"
#include "host/system/LogCapture.h"
#include "maps/hex/NewMapMain.h"

namespace {

using namespace WorldMap;

// Keeps the load requests for the test to answer.
class FakeLoader final : public IRL {
 public:
  struct Request {
    std::string name, type;
    load_cb_t cb;
  };
  void start(init_cb_t cb) override {
    // Initialisation is answered at once, so the fixture need not run the loader.
    if (cb) cb();
  }
  void stop() override {}
  void update() override {}
  void load_asset_async(const std::string& name, const AssetType& T, load_cb_t cb,
                        int32_t) override {
    // The callback is stored and not called, which lets a test choose when, in which order and
    // with what to answer.
    requests.push_back({name, T, std::move(cb)});
  }
  // Counting is enough here: a test checks that the asset is given back once after its load.
  void unload_asset(const host::ObjectPtr&) override { ++unloads; }
  std::vector<Request> requests;
  int unloads = 0;
};

// Writes the widgets with the same WidgetScene and WidgetWriter that define the file format, so
// the bytes suit the reader.
std::string File(const std::vector<std::pair<uint32_t, host::Vector3>>& widgets) {
  WidgetScene s;
  for (const auto& [type, pos] : widgets)
    s.list.push_back(std::make_shared<WidgetEntry>(type, pos));
  WidgetWriter w;
  s.Marshal(w);
  return w.Bytes();
}

// The two-entry fixture: (3; 1, 0, 2) and (7; 12.25, 0, 9.5).
const std::string kFixture(
    "\x02\x00\x00\x00"
    "\x03\x00\x00\x00\x00\x00\x80\x3f\x00\x00\x00\x00\x00\x00\x00\x40"
    "\x07\x00\x00\x00\x00\x00\x44\x41\x00\x00\x00\x00\x00\x00\x18\x41",
    36);

// Two renderers, mountains and lakes, share a root, a camera rig and a loader that the tests
// answer by hand. A load goes from DoStart to a stored request, then through its callback to a
// worker that builds the hierarchy. DoUpdate takes in a finished build, shows what lies in the
// view and pools what is too far from the rig.
class WidgetRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RL::SetFactory([this](RL::Mode) {
      auto l = std::make_shared<FakeLoader>();
      // A plain pointer for the tests to look through; the returned shared pointer is what owns
      // the loader.
      loader = l.get();
      return l;
    });
    RL::start(2);
    engine.MakeCurrent();
    auto rootObj = host::GameObject::Create("NewMapMain");
    rootObj->SetActive(false);
    auto tpl = host::GameObject::Create("point");
    tpl->GetTransform()->SetParent(rootObj->GetTransform(), false);
    main = rootObj->AddComponent<NewMapMain>();
    main->point = tpl;
    rootObj->SetActive(true);

    rig = host::GameObject::Create("rig");
    cam = host::GameObject::Create("cam");
    // The camera sits under the rig, and moving the rig is how tests change the distance used for
    // release.
    cam->GetTransform()->SetParent(rig->GetTransform(), false);
    mountain = host::GameObject::Create("mountain");
    mountain->AddComponent<host::SpriteRenderer>();
    for (int i = 0; i < 3; ++i)
      sprites.push_back(std::make_shared<host::Object>("s" + std::to_string(i)));

    auto holder = host::GameObject::Create("widgets");
    render = holder->AddComponent<WidgetRender>();
    Prepare(*render);
    render->Cloneobj = mountain;
    render->ShowMountainList = sprites;
    lakes = holder->AddComponent<WidgetRender1>();
    Prepare(*lakes);
    lakes->Cloneobj = host::GameObject::Create("lake");
    main->mWidgetRender = render;
    main->mLakeRender = lakes;
  }
  void TearDown() override {
    // Both workers must be finished before the renderers and the loader are taken apart.
    render->JoinWorker();
    lakes->JoinWorker();
    // The earlier factory captures this fixture, so it has to be replaced before the fixture is
    // destroyed.
    RL::SetFactory([](RL::Mode) { return nullptr; });
    RL::start(2);
    RL::SetFactory(nullptr);
  }

  void Prepare(WidgetRenderBase& r) {
    r.load_asset_async_Name = "widgets";
    r.mNewMapMain = main;
    r.cam = cam;
    // The view box is 40 by 40 on the ground and moves to the x and z passed to DoUpdate. Seen
    // from (5, 5), a widget at (12, 9) is inside and one at (300, 300) is not.
    r.cam_bounds = host::Bounds(host::Vector3(), host::Vector3(40, 1, 40));
  }

  // Starts a load, answers it with the bytes and waits for the worker.
  void Load(WidgetRenderBase& r, const std::string& bytes) {
    r.DoStart();
    // A failed assertion leaves this helper but not the calling test.
    ASSERT_FALSE(loader->requests.empty());
    auto req = loader->requests.back();
    EXPECT_EQ(req.type, "TextAsset");
    // Answering the request is what starts the worker, so the join has to come after it.
    req.cb(std::make_shared<host::TextAsset>("widgets", bytes), req.name, 0);
    r.JoinWorker();
    host::Log::DeliverPending();  // the worker's lines reach receivers on the main thread
  }

  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  FakeLoader* loader = nullptr;
  std::shared_ptr<NewMapMain> main;
  std::shared_ptr<host::GameObject> rig, cam, mountain;
  std::vector<std::shared_ptr<host::Object>> sprites;
  std::shared_ptr<WidgetRender> render;
  std::shared_ptr<WidgetRender1> lakes;
};

TEST_F(WidgetRenderTest, FixtureShowsMountainsWithSpriteAndSortingOrder) {
  Load(*render, kFixture);
  // The line gives the entry count and the byte count: 4 bytes for the count and 16 for each of
  // two entries make 36.
  EXPECT_TRUE(log.Contains(host::LogType::Log, "Load__:2:36"));
  ASSERT_TRUE(render->Ready());
  main->DoWidgetRender(5, 10);
  ASSERT_EQ(render->MountainDic.size(), 2u);
  std::vector<int> orders;
  for (const auto& [xid, sr] : render->MountainDic) {
    EXPECT_EQ(sr->sprite, sprites[2]);  // types 3 and 7 are past the list: the last sprite
    EXPECT_EQ(sr->GetTransform()->GetLocalScale(), host::Vector3(1, 1, 1));
    orders.push_back(sr->sortingOrder);
  }
  std::sort(orders.begin(), orders.end());
  // The order is the depth below the view times 1000. With the view at z = 10, the widget at 9.5
  // gets 500 and the one at 2 gets 8000, so nearer ones draw on top.
  EXPECT_EQ(orders, (std::vector<int>{500, 8000}));
  // The asset is handed back once its load has been dealt with.
  EXPECT_EQ(loader->unloads, 1);
}

TEST_F(WidgetRenderTest, SortingOrderFollowsDepthBelowTheView) {
  Load(*render, File({{0, {0, 0, 12.25f}}, {1, {1, 0, 10.0005f}}}));
  render->DoUpdate(0, 10);
  std::vector<int> orders;
  for (const auto& [xid, sr] : render->MountainDic) orders.push_back(sr->sortingOrder);
  std::sort(orders.begin(), orders.end());
  // (10 - 12.25) * 1000 = -2250, so a widget beyond the view's z gets a negative order. The other
  // lies at about -0.5, where rounding decides, and is merely counted.
  EXPECT_EQ(orders.front(), -2250);
  EXPECT_EQ(render->MountainDic.size(), 2u);
}

TEST_F(WidgetRenderTest, IdsAreNewOnEveryLoad) {
  Load(*render, kFixture);
  render->DoUpdate(5, 5);
  std::vector<uint32_t> first;
  // entry_list holds the entries in view after the last update, so DoUpdate has to run before the
  // ids are read.
  for (const auto& e : render->entry_list) first.push_back(e->xid);
  Load(*render, kFixture);
  render->DoUpdate(5, 5);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(render->entry_list.size(), 2u);
  for (const auto& e : render->entry_list) {
    // MountainDic is keyed by these ids. If a reload gave them out again, a new entry could pass
    // for a mountain already shown from the old file.
    EXPECT_NE(e->xid, first[0]);
    EXPECT_NE(e->xid, first[1]);
  }
}

TEST_F(WidgetRenderTest, NothingHappensBeforeABuildIsPublished) {
  // With no build published, both ways in must do nothing.
  render->DoUpdate(5, 5);
  main->DoWidgetRender(5, 5);
  EXPECT_TRUE(render->MountainDic.empty());
  // Announces two entries but stops inside the first, so the build is rejected and never
  // published.
  Load(*render, std::string("\x02\x00\x00\x00\x01\x00", 6));  // shorter than announced
  EXPECT_FALSE(render->Ready());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "ends before its entries"));
  render->DoUpdate(5, 5);
  EXPECT_TRUE(render->MountainDic.empty());
}

TEST_F(WidgetRenderTest, EmptyFileStillReleasesByDistance) {
  Load(*render, kFixture);
  render->DoUpdate(5, 5);
  ASSERT_EQ(render->MountainDic.size(), 2u);
  // A count of zero is a valid file: it publishes a build with no entries, unlike the short one
  // above.
  Load(*render, std::string("\x00\x00\x00\x00", 4));
  EXPECT_TRUE(log.Contains(host::LogType::Log, "Load__:0:4"));
  ASSERT_TRUE(render->Ready());
  // The mountains of the first file have no entry any more, so release must go by their distance
  // from the rig and not by the new list.
  rig->GetTransform()->SetPosition(host::Vector3(100, 0, 100));
  render->DoUpdate(5, 5);
  EXPECT_TRUE(render->entry_list.empty());
  EXPECT_TRUE(render->MountainDic.empty());
  ASSERT_EQ(render->SaveMountainList.size(), 2u);
  // Mountains wait in the pool scaled to zero; lakes are deactivated instead.
  EXPECT_EQ(render->SaveMountainList[0]->GetTransform()->GetLocalScale(), host::Vector3(0, 0, 0));
}

TEST_F(WidgetRenderTest, PooledMountainsAreReused) {
  Load(*render, File({{0, {0, 0, 0}}}));
  render->DoUpdate(0, 0);
  auto first = render->MountainDic.begin()->second;
  rig->GetTransform()->SetPosition(host::Vector3(100, 0, 0));
  render->DoUpdate(500, 0);  // box elsewhere, rig far: released
  EXPECT_TRUE(render->MountainDic.empty());
  Load(*render, File({{1, {50, 0, 0}}}));
  rig->GetTransform()->SetPosition(host::Vector3(50, 0, 0));
  render->DoUpdate(50, 0);
  ASSERT_EQ(render->MountainDic.size(), 1u);
  // The pool ignores type: the renderer first used for type 0 now serves a widget of type 1.
  EXPECT_EQ(render->MountainDic.begin()->second, first);
  EXPECT_TRUE(render->SaveMountainList.empty());
}

TEST_F(WidgetRenderTest, TreeWidgetsGoToTheRootNotToMountains) {
  // x is the widget type, y becomes stype and z becomes Bigtype.
  render->TreeTypelist = {{3, 1, 9}};
  engine.Frame(0.1);  // first frame builds the tree table
  ASSERT_EQ(render->TreeTypeDic.count(3), 1u);
  EXPECT_EQ(render->TreeTypeDic[3].stype, 1);
  EXPECT_EQ(render->TreeTypeDic[3].Bigtype, 9);
  auto tree = host::GameObject::Create("tree");
  // stype 1 picks a template by index, so the list needs at least two.
  main->treeList = {tree, tree};
  Load(*render, kFixture);
  render->DoUpdate(5, 5);
  // The second update must find the tree by its id and not plant another.
  render->DoUpdate(5, 5);
  EXPECT_EQ(render->MountainDic.size(), 1u);  // only the type 7 widget
  ASSERT_EQ(main->treeobjlist.size(), 1u);
  const auto& rec = main->treeobjlist.begin()->second;
  EXPECT_EQ(rec.id, 20100);  // trunc(1 * 100 + 2 * 10000)
  EXPECT_EQ(rec.type, 1);
  // The tree stands exactly on the widget's position, without the noise offset used for cell
  // trees.
  EXPECT_EQ(rec.obj->GetTransform()->GetLocalPosition(), host::Vector3(1, 0, 2));
}

TEST_F(WidgetRenderTest, OnlyTheLatestOfTwoQuickLoadsIsPublished) {
  render->DoStart();
  render->DoStart();
  ASSERT_EQ(loader->requests.size(), 2u);
  // 20000 entries make the first build long, so the second answer is likely to come while it still
  // runs. The result must be the same either way.
  std::string big =
      File(std::vector<std::pair<uint32_t, host::Vector3>>(20000, {0, host::Vector3(300, 0, 300)}));
  loader->requests[0].cb(std::make_shared<host::TextAsset>("w", big), "w", 0);
  loader->requests[1].cb(std::make_shared<host::TextAsset>("w", kFixture), "w", 0);
  render->JoinWorker();
  ASSERT_TRUE(render->Ready());
  // Nothing but the first file has entries at 300, so an empty list shows that its build was
  // dropped.
  render->DoUpdate(300, 300);
  EXPECT_TRUE(render->entry_list.empty());
  render->DoUpdate(5, 5);
  EXPECT_EQ(render->entry_list.size(), 2u);
}

TEST_F(WidgetRenderTest, FailedLoadKeepsThePreviousBuild) {
  Load(*render, kFixture);
  auto req = loader->requests.back();
  // A null asset and one that is not text are both refused with a warning, and the published build
  // stays in use.
  req.cb(nullptr, "widgets", 0);
  req.cb(std::make_shared<host::Object>("not text"), "widgets", 0);
  EXPECT_TRUE(render->Ready());
  EXPECT_EQ(log.Count(host::LogType::Warning, "did not load as a text asset"), 2u);
}

TEST_F(WidgetRenderTest, LakesArePooledDeactivatedAtThirty) {
  Load(*lakes, File({{0, {0, 0, 0}}, {0, {4, 0, 4}}}));
  main->DoWidgetRender(0, 0);
  ASSERT_EQ(lakes->MountainDic.size(), 2u);
  for (const auto& [xid, go] : lakes->MountainDic) EXPECT_TRUE(go->ActiveSelf());
  rig->GetTransform()->SetPosition(host::Vector3(-29, 0, 0));
  // The view box is far from both lakes, so distance from the rig alone decides which one stays.
  // (4, 0, 4) is about 33.2 away, past the limit of 30.
  lakes->DoUpdate(500, 0);
  EXPECT_EQ(lakes->MountainDic.size(), 1u);  // (0,0,0) is 29 away, (4,0,4) is farther than 30
  ASSERT_EQ(lakes->SaveMountainList.size(), 1u);
  EXPECT_FALSE(lakes->SaveMountainList[0]->ActiveSelf());
}

// The widgets as a hex map's content carries them: the mountain sprites as references, the
// tree types as vectors; a copy of the template keeps both.
constexpr const char* kWidgetsTemplate = R"({
  "name": "Widgets",
  "components": [{"type": "WorldMap.WidgetRender", "fields": {
      "ShowMountainList": [{"ref": "Widgets/Peak"}, {"ref": null}, {"ref": "Widgets/Hill"}],
      "TreeTypelist": [[3, 1, 9], {"x": 4, "y": 2, "z": 0}, [3.9, 5.5, -1.5]]}}],
  "children": [{"name": "Peak"}, {"name": "Hill"}]
})";

TEST_F(WidgetRenderTest, MountainSpritesAndTreeTypesComeFromContent) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(kWidgetsTemplate, "widgets", error);
  ASSERT_TRUE(desc) << error;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "widgets", error);
  ASSERT_TRUE(original) << error;
  // The test works on a copy, to see that lists of references and vectors survive instantiation.
  auto copy = host::Instantiate(original);
  auto made = copy->GetComponent<WidgetRender>();
  ASSERT_TRUE(made);
  ASSERT_EQ(made->ShowMountainList.size(), 3u);
  // References into the template point at the copy's own objects.
  EXPECT_EQ(made->ShowMountainList[0], copy->FindChild("Peak"));
  // A null reference keeps its place in the list, so the sprites after it still match their widget
  // types.
  EXPECT_EQ(made->ShowMountainList[1], nullptr);
  EXPECT_EQ(made->ShowMountainList[2], copy->FindChild("Hill"));
  // A vector may be written as an array or as an object with x, y and z. The list keeps the
  // fractions; they are dropped when the first frame builds the tree table.
  EXPECT_EQ(made->TreeTypelist,
            (std::vector<host::Vector3>{{3, 1, 9}, {4, 2, 0}, {3.9f, 5.5f, -1.5f}}));
  engine.Frame(0.1);
  // A later vector with the same key replaces the earlier one; fractions drop toward zero.
  ASSERT_EQ(made->TreeTypeDic.size(), 2u);
  // 3.9 is cut to 3, the key of the first vector, so its 5.5 and -1.5 win and become 5 and -1.
  EXPECT_EQ(made->TreeTypeDic[3].stype, 5);
  EXPECT_EQ(made->TreeTypeDic[3].Bigtype, -1);
  EXPECT_EQ(made->TreeTypeDic[4].stype, 2);

  // The content's sprite is the one a widget of that type shows.
  Prepare(*made);
  made->Cloneobj = mountain;
  // Type 2 is an index into ShowMountainList, whose third entry is Hill. Load also joins this
  // renderer's worker, which TearDown does not do for it.
  Load(*made, File({{2, {1, 0, 1}}}));
  made->DoUpdate(0, 0);
  ASSERT_EQ(made->MountainDic.size(), 1u);
  EXPECT_EQ(made->MountainDic.begin()->second->sprite, copy->FindChild("Hill"));
  host::Object::DestroyImmediate(copy);
}

TEST_F(WidgetRenderTest, ContentWithWrongWidgetValuesIsRefused) {
  // The cases are a vector with two numbers, a number in place of a list, a reference to an object
  // that is not there, and a single reference where a list is needed.
  const struct {
    const char* fields;
    const char* problem;
  } cases[] = {
      {R"("TreeTypelist": [[1, 2]])", "TreeTypelist"},
      {R"("TreeTypelist": 7)", "TreeTypelist"},
      {R"("ShowMountainList": [{"ref": "W/Missing"}])", "Missing"},
      {R"("ShowMountainList": {"ref": "W"})", "ShowMountainList"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    const std::string text = std::string(R"({"name": "W", "components": [{"type": )"
                                         R"("WorldMap.WidgetRender", "fields": {)") +
                             c.fields + "}}]}";
    std::string error;
    auto desc = host::SceneDescription::ParseTemplate(text, "w", error);
    // Parsing or building may be the step that refuses, so either counts, as long as the error
    // names the field or the object at fault.
    auto built = desc ? host::SceneBuilder::BuildTemplate(*desc, "w", error) : nullptr;
    EXPECT_FALSE(built);
    EXPECT_NE(error.find(c.problem), std::string::npos) << error;
  }
}

}  // namespace

namespace {

TEST_F(WidgetRenderTest, AHandedInHierarchyReplacesTheBuildInFlight) {
  Load(*lakes, kFixture);
  // The update takes in the lakes' finished build, so that Hierarchy has its two entries to copy.
  lakes->DoUpdate(5, 5);
  ASSERT_EQ(lakes->entry_list.size(), 2u);  // the finished build was taken in

  render->DoStart();
  std::string big =
      File(std::vector<std::pair<uint32_t, host::Vector3>>(20000, {0, host::Vector3(300, 0, 300)}));
  // The long build is still likely to be running when the other hierarchy is handed in.
  loader->requests.back().cb(std::make_shared<host::TextAsset>("w", big), "w", 0);
  render->SetHierarchy(lakes->Hierarchy());  // stops and joins the worker before copying
  ASSERT_TRUE(render->Ready());
  render->DoUpdate(300, 300);
  // Entries at 300 could come from nowhere but the stopped build.
  EXPECT_TRUE(render->entry_list.empty()) << "nothing of the stopped build is shown";
  render->DoUpdate(5, 5);
  EXPECT_EQ(render->entry_list.size(), 2u);
  // The renderer now holds two entries, the number the lakes had, and not the 20000 it was
  // building.
  EXPECT_EQ(render->Hierarchy().Entries().size(), 2u);
  EXPECT_EQ(lakes->Hierarchy().Entries().size(), 2u) << "a copy: the lakes keep theirs";
}

}  // namespace
