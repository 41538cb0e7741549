// The host's line renderer under a script-steered line, and the battle's frame player under a
// world map unit's sprite sequence, both built from template content.
#include <gtest/gtest.h>

#include "battle/anim/HostUISpriteAnimation.h"
#include "bindings/maps/MapScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/object/RectTransform.h"
#include "host/render/TrailRenderer.h"
#include "host/scene/SceneBuilder.h"
#include "maps/tile/SpriteWorldSequence.h"
#include "maps/war/InputEventLook.h"
#include "tests/support/BoundLua.h"

namespace {

// Small objects are built from JSON and driven by hand: a script switches a line on and off, and a
// unit's sequence feeds its frame player. This helper parses the text, builds a template from it
// and returns an instance, or null after a failed step, so callers assert the result before using
// it. Each test makes the engine current, builds its object and then calls Frame whenever
// components should advance.
std::shared_ptr<host::GameObject> FromTemplate(const char* json) {
  std::string error;
  auto desc = host::SceneDescription::ParseTemplate(json, "template", error);
  EXPECT_TRUE(desc) << error;
  // EXPECT_TRUE records a failure but does not stop, so this return keeps the next line from
  // dereferencing an empty description.
  if (!desc) return nullptr;
  auto original = host::SceneBuilder::BuildTemplate(*desc, "template", error);
  EXPECT_TRUE(original) << error;
  return original ? host::Instantiate(original) : nullptr;
}

class ContentPlayers : public kvltest::BoundLua<> {
 protected:
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

// References are paths from the template's root, and naming the component makes each one resolve
// to the child's rectangle. Two positions give the line the points 0 and 1 that the tests read.
constexpr const char* kLine = R"({
  "name": "Line",
  "components": [
    {"type": "HostEngine.LineRenderer", "fields": {"positionCount": 2}},
    {"type": "InputEventLook", "fields": {
        "fromat": {"ref": "Line/From", "component": "RectTransform"},
        "lookat": {"ref": "Line/To", "component": "RectTransform"}}}
  ],
  "children": [
    {"name": "From", "rectTransform": {"anchoredPosition": [10, 20]}},
    {"name": "To", "rectTransform": {"anchoredPosition": [-30, 5]}}
  ]
})";

TEST_F(ContentPlayers, AScriptSwitchesTheLineAndItsEndsFollowTheRectangles) {
  engine.MakeCurrent();
  auto go = FromTemplate(kLine);
  ASSERT_TRUE(go);
  // The template never sets mLineRenderer; the look has found the line on its own object by the
  // end of this frame.
  engine.Frame(0.02);
  auto line = go->GetComponent<host::LineRenderer>();
  auto look = go->GetComponent<InputEventLook>();
  ASSERT_TRUE(look);
  ASSERT_TRUE(look->mLineRenderer);

  host::lua::Arg<std::shared_ptr<InputEventLook>>::Push(L(), look);
  lua_setglobal(L(), "look");
  // Switching on also places the ends at once, since no frame runs before the positions are read.
  Run("look:SetmLineRenderer(true)");
  EXPECT_TRUE(line->GetEnabled());
  EXPECT_EQ((host::Vector3{10, 20, 0}), line->GetPosition(0));
  EXPECT_EQ((host::Vector3{-30, 5, 0}), line->GetPosition(1));

  std::dynamic_pointer_cast<host::RectTransform>(go->FindChild("To")->GetTransform())
      ->SetAnchoredPosition({7, 8});
  // A rectangle moved while the line is on reaches the line with the next frame, so point 1
  // becomes (7, 8, 0).
  engine.Frame(0.02);
  EXPECT_EQ((host::Vector3{7, 8, 0}), line->GetPosition(1));
  Run("look:SetmLineRenderer(false)");
  EXPECT_FALSE(line->GetEnabled());
}

TEST_F(ContentPlayers, AScriptHandsTheLookItsLineRenderer) {
  engine.MakeCurrent();
  auto go = FromTemplate(kLine);
  ASSERT_TRUE(go);
  engine.Frame(0.02);
  auto line = go->GetComponent<host::LineRenderer>();
  auto look = go->GetComponent<InputEventLook>();
  ASSERT_TRUE(look && line);
  host::lua::Arg<std::shared_ptr<InputEventLook>>::Push(L(), look);
  lua_setglobal(L(), "look");
  host::lua::Arg<std::shared_ptr<host::LineRenderer>>::Push(L(), line);
  lua_setglobal(L(), "line");
  // Switched off first, so that an enabled line later on can only be the script's doing.
  line->SetEnabled(false);
  // With the renderer set to nil, the switch must do nothing and raise no error.
  Results({
      {"return rawequal(look.mLineRenderer, line)", "true"},
      {"look.mLineRenderer = nil look:SetmLineRenderer(true) return look.mLineRenderer", "nil"},
  });
  EXPECT_FALSE(look->mLineRenderer);
  EXPECT_FALSE(line->GetEnabled()) << "no line, nothing switched on";
  // Once the line is handed back, the same call works again.
  Results(
      {{"look.mLineRenderer = line look:SetmLineRenderer(true) "
        "return rawequal(look.mLineRenderer, line)",
        "true"}});
  EXPECT_TRUE(line->GetEnabled());
}

// The sequence and the player share one object with the sprite renderer, two levels below the
// unit. FPS is set only on the sequence.
constexpr const char* kUnit = R"({
  "name": "Army",
  "children": [{"name": "Body", "children": [{"name": "Sprite", "components": [
    {"type": "HostEngine.SpriteRenderer"},
    {"type": "HostUISpriteAnimation"},
    {"type": "SpriteWorldSequence", "fields": {"FPS": 13}}
  ]}]}]
})";

TEST_F(ContentPlayers, AWorldUnitsSequencePlaysThroughTheFramePlayer) {
  engine.MakeCurrent();
  auto army = FromTemplate(kUnit);
  ASSERT_TRUE(army);
  // The rotation is put on the unit and not on the sprite, so the sequence has to take its
  // direction from an object above its own.
  army->TransformPtr()->SetLocalEulerAngles({0, 270, 0});  // faces west, mirrored
  auto sprite = army->FindChild("Body/Sprite");
  auto seq = sprite->GetComponent<SpriteWorldSequence>();
  auto player = sprite->GetComponent<HostUISpriteAnimation>();
  ASSERT_TRUE(seq);
  ASSERT_TRUE(player);
  ASSERT_NE(nullptr, seq->mHostUISpriteAnimation);
  // The sequence has already passed its 13 frames per second to the player, before any frame has
  // run.
  EXPECT_FLOAT_EQ(13, player->FPS);
  EXPECT_TRUE(player->Loop);

  // Only the west walking list is filled, so the player can get these three frames only if both
  // the action and the direction were chosen correctly.
  for (int i = 0; i < 3; ++i)
    seq->Move_w.push_back(std::make_shared<host::Object>("w" + std::to_string(i)));
  seq->DoStart();
  engine.Frame(0.02);  // a unit without army or monster walks
  EXPECT_EQ("1w", seq->nowact);
  // Compares the lists element by element, so the player must hold the same three objects in the
  // same order.
  EXPECT_EQ(seq->Move_w, player->SpriteFrames);
  EXPECT_TRUE(player->IsPlaying);
  EXPECT_TRUE(sprite->GetComponent<host::SpriteRenderer>()->flipX);
}

}  // namespace
