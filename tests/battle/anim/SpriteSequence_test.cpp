// Unit clip sets: rates, callbacks, both deaths, monsters and the deferred-request pump.
#include "battle/anim/SpriteSequence.h"

#include <gtest/gtest.h>

#include "battle/anim/ExParabola.h"
#include "battle/scene/BattleSceneSysShared.h"
#include "host/math/Random.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"

namespace sprite_sequence_test_local {
namespace {

// Checks how a unit's named clips reach its sprite player and what follows when they end. The
// Fixture fills a template set, InitData hands its clips and rates to the unit's own set, and Play
// passes one clip at a time to the HostUISpriteAnimation on the same object. Engine frames then
// run the clip, its callback and, for a death, the ending. Sprite names join a prefix and an
// index, so a shown name tells both clip and frame. The pump's list and the battle speed are
// static, so setups reset the ones they depend on.
HostUISpriteAnimation::SpriteList Frames(const std::string& prefix, int count) {
  HostUISpriteAnimation::SpriteList out;
  for (int i = 0; i < count; ++i)
    out.push_back(std::make_shared<host::Object>(prefix + std::to_string(i)));
  return out;
}

// Seeds the shared stream so that the next death takes the wanted path (1 = fly-off).
void NextDeathPath(int path) {
  // Tries seeds on a separate generator until the first draw equals the wanted path, then seeds
  // the shared stream with that one. The death must make the next draw: any other draw in between
  // would use up the chosen value.
  for (uint64_t seed = 1;; ++seed) {
    host::Random probe(seed);
    if (probe.Range(0, 2) == path) {
      host::Random::Shared().Seed(seed);
      return;
    }
  }
}

struct Fixture {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::shared_ptr<host::GameObject> templ = host::GameObject::Create("template");
  std::shared_ptr<SpriteSequence> tset = templ->AddComponent<SpriteSequence>();
  std::shared_ptr<host::GameObject> hero = host::GameObject::Create("hero");
  std::shared_ptr<host::GameObject> sprite = host::GameObject::Create("New SkeletonAnimation");
  std::shared_ptr<host::SpriteRenderer> renderer;
  std::shared_ptr<HostUISpriteAnimation> player;
  std::shared_ptr<SpriteSequence> set;

  Fixture() {
    // This list is shared by all sets in the process, so entries from an earlier test must go.
    SpriteSequenceMain::spr.clear();
    UIBattleWndShared::NowSpeed = 1;
    templ->SetActive(false);
    tset->Idle = Frames("idle", 4);
    tset->Idlerate = 8;
    tset->Hit = Frames("hit", 3);
    tset->Hitrate = 10;
    tset->Run2 = Frames("run2", 6);
    tset->Run2rate = 10;
    tset->Die = Frames("die", 2);
    tset->Dierate = 10;
    tset->Die2 = Frames("fly", 3);
    tset->Die2rate = 10;
    tset->Die2move = 0.5f;
    sprite->TransformPtr()->SetParent(hero->TransformPtr());
    renderer = sprite->AddComponent<host::SpriteRenderer>();
    player = sprite->AddComponent<HostUISpriteAnimation>();
    set = sprite->AddComponent<SpriteSequence>();
    // Comes last because it starts Idle at once, which needs the renderer and the player already
    // on the object.
    set->InitData(tset);
  }
  ~Fixture() { UIBattleWndShared::NowSpeed = 0; }
  std::string Shown() const { return renderer->sprite ? renderer->sprite->GetName() : ""; }
};

TEST(SpriteSequence, InitDataSharesTheTemplateClipsAndIdles) {
  Fixture f;
  // The Fixture fills only five clips, yet every clip name gets an entry, including those with no
  // sprites.
  EXPECT_EQ(f.set->MainSpriteDic.size(), 15u);
  EXPECT_EQ(f.set->MainSpriteDic["Hit"][0], f.tset->Hit[0]);
  EXPECT_EQ(f.set->MainRateDic["Idle"], 8);
  EXPECT_EQ(f.set->LastActname, "Idle");
  EXPECT_TRUE(f.player->Loop);
  EXPECT_EQ(f.Shown(), "idle0");
}

TEST(SpriteSequence, Run2PlaysHalfAgainFasterAndItsDurationFollows) {
  Fixture f;
  f.set->Play("Run2", true, nullptr);
  // Run2 is given a rate of 10 and played at 10 * 1.5 = 15. The set keeps the plain rate, while
  // the duration uses the faster one: 6 / 15 = 0.4 s.
  EXPECT_FLOAT_EQ(f.player->FPS, 15);
  EXPECT_FLOAT_EQ(f.set->FPS, 10);
  EXPECT_FLOAT_EQ(f.set->Getduration("Run2"), 6.0f / 15);
  host::LogCapture log(true);
  EXPECT_EQ(f.set->Getduration("Nope"), 0);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "actname Error = Nope"));
}

