// The hex map root from content: its camera blur snapshots and the fields held for scripts.
#include <memory>

#include "bindings/hex/HexBindTypes.h"
#include "host/content/TemplateLoader.h"
#include "host/lua/Arg.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/render/Blur.h"
#include "host/system/LogCapture.h"
#include "maps/hex/NewMapMain.h"
#include "tests/support/BoundLua.h"
#include "util/Map2DCamera.h"

namespace {

using WorldMap::NewMapMain;

constexpr const char* kScene = R"({"name": "HexMap", "children": [
  {"name": "Root", "components": [{"type": "WorldMap.NewMapMain", "fields": {
      "point": {"ref": "HexMap/Root/point"}, "HexSceneSign": 1,
      "m_cam": {"ref": "HexMap/Rig/MapCam"}, "target": {"ref": "HexMap/Rig"},
      "objList": [{"ref": "HexMap/Rig"}, {"ref": "HexMap/UI"}],
      "resList3": [{"ref": "HexMap/UI"}], "widthheightlist": [[2048, 1024]],
      "m_camBlur": {"ref": "HexMap/Rig/MapCam"}, "oldq": 4, "oldr": -2}}],
   "children": [{"name": "point"}]},
  {"name": "Rig", "children": [{"name": "MapCam", "components": [
      {"type": "HostEngine.Camera", "fields": {"fieldOfView": 35}},
      {"type": "Blur", "fields": {"BlurTimes": 3, "DownSample": 2, "BlurSpread": 3}}]}]},
  {"name": "UI", "components": [{"type": "HostEngine.Canvas"},
      {"type": "Map2DCamera", "fields": {"mCanvas": {"ref": "HexMap/UI"}}}]},
  {"name": "Plain", "components": [{"type": "HostEngine.Camera"}]}
]})";

class HexCamBlurTest : public kvltest::BoundLua<> {
 protected:
  HexCamBlurTest() {
    engine.MakeCurrent();
    std::string error;
    auto tmpl =
        std::dynamic_pointer_cast<host::GameObject>(host::LoadTemplateObject(kScene, "hex", error));
    EXPECT_TRUE(tmpl) << error;
    scene = host::Instantiate(tmpl);
    engine.Frame(0.1);
    cam = scene->GetTransform()->Find("Rig/MapCam")->GetGameObject()->GetComponent<host::Camera>();
    plain = scene->GetTransform()->Find("Plain")->GetGameObject()->GetComponent<host::Camera>();
    main = NewMapMain::Live();
    host::lua::Push(L(), std::static_pointer_cast<host::Object>(cam));
    lua_setglobal(L(), "cam");
    host::lua::Push(L(), std::static_pointer_cast<host::Object>(plain));
    lua_setglobal(L(), "plain");
    host::lua::Push(L(), scene->GetTransform());
    lua_setglobal(L(), "sceneRoot");
  }
  ~HexCamBlurTest() override {
    NewMapMain::mNewMapMain.reset();
    Map2DCamera::Cam.reset();
    Map2DCamera::canvas.reset();
  }

  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> scene;
  std::shared_ptr<host::Camera> cam, plain;
  std::shared_ptr<NewMapMain> main;
};

TEST_F(HexCamBlurTest, SnapshotsRenderABlurredCopyOfTheCameraOnceEach) {
  ASSERT_TRUE(main);
  ASSERT_TRUE(cam);
  auto source = cam->GetComponent<host::Blur>();
  source->mat = std::make_shared<host::Material>("BlurMat");
  Run("local m = WorldMap.NewMapMain.mNewMapMain m:SetCamBlur(cam) m:SetCamBlur(cam)");
  auto copy = main->GetCamBlurCamera();
  ASSERT_TRUE(copy);
  EXPECT_EQ(cam->TransformPtr(), copy->TransformPtr()->ParentPtr());
  EXPECT_EQ(1, cam->TransformPtr()->ChildCount());
  EXPECT_FLOAT_EQ(35, copy->fieldOfView);
  EXPECT_FALSE(copy->GetEnabled());
  EXPECT_EQ(2, copy->RenderCount());
  EXPECT_EQ(nullptr, copy->targetTexture);
  auto blur = copy->GetComponent<host::Blur>();
  ASSERT_TRUE(blur);
  EXPECT_FALSE(blur->GetEnabled());
  EXPECT_EQ(2, blur->DownSample);
  const auto& image = blur->LastImage();
  EXPECT_EQ(main->BlurTexture, image.destination);
  EXPECT_EQ(main->BlurTexture->width, image.tempWidth);  // drawn at full size for the snapshot
  using P = host::Blur::Pass;
  EXPECT_EQ((std::vector<P>{{0, 1}, {1, 1}, {0, 4}, {1, 4}, {0, 7}, {1, 7}}), image.passes);
  EXPECT_FLOAT_EQ(7, source->mat->GetFloat(host::Shader::PropertyToID("_BlurSize")));
  EXPECT_EQ(0, source->ImageCount());  // the scene camera itself is not blurred

  Run("WorldMap.NewMapMain.mNewMapMain:SetCamBlurUI(cam)");
  auto uiCopy = main->GetCamBlurUICamera();
  ASSERT_TRUE(uiCopy);
  EXPECT_NE(copy, uiCopy);
  EXPECT_EQ(main->BlurTextureUI, uiCopy->GetComponent<host::Blur>()->LastImage().destination);
}

TEST_F(HexCamBlurTest, TheSourceEffectIsSwitchedAndCamerasWithoutOneAreRefused) {
  ASSERT_TRUE(main);
  auto source = cam->GetComponent<host::Blur>();
  Run("WorldMap.NewMapMain.mNewMapMain:ClearCamBlur(cam)");
  EXPECT_FALSE(source->GetEnabled());
  Run("WorldMap.NewMapMain.mNewMapMain:SetCamBlurEnabled(cam, true)");
  EXPECT_TRUE(source->GetEnabled());
  Run("WorldMap.NewMapMain.mNewMapMain:SetCamBlur(plain)");
  EXPECT_FALSE(main->GetCamBlurCamera());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "SetCamBlur needs a camera with a Blur"));
  Errors({
      {"WorldMap.NewMapMain.mNewMapMain:SetCamBlur(nil)", "camera expected, got nil"},
      {"WorldMap.NewMapMain.mNewMapMain:SetCamBlurUI(sceneRoot)", "camera expected"},
      {"WorldMap.NewMapMain.mNewMapMain:SetCamBlurEnabled(cam)",
       "no overload for method takes '2' arguments"},
  });
}

TEST_F(HexCamBlurTest, FieldsHeldForScriptsComeFromContent) {
  ASSERT_TRUE(main);
  EXPECT_EQ(cam->GetComponent<host::Blur>(), main->m_camBlur);
  Results({
      {"local m = WorldMap.NewMapMain.mNewMapMain return m.oldq, m.oldr, m.objList.Count, "
       "m.resList3.Count, m.resList1.Count, m.objList[2].name",
       "4,-2,2,1,0,UI"},
      {"local m = WorldMap.NewMapMain.mNewMapMain return m.target.name, m.m_camBlur ~= nil",
       "Rig,true"},
      {"local m = WorldMap.NewMapMain.mNewMapMain m.oldq = 9 m.m_camBlur = nil "
       "return m.oldq, m.m_camBlur",
       "9,nil"},
  });
  ASSERT_EQ(1u, main->widthheightlist.size());
  EXPECT_EQ(1024, main->widthheightlist[0].y);
  Errors({{"WorldMap.NewMapMain.mNewMapMain.m_camBlur = sceneRoot", "blur effect expected"}});
}

}  // namespace
