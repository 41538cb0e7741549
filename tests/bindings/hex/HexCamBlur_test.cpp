// The hex map root from content: its camera blur snapshots and the fields held for scripts.
#include <memory>

#include "bindings/engine/EngineWraps.h"
#include "bindings/hex/HexBindTypes.h"
#include "host/content/TemplateLoader.h"
#include "host/lua/Arg.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Blur.h"
#include "host/render/Material.h"
#include "host/system/LogCapture.h"
#include "host/ui/Canvas.h"
#include "maps/hex/NewMapMain.h"
#include "tests/support/BoundLua.h"
#include "util/Map2DCamera.h"

// Notes which camera the map's UI canvas draws with while a camera of its object renders.
class CanvasCameraProbe final : public host::Behaviour, public host::CameraRenderHooks {
  // The scene text below creates the probe by this registered name, so the two must stay the same.
  HOST_CLASS(CanvasCameraProbe, host::Behaviour, "Tests.CanvasCameraProbe")

 public:
  struct Seen {
    // The first camera is the one on the probe's own object, the second the one the map canvas
    // held at that moment.
    std::shared_ptr<host::Camera> rendering, canvasCamera;
  };
  // The list is static because the probe is also present on the snapshot cameras, and the records
  // of all instances have to end up in one list in render order. The fixture's destructor empties
  // it for the next test.
  static inline std::vector<Seen> seen;
  void OnPreRender() override {
    // A map without a canvas is recorded as a null camera.
    seen.push_back({GetComponent<host::Camera>(),
                    Map2DCamera::canvas ? Map2DCamera::canvas->worldCamera : nullptr});
  }
  static void DeclareFields(host::FieldBuilder<CanvasCameraProbe>&) {}
};
HOST_CLASS_DEFINE(CanvasCameraProbe)

namespace {

using WorldMap::NewMapMain;

// References are paths from the scene's root. MapCam carries the camera, the blur and the probe
// together, so a snapshot camera copied from it has all three. Plain has a camera but no blur and
// serves the refused case. The blur values 3, 2 and 3 and the field of view 35 are what the
// snapshot test expects to find on the copy.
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
      {"type": "Blur", "fields": {"BlurTimes": 3, "DownSample": 2, "BlurSpread": 3}},
      {"type": "Tests.CanvasCameraProbe"}]}]},
  {"name": "UI", "components": [{"type": "HostEngine.Canvas", "fields": {"renderMode": 1,
      "worldCamera": {"ref": "HexMap/Rig/MapCam"}}},
      {"type": "Map2DCamera", "fields": {"mCanvas": {"ref": "HexMap/UI"}}}]},
  {"name": "Plain", "components": [{"type": "HostEngine.Camera"}]}
]})";

// Builds the hex map scene from its text, runs one frame and offers its cameras and root transform
// to Lua as cam, plain and sceneRoot. Scripts reach the map root through its static mNewMapMain.
// Members are destroyed in reverse order, so the scene pointers are released before the engine.
class HexCamBlurTest : public kvltest::BoundLua<> {
 protected:
  HexCamBlurTest() {
    // The engine is made current before the scene is loaded and instantiated.
    engine.MakeCurrent();
    std::string error;
    auto tmpl =
        std::dynamic_pointer_cast<host::GameObject>(host::LoadTemplateObject(kScene, "hex", error));
    // ASSERT macros cannot be used in a constructor, so a load error is only recorded here, and
    // the tests check main again before using it.
    EXPECT_TRUE(tmpl) << error;
    scene = host::Instantiate(tmpl);
    engine.Frame(0.1);
    cam = scene->GetTransform()->Find("Rig/MapCam")->GetGameObject()->GetComponent<host::Camera>();
    plain = scene->GetTransform()->Find("Plain")->GetGameObject()->GetComponent<host::Camera>();
    main = NewMapMain::Live();
    // The camera is pushed as a plain host object, yet the bindings still recognise it as a camera
    // when a script passes it on.
    host::lua::Push(L(), std::static_pointer_cast<host::Object>(cam));
    lua_setglobal(L(), "cam");
    host::lua::Push(L(), std::static_pointer_cast<host::Object>(plain));
    lua_setglobal(L(), "plain");
    host::lua::Push(L(), scene->GetTransform());
    lua_setglobal(L(), "sceneRoot");
  }
  // The map root, camera and canvas are held in statics that outlive the fixture, so they are
  // cleared to keep one test's scene out of the next.
  ~HexCamBlurTest() override {
    CanvasCameraProbe::seen.clear();
    NewMapMain::mNewMapMain.reset();
    Map2DCamera::Cam.reset();
    Map2DCamera::canvas.reset();
  }