TEST(SpriteSequence, UnknownClipChangesNothing) {
  Fixture f;
  int calls = 0;
  f.set->Play("Hit", false, [&] { ++calls; });
  host::LogCapture log(true);
  f.set->Play("Jump", false, nullptr);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "actname Error = Jump"));
  EXPECT_EQ(f.set->LastActname, "Hit");
  // Each frame of 0.11 s is just past the 0.1 s period of Hit, so it advances one sprite. The
  // callback of Hit must survive the failed request.
  f.engine.RunFrames(10, 0.11);
  EXPECT_EQ(calls, 1);
}

TEST(SpriteSequence, ALaterClipDropsThePendingCallback) {
  Fixture f;
  int calls = 0;
  f.set->Play("Hit", false, [&] { ++calls; });
  // The new clip has no callback of its own, and the one waiting for Hit is discarded, not called
  // early.
  f.set->Play("Idle", true, nullptr);
  f.engine.RunFrames(30, 0.11);
  EXPECT_EQ(calls, 0);
}

TEST(SpriteSequence, PlainDeathEndsOnTheLastDieSpriteThenCallsBackAndIgnoresMore) {
  Fixture f;
  NextDeathPath(0);
  int calls = 0;
  f.set->Play("Die", false, [&] { ++calls; });
  // A second death is ignored. Had its callback been taken, calls would jump by 100.
  f.set->Play("Die", false, [&] { calls += 100; });
  EXPECT_TRUE(f.set->IsDie);
  f.engine.RunFrames(5, 0.11);  // the two-frame clip ends
  EXPECT_EQ(f.Shown(), "die1");
  EXPECT_EQ(calls, 0);
  // 2.2 s of frames outlast the 2 s ending, so the callback comes in this stretch. The next
  // stretch shows that it is not repeated.
  f.engine.RunFrames(20, 0.11);  // 2 s of the ending
  EXPECT_EQ(calls, 1);
  f.engine.RunFrames(20, 0.11);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(f.Shown(), "die1");
  // A dead unit accepts no further clip, so the last death sprite stays.
  f.set->Play("Idle", true, nullptr);
  EXPECT_EQ(f.Shown(), "die1");
}

TEST(SpriteSequence, FlyOffKeepsAnOlderCallbackAndCallsBothOnce) {
  Fixture f;
  NextDeathPath(1);
  int older = 0, death = 0;
  f.set->Play("Hit", false, [&] { ++older; });
  const float x0 = f.sprite->TransformPtr()->GetPosition().x;
  f.set->Play("Die", false, [&] { ++death; });
  // The flight shows only the last of the three Die2 sprites, as a clip of one sprite.
  EXPECT_EQ(f.Shown(), "fly2");
  auto arc = f.sprite->GetComponent<ExParabola>();
  ASSERT_NE(arc, nullptr);
  EXPECT_FALSE(arc->isBiu);
  EXPECT_TRUE(arc->isSelf);
  EXPECT_GE(arc->Arc, 1);
  EXPECT_LE(arc->Arc, 4);
  // Measured from the position before the death, because the arc's target is a world position.
  const float shift = arc->Vecto.x - x0;
  EXPECT_GE(shift, 2);  // at x 0 the unit flies toward growing x
  EXPECT_LE(shift, 4);
  f.engine.RunFrames(3, 0.11);
  EXPECT_EQ(older, 1);  // the one-sprite clip ended
  // The limit of 100 frames makes a flight that never ends fail the test and not hang it.
  for (int i = 0; i < 100 && !arc->isEnd; ++i) f.engine.Frame(0.05);
  EXPECT_TRUE(arc->isEnd);
  // The set needs a frame after the landing to swap the flying sprite for the last Die sprite.
  // Only then does the ending run, so the death callback is still waiting.
  f.engine.Frame(0.01);
  EXPECT_EQ(f.Shown(), "die1");
  EXPECT_EQ(death, 0);
  f.engine.RunFrames(25, 0.1);
  EXPECT_EQ(death, 1);
  EXPECT_EQ(older, 1);
}

