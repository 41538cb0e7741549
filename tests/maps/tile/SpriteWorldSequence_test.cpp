/*
 * Checks how a unit's yaw becomes a direction with a mirror flag, and how direction and motion
 * pick the frames to play. The first test puts a table of angles through the static lookup. The
 * second builds a small object tree, advances engine frames and watches a recording player, which
 * is restarted when nowact changes and left alone while it stays the same.
 */
#include "maps/tile/SpriteWorldSequence.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/system/LogCapture.h"
#include "maps/tile/TargetPoint.h"
#include "maps/world/WorldMapNPC.h"

namespace {

TEST(SpriteWorldSequence, FacingTable) {
  // Opposite sides share frames: 90 and 270 both give "w", the second one mirrored. The upper edge
  // of "n", 11.25, is inclusive. Angles outside one turn are wrapped first, so -7300 + 21 * 360 =
  // 260, a mirrored "w".
  struct Row {
    float yaw;
    const char* dir;
    bool flip;
  } rows[] = {{90, "w", false},     {270, "w", true},      {348.75f, "n", false}, {349, "n", false},
              {11.25f, "n", false}, {11.26f, "nw", false}, {-90, "w", true},      {180, "s", false},
              {200, "sw", true},    {-7300, "w", true}};
  for (auto& r : rows) {
    // Starts as the opposite of the expected value, so a lookup that failed to write the flag
    // would be noticed.
    bool flip = !r.flip;
    EXPECT_EQ(r.dir, SpriteWorldSequence::DirectionOf(r.yaw, flip)) << r.yaw;
    EXPECT_EQ(r.flip, flip) << r.yaw;
  }
  host::LogCapture log(true);
  bool flip = true;
  EXPECT_EQ("n", SpriteWorldSequence::DirectionOf(std::nanf(""), flip));
  EXPECT_FALSE(flip);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "ou Error = "));
}

// Is both a component and a player, so it can sit on the sprite's object and be found there by the
// sequence.
struct RecordingPlayer : host::ScriptComponent, SpriteSequencePlayer {
  HOST_CLASS_MANUAL(RecordingPlayer, host::ScriptComponent, "RecordingPlayer")
 public:
  float fps = 0;
  bool loop = false;
  SpriteList frames;
  int plays = 0;
  void SetFrameRate(float f) override { fps = f; }
  void SetLooping(bool l) override { loop = l; }
  void SetFrames(const SpriteList& f) override { frames = f; }
  void PlayFrames() override { ++plays; }
};

TEST(SpriteWorldSequence, ArmyThatStartsMovingRestartsThePlayerOnce) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto unit = host::GameObject::Create("army");
  auto npc = unit->AddComponent<WorldMapNPC>();
  unit->GetTransform()->SetLocalEulerAngles({0, 270, 0});
  auto mid = host::GameObject::Create("mid");
  mid->GetTransform()->SetParent(unit->GetTransform(), false);
  auto spriteGo = host::GameObject::Create("sprite");
  spriteGo->GetTransform()->SetParent(mid->GetTransform(), false);
  auto sr = spriteGo->AddComponent<host::SpriteRenderer>();
  auto player = spriteGo->AddComponent<RecordingPlayer>();
  auto seq = std::make_shared<SpriteWorldSequence>();
  auto idle = std::make_shared<host::Object>("idle"), move = std::make_shared<host::Object>("move");
  seq->Idle_w = {idle};
  seq->Move_w = {move};
  // Attached last, when the frame lists, renderer, player and parents are in place; the frame rate
  // and looping are set right away, before any frame runs.
  spriteGo->AttachComponent(seq);
  EXPECT_EQ(13, player->fps);
  EXPECT_TRUE(player->loop);

  // False selects the idle frames and the digit 0, true the move frames and the digit 1.
  npc->isEndSign = false;
  engine.Frame(0.05);
  EXPECT_EQ("0w", seq->nowact);
  EXPECT_TRUE(sr->flipX);
  EXPECT_EQ(1, player->plays);
  engine.Frame(0.05);
  EXPECT_EQ(1, player->plays);
  npc->isEndSign = true;
  engine.Frame(0.05);
  EXPECT_EQ("1w", seq->nowact);
  EXPECT_EQ(2, player->plays);
  EXPECT_EQ(SpriteSequencePlayer::SpriteList{move}, player->frames);
}

}  // namespace