  // Declared before the engine and the scene, so that messages logged while they are built are
  // captured too.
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
  // The test supplies its own material so that it can read the shader value the blur leaves in it.
  source->mat = std::make_shared<host::Material>("BlurMat");
  // Two snapshots in a row show that the copy is reused: the source camera ends up with one child,
  // and that child has rendered twice.
  Run("local m = WorldMap.NewMapMain.mNewMapMain m:SetCamBlur(cam) m:SetCamBlur(cam)");
  auto copy = main->GetCamBlurCamera();
  ASSERT_TRUE(copy);
  EXPECT_EQ(cam->TransformPtr(), copy->TransformPtr()->ParentPtr());
  EXPECT_EQ(1, cam->TransformPtr()->ChildCount());
  EXPECT_FLOAT_EQ(35, copy->fieldOfView);
  // The copy stays disabled and draws only when a snapshot asks for it. Its target texture is also
  // detached after the render, while the blurred result remains in BlurTexture.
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
  // BlurTimes 3 makes three rounds of two passes, 0 and 1. The size starts at 1 and grows by
  // BlurSpread 3 each round, giving 1, 4 and 7, and the last size, 7, is what remains in the
  // material.
  EXPECT_EQ((std::vector<P>{{0, 1}, {1, 1}, {0, 4}, {1, 4}, {0, 7}, {1, 7}}), image.passes);
  EXPECT_FLOAT_EQ(7, source->mat->GetFloat(host::Shader::PropertyToID("_BlurSize")));
  EXPECT_EQ(0, source->ImageCount());  // the scene camera itself is not blurred

  // The UI snapshot has its own camera and its own texture, so it does not overwrite the plain
  // one.
  Run("WorldMap.NewMapMain.mNewMapMain:SetCamBlurUI(cam)");
  auto uiCopy = main->GetCamBlurUICamera();
  ASSERT_TRUE(uiCopy);
  EXPECT_NE(copy, uiCopy);
  EXPECT_EQ(main->BlurTextureUI, uiCopy->GetComponent<host::Blur>()->LastImage().destination);
}

TEST_F(HexCamBlurTest, TheUISnapshotDrawsTheMapCanvasThroughItsOwnCamera) {
  ASSERT_TRUE(main);
  auto canvas = scene->GetTransform()->Find("UI")->GetGameObject()->GetComponent<host::Canvas>();
  ASSERT_TRUE(canvas);
  // The snapshot code finds the canvas through this static, so the rest of the test makes sense
  // only if it is the scene's canvas.
  ASSERT_EQ(canvas, Map2DCamera::canvas);
  Results(
      {{"local c = sceneRoot:Find('UI'):GetComponent('HostEngine.Canvas') "
        "return c.renderMode, c.worldCamera == cam",
        "1,true"}});
  Run("local m = WorldMap.NewMapMain.mNewMapMain m:SetCamBlur(cam) m:SetCamBlurUI(cam)");
  auto copy = main->GetCamBlurCamera();
  auto uiCopy = main->GetCamBlurUICamera();
  ASSERT_TRUE(copy);
  ASSERT_TRUE(uiCopy);
  // The plain snapshot leaves the canvas alone; the UI one points it at its copy for the render
  // only, then back at the source camera.
  ASSERT_EQ(2u, CanvasCameraProbe::seen.size());
  EXPECT_EQ(copy, CanvasCameraProbe::seen[0].rendering);
  EXPECT_EQ(cam, CanvasCameraProbe::seen[0].canvasCamera);
  EXPECT_EQ(uiCopy, CanvasCameraProbe::seen[1].rendering);
  EXPECT_EQ(uiCopy, CanvasCameraProbe::seen[1].canvasCamera);
  EXPECT_EQ(cam, canvas->worldCamera);
  // A script re-pointing the canvas is the canvas's camera; the snapshot still restores the
  // camera it was given.
  Results(
      {{"local c = sceneRoot:Find('UI'):GetComponent('HostEngine.Canvas') "
        "c.worldCamera = plain c.renderMode = 2 "
        "WorldMap.NewMapMain.mNewMapMain:SetCamBlurUI(cam) "
        "return c.worldCamera == cam, c.renderMode",
        "true,2"}});
  // The number 2 set by the script is world space on the host, and the snapshot leaves the mode
  // unchanged.
  EXPECT_EQ(host::RenderMode::WorldSpace, canvas->renderMode);
  ASSERT_EQ(3u, CanvasCameraProbe::seen.size());
  // The earlier UI camera is used again for this third render, and the canvas pointed at it
  // although the script had set another camera.
  EXPECT_EQ(uiCopy, CanvasCameraProbe::seen[2].canvasCamera);
  Errors({{"sceneRoot:Find('UI'):GetComponent('HostEngine.Canvas').renderMode = 3",
           "render mode 0, 1 or 2 expected"},
          {"sceneRoot:Find('UI'):GetComponent('HostEngine.Canvas').worldCamera = sceneRoot",
           "bad argument #2 to 'HostEngine.Canvas.worldCamera' (HostEngine.Camera expected, got "
           "HostEngine.Transform)"}});
  // Neither refused assignment took effect, so the canvas still has the camera the last snapshot
  // restored.
  EXPECT_EQ(cam, canvas->worldCamera);
}

