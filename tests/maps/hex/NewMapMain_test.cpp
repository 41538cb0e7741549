// Hex map root: wake-up wiring, weather channel tweens, snapshot textures and keywords.
#include "maps/hex/NewMapMain.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/render/RenderSettings.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "host/ui/Graphic.h"
#include "ui/UICanves.h"

namespace {

using WorldMap::NewMapMain;

// A root with a terrain, a camera on a rig, three emitters and a background object, all in place
// before the root is activated. The point, terrain and camera are handed over as fields; the
// emitters and background are not, so the root has to find them itself. Run advances the engine's
// manual clock to drive the tweens.
class NewMapMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.MakeCurrent();
    root = host::GameObject::Create("NewMapMain");
    // Activation at the end of SetUp runs the wake-up, so the fields and scene objects must be
    // ready by then.
    root->SetActive(false);
    auto tpl = host::GameObject::Create("point");
    tpl->GetTransform()->SetParent(root->GetTransform(), false);
    auto terrain = host::GameObject::Create("terrain");
    material = std::make_shared<host::Material>("terrain");
    terrain->AddComponent<host::MeshRenderer>()->sharedMaterial = material;
    rig = host::GameObject::Create("rig");
    auto camObj = host::GameObject::Create("cam");
    camObj->GetTransform()->SetParent(rig->GetTransform(), false);
    camObj->GetTransform()->SetLocalPosition(host::Vector3(0, 30, -20));
    // The order matters to the tests: indices 0 and 1 are the rain emitters and 2 is the snow.
    for (const char* name : {"RainEff", "RainEff1", "SnowEff"}) {
      auto fx = host::GameObject::Create(name);
      fx->GetTransform()->SetParent(rig->GetTransform(), false);
      emitters.push_back(fx->AddComponent<host::ParticleSystem>());
    }
    bg = host::GameObject::Create("Camerabg");
    main = root->AddComponent<NewMapMain>();
    main->point = tpl;
    main->terrain = terrain;
    main->m_cam = camObj->AddComponent<host::Camera>();
    root->SetActive(true);
  }

  // Runs frames of dt until t seconds have passed.
  void Run(double seconds, double dt = 0.25) {
    // The small margin keeps rounding in the running sum from adding a frame; Run(1) with the
    // default step is exactly four frames.
    for (double t = 0; t < seconds - 1e-9; t += dt) engine.Frame(dt);
  }

  host::LogCapture log{true};
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> root, rig, bg;
  std::shared_ptr<host::Material> material;
  std::vector<std::shared_ptr<host::ParticleSystem>> emitters;
  std::shared_ptr<NewMapMain> main;
};

TEST_F(NewMapMainTest, WakeWiresTheSceneAndBackgroundFollowsTheRig) {
  EXPECT_EQ(main->m_cam->clearFlags, host::CameraClearFlags::SolidColor);
  EXPECT_EQ(NewMapMain::Live(), main);
  ASSERT_TRUE(main->scene);
  rig->GetTransform()->SetPosition(host::Vector3(7, 0, 9));
  engine.Frame(0.1);
  // The background takes the position of the rig and not of the camera, which would be at (7, 30,
  // -11).
  EXPECT_EQ(bg->GetTransform()->GetPosition(), host::Vector3(7, 0, 9));
  root.reset();
  // The fixture still holds the component here, so Live must follow the destruction of the object
  // and not the last reference to it.
  host::Object::DestroyImmediate(main->GetGameObject());
  EXPECT_EQ(NewMapMain::Live(), nullptr);
}

TEST_F(NewMapMainTest, RainTweensBothEmittersAndLeavesSnow) {
  // startValue is where the next tween on the channel begins, so this one runs from 50 to 0 over
  // two seconds.
  main->WeatherChannel(NewMapMain::kRain)->startValue = 50;
  main->Set_RainEff_Float(0, 2);
  Run(1);
  EXPECT_GT(emitters[0]->emission.rateOverTime, 0);
  EXPECT_LT(emitters[0]->emission.rateOverTime, 50);
  // 2.5 seconds have now passed, beyond the tween's end.
  Run(1.5);
  EXPECT_EQ(emitters[0]->emission.rateOverTime, 0);
  EXPECT_EQ(emitters[1]->emission.rateOverTime, 0);
  EXPECT_EQ(emitters[2]->emission.rateOverTime, 10);
  // At the end the channel keeps the value it reached, so a following tween carries on from there.
  EXPECT_EQ(main->WeatherChannel(NewMapMain::kRain)->startValue, 0);
}

TEST_F(NewMapMainTest, SmoothnessWithStartGoesThereFirst) {
  const int id = host::Shader::PropertyToID("_Smoothness_01");
  main->WeatherChannel(NewMapMain::kSmoothness01)->startValue = 5;
  // The three-argument form gives start, target and duration, and its start of 0.2 overrides the 5
  // stored in the channel.
  main->SetSmoothness_01_Float(0.2f, 0.8f, 1);
  EXPECT_FALSE(material->HasFloat(id));  // the start value is not applied by itself
  engine.Frame(0.01);
  EXPECT_NEAR(material->GetFloat(id), 0.2f, 0.05f);
  Run(1.5);
  EXPECT_FLOAT_EQ(material->GetFloat(id), 0.8f);
  // The two-argument form takes just a target and a duration: up to 3 in half a second.
  main->SetRippleLake_Float(3, 0.5f);
  Run(1);
  EXPECT_FLOAT_EQ(material->GetFloat(host::Shader::PropertyToID("_RippleLake")), 3);
}