TEST(SpriteSequence, DeathWithoutPicturesStillCallsBack) {
  Fixture f;
  NextDeathPath(0);
  // An empty clip never steps and so cannot reach an end of its own. The death callback must come
  // all the same.
  f.set->MainSpriteDic["Die"].clear();
  int calls = 0;
  f.set->Play("Die", false, [&] { ++calls; });
  f.engine.RunFrames(25, 0.1);
  EXPECT_EQ(calls, 1);
}

TEST(SpriteSequence, DeferredIdleStartsThroughTheSceneWidePump) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  SpriteSequenceMain::spr.clear();
  // Built without the Fixture because InitData would start Idle directly, and here the request has
  // to go through the pump.
  host::GameObject::Create("pump")->AddComponent<SpriteSequenceMain>();
  auto go = host::GameObject::Create("unit");
  auto sr = go->AddComponent<host::SpriteRenderer>();
  go->AddComponent<HostUISpriteAnimation>();
  auto set = go->AddComponent<SpriteSequence>();
  set->Idle = Frames("i", 3);
  set->Idlerate = 5;
  engine.Frame(0.01);
  engine.Frame(0.01);
  EXPECT_TRUE(set->IsMove);
  EXPECT_FALSE(set->Do);
  EXPECT_EQ(set->LastActname, "Idle");
  ASSERT_EQ(SpriteSequenceMain::spr.size(), 1u);
  // The list still has an entry for this set. After the set is destroyed, the following frames
  // must drop that entry, or dead units would pile up in it.
  host::Object::Destroy(set);
  engine.Frame(0.01);
  engine.Frame(0.01);
  EXPECT_TRUE(SpriteSequenceMain::spr.empty());
}

TEST(SpriteSequence, MonsterStartsIdlingAtOnceAndRemovesItsSet) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  SpriteSequenceMain::spr.clear();
  // No pump exists here, so the unit must start its idle clip by itself. The set is then removed
  // while the player goes on alone.
  auto go = host::GameObject::Create("Monster_7");
  go->AddComponent<host::SpriteRenderer>();
  auto player = go->AddComponent<HostUISpriteAnimation>();
  auto set = go->AddComponent<SpriteSequence>();
  set->Idle = Frames("i", 3);
  set->Idlerate = 5;
  engine.Frame(0.01);
  engine.Frame(0.01);
  EXPECT_EQ(go->GetComponent<SpriteSequence>(), nullptr);
  EXPECT_TRUE(player->IsPlaying);
  EXPECT_TRUE(player->Loop);
  // Five seconds are far longer than the 0.6 s of three sprites at rate 5, so a player that is
  // still running must be looping.
  engine.RunFrames(20, 0.25);
  EXPECT_TRUE(player->IsPlaying);
}

}  // namespace
namespace {

TEST(SpriteSequenceRate, DurationIsZeroWhenThePlayerHasNoRate) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("unit");
  auto player = go->AddComponent<HostUISpriteAnimation>();
  auto set = go->AddComponent<SpriteSequence>();
  // The dictionaries are filled directly, without InitData, to get a clip that has sprites but a
  // rate of 0. Dividing 4 sprites by that rate would give no usable duration.
  set->MainSpriteDic["Hit"] = Frames("h", 4);
  set->MainRateDic["Hit"] = 0;
  set->Play("Hit", false, nullptr);
  EXPECT_EQ(player->FPS, 0);
  EXPECT_EQ(set->Getduration("Hit"), 0);
}

}  // namespace
}  // namespace sprite_sequence_test_local