TEST_F(HexCamBlurTest, WithoutAMapCanvasTheUISnapshotStillRenders) {
  ASSERT_TRUE(main);
  // Clearing the static stands for a map with no canvas. The snapshot then has nothing to re-point
  // but must still render once.
  Map2DCamera::canvas.reset();
  Run("WorldMap.NewMapMain.mNewMapMain:SetCamBlurUI(cam)");
  ASSERT_TRUE(main->GetCamBlurUICamera());
  EXPECT_EQ(1, main->GetCamBlurUICamera()->RenderCount());
}

TEST_F(HexCamBlurTest, TheSourceEffectIsSwitchedAndCamerasWithoutOneAreRefused) {
  ASSERT_TRUE(main);
  auto source = cam->GetComponent<host::Blur>();
  // Both calls act on the blur of the camera passed in, not on a snapshot copy: the first switches
  // it off, the second on again.
  Run("WorldMap.NewMapMain.mNewMapMain:ClearCamBlur(cam)");
  EXPECT_FALSE(source->GetEnabled());
  Run("WorldMap.NewMapMain.mNewMapMain:SetCamBlurEnabled(cam, true)");
  EXPECT_TRUE(source->GetEnabled());
  // A camera without a blur is not a script error: a warning is logged and no snapshot camera is
  // made. Passing nil or another type does raise an error, as checked below.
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
  // Lists count from 1 in Lua, so objList[2] is the second entry, UI. The content does not mention
  // resList1, so it is empty and not nil. Scripts may set m_camBlur to nil.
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
  // Each inner pair of the content becomes one vector, so 1024 is the y of the first entry.
  EXPECT_EQ(1024, main->widthheightlist[0].y);
  // The field takes nil or a blur, and the transform is refused.
  Errors({{"WorldMap.NewMapMain.mNewMapMain.m_camBlur = sceneRoot", "blur effect expected"}});
}

TEST_F(HexCamBlurTest, ListsHeldForScriptsAreTheRootsOwn) {
  ASSERT_TRUE(main);
  auto ground = std::make_shared<host::Material>("Ground");
  auto peak = std::make_shared<host::Sprite>("peak", nullptr);
  host::lua::Push(L(), ground);
  lua_setglobal(L(), "ground");
  host::lua::Push(L(), std::static_pointer_cast<host::Object>(peak));
  lua_setglobal(L(), "peak");
  // The script edits the lists in place. The sizes start as (2048, 1024), gain (512, 256) and then
  // have their first entry replaced by (1, 2). RemoveAt also counts from 1, so it drops Rig and
  // leaves UI.
  Results({
      // From the template: the sizes list and the sprite list of the third resource set.
      {"local m = WorldMap.NewMapMain.mNewMapMain "
       "return m.widthheightlist.Count, m.widthheightlist[1].x, m.widthheightlist[1].y, "
       "m.resList3[1].name",
       "1,2048,1024,UI"},
      {"local m = WorldMap.NewMapMain.mNewMapMain "
       "m.materialList:Add(ground) m.spriteList:Add(peak) m.NumList:Add(peak) "
       "m.widthheightlist:Add(vec2.New(512, 256)) m.widthheightlist[1] = vec2.New(1, 2) "
       "m.objList:RemoveAt(1) "
       "return m.materialList[1].name, m.spriteList[1] == peak, m.widthheightlist.Count",
       "Ground,true,2"},
  });
  // The same lists are now read from the C++ side, which shows that the script worked on the
  // root's own lists and not on copies.
  EXPECT_EQ((std::vector<std::shared_ptr<host::Material>>{ground}), main->materialList);
  ASSERT_EQ(1u, main->spriteList.size());
  EXPECT_EQ(peak, main->spriteList[0]);
  ASSERT_EQ(1u, main->NumList.size());
  EXPECT_EQ((std::vector<host::Vector2>{{1, 2}, {512, 256}}), main->widthheightlist);
  ASSERT_EQ(1u, main->objList.size());
  EXPECT_EQ("UI", main->objList[0]->GetName());
  // A wrong element is refused and leaves the list as it was.
  Errors({{"WorldMap.NewMapMain.mNewMapMain.materialList:Add(sceneRoot)",
           "bad argument #2 to 'HostStd.Collections.Generic.List_HostEngine_Material.Add' "
           "(HostEngine.Material expected, got HostEngine.Transform)"},
          {"WorldMap.NewMapMain.mNewMapMain.widthheightlist:Add(3)",
           "bad argument #2 to 'HostStd.Collections.Generic.List_vec2.Add' (vec2 expected, got "
           "number)"}});
  EXPECT_EQ(1u, main->materialList.size());
  EXPECT_EQ(2u, main->widthheightlist.size());
}

}  // namespace
