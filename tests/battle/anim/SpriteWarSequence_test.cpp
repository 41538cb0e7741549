// War-map walking clips: heading sectors, mirroring and clip changes.
#include "battle/anim/SpriteWarSequence.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"

namespace {

// Turns an army object to a series of headings and checks which walking clip its unit picks. The
// unit sits two levels below the army and reads the yaw of that grandparent on each frame, then
// sets the clip key, the mirroring and the player's sprites. Headings on one side use the plain
// clips, and those on the other side use the same clips mirrored.
TEST(SpriteWarSequence, HeadingPicksTheSectorClipAndMirror) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto army = host::GameObject::Create("army");
  auto mid = host::GameObject::Create("mid");
  auto unit = host::GameObject::Create("unit");
  mid->TransformPtr()->SetParent(army->TransformPtr());
  unit->TransformPtr()->SetParent(mid->TransformPtr());
  auto sr = unit->AddComponent<host::SpriteRenderer>();
  auto player = unit->AddComponent<HostUISpriteAnimation>();
  auto war = unit->AddComponent<SpriteWarSequence>();
  war->Move_s01 = {std::make_shared<host::Object>("s01")};
  war->Move_s02 = {std::make_shared<host::Object>("s02")};
  engine.Frame(0.01);
  EXPECT_FLOAT_EQ(player->FPS, 13);
  struct Row {
    float yaw;
    const char* key;
    bool flip;
  };
  // 100 and 280 share the left clip and differ only in the mirror, as do 170 and 205 with down1.
  // -90 must be read as 270, which falls in the same sector as 280.
  const Row rows[] = {{0, "up", false},      {30, "up1", false},   {100, "left", false},
                      {170, "down1", false}, {190, "down", false}, {205, "down1", true},
                      {280, "left", true},   {350, "up1", true},   {-90, "left", true}};
  for (const Row& r : rows) {
    army->TransformPtr()->SetLocalEulerAngles({0, r.yaw, 0});
    engine.Frame(0.01);
    EXPECT_EQ(war->nowact, r.key) << r.yaw;
    EXPECT_EQ(sr->flipX, r.flip) << r.yaw;
  }
  army->TransformPtr()->SetLocalEulerAngles({0, 190, 0});
  engine.Frame(0.01);
  // Heading 190 selects down, which plays the Move_s01 list.
  EXPECT_EQ(player->SpriteFrames, war->Move_s01);
  EXPECT_TRUE(player->IsPlaying);
  EXPECT_TRUE(player->Loop);
}

TEST(SpriteWarSequence, NothingHappensWithoutAGrandparent) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto unit = host::GameObject::Create("unit");
  unit->AddComponent<HostUISpriteAnimation>();
  auto war = unit->AddComponent<SpriteWarSequence>();
  // With no parent there is no heading to read, so the key stays empty and the frame must pass
  // without a fault.
  engine.Frame(0.01);
  EXPECT_EQ(war->nowact, "");
}

}  // namespace