TEST_F(NewMapMainTest, AmbientChannelKeepsItsOwnValue) {
  // Sets the light directly and leaves the ambient channel's stored value alone, which is why the
  // tween below does not begin at red.
  main->SetAmbientLight(1, 0, 0);
  EXPECT_EQ(host::RenderSettings::ambientLight, host::Color(1, 0, 0, 1));
  main->Set_AmbientLight_Float(1, 1);
  engine.Frame(0.01);
  const host::Color c = host::RenderSettings::ambientLight;
  EXPECT_LT(c.r, 0.1f);  // from the channel's 0, not from red
  // The channel drives a single number into red, green and blue, so the light stays grey
  // throughout.
  EXPECT_EQ(c.r, c.g);
  Run(1.5);
  EXPECT_EQ(host::RenderSettings::ambientLight, host::Color(1, 1, 1, 1));
}

TEST_F(NewMapMainTest, BlurTexturesAreHalfScreenAndMadeOnce) {
  host::Screen::SetResolution(1921, 1081);
  auto t = main->GetBlurTexture();
  // Odd sizes drop the half pixel: 1921 / 2 = 960 and 1081 / 2 = 540.
  EXPECT_EQ(t->width, 960);
  EXPECT_EQ(t->height, 540);
  EXPECT_EQ(t->depth, 16);
  EXPECT_EQ(t->GetName(), "Blur");
  // A second call hands back the same texture, so callers may ask for it repeatedly without making
  // more.
  EXPECT_EQ(main->GetBlurTexture(), t);
  // The interface blur is a texture of its own, and SetBlurTextureUI puts that one on the image.
  EXPECT_EQ(main->GetBlurTextureUI()->GetName(), "UIBlur");
  auto img = host::GameObject::Create("img");
  img->AddComponent<host::RawImage>();
  main->SetBlurTextureUI(img->GetTransform());
  EXPECT_EQ(img->GetComponent<host::RawImage>()->texture, main->BlurTextureUI);
}

TEST_F(NewMapMainTest, KeywordsGoToTheTerrainMaterial) {
  main->SetPBR(true);
  EXPECT_TRUE(material->IsKeywordEnabled("USE_PBR"));
  // SetPBR also stores the terrain's shared material, and SetKeyword then acts on the same one.
  EXPECT_EQ(main->PBRMaterial, material);
  main->SetKeyword("USE_PBR", false);
  EXPECT_FALSE(material->IsKeywordEnabled("USE_PBR"));
}

TEST_F(NewMapMainTest, LabelsFollowWorldPointsAndKeepTheirDepth) {
  // Without a 2D map camera the label stands on the world point itself.
  auto label = host::GameObject::Create("label");
  label->GetTransform()->SetPosition(host::Vector3(0, 0, 5));
  // The offsets 1 and 2 are added to x and y. The third, 99, has no effect, because the label
  // keeps its own depth of 5.
  main->DoShowSelfUpdatePos(host::Vector3(3, 4, 9), label->GetTransform(), 1, 2, 99);
  EXPECT_EQ(label->GetTransform()->GetPosition(), host::Vector3(4, 6, 5));
  auto obj = host::GameObject::Create("obj");
  obj->GetTransform()->SetPosition(host::Vector3(-1, -1, 0));
  // The same rule with the point read from an object's transform.
  main->DoShowSelfUpdate(obj->GetTransform(), label->GetTransform(), 0, 0, 0);
  EXPECT_EQ(label->GetTransform()->GetPosition(), host::Vector3(-1, -1, 5));
}

TEST_F(NewMapMainTest, ResolutionDropsOnlyOnWideScreens) {
  struct Row {
    int w, h;
    float scale;
    int wantW, wantH;
  } rows[] = {{1920, 1080, 1.5f, 1280, 720},
              {1280, 720, 1.5f, 1000, 500},
              {1920, 1080, 0, 1000, 500},
              {1920, 1080, -2, 1000, 500}};
  // Each row starts from 1000 x 500, a size that no successful change here produces, so an
  // unchanged screen is easy to tell. 1920 / 1.5 = 1280 is applied, a canvas 1280 wide is left
  // alone, and the scales 0 and -2 are refused.
  for (const Row& row : rows) {
    host::Screen::SetResolution(1000, 500);
    UICanves::Canvaswidth = row.w;
    UICanves::Canvasheight = row.h;
    main->SetResolution(row.scale);
    EXPECT_EQ(host::Screen::Width(), row.wantW) << row.w << " " << row.scale;
    EXPECT_EQ(host::Screen::Height(), row.wantH) << row.w << " " << row.scale;
  }
  // One warning for each refused scale; the canvas that is too narrow is passed over without one.
  EXPECT_EQ(log.Count(host::LogType::Warning, "pixel scale"), 2u);
  // These are static and would carry over into later tests.
  UICanves::Canvaswidth = UICanves::Canvasheight = 0;
}

}  // namespace
