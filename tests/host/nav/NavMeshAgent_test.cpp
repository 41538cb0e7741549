/*
 * Drives one agent over a square of walkable ground by stepping the engine with fixed frame times,
 * and checks its position after each stretch. The mesh is static state shared between tests, so it
 * is cleared before use and again at the end.
 */
#include "host/nav/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"

namespace {

using host::NavMesh;
using host::Vector3;

TEST(NavMeshAgent, WalksItsPathAtItsSpeedAndWarpsOnlyOntoTheMesh) {
  host::Engine engine{std::make_shared<host::ManualClock>()};
  NavMesh::Clear();
  NavMesh::AddArea(0, -10, 10, 0);
  auto go = host::GameObject::Create("army");
  auto agent = go->AddComponent<host::NavMeshAgent>();
  agent->speed = 2;
  ASSERT_TRUE(agent->Warp({1, 0, -1}));
  EXPECT_FALSE(agent->Warp({20, 0, -1}));
  EXPECT_EQ(Vector3(1, 0, -1), go->GetTransform()->GetPosition());
  ASSERT_TRUE(agent->SetDestination({5, 0, -1}));
  // Two frames of 0.25 at speed 2 cover 1 unit, from x = 1 to 2.
  engine.Frame(0.25);
  engine.Frame(0.25);
  EXPECT_EQ(Vector3(2, 0, -1), go->GetTransform()->GetPosition());
  agent->isStopped = true;
  engine.Frame(0.25);
  EXPECT_EQ(Vector3(2, 0, -1), go->GetTransform()->GetPosition());
  agent->isStopped = false;
  // The remaining 3 units take 6 frames; the 2 spare ones show that the agent stops at its goal
  // and drops the path.
  for (int i = 0; i < 8; ++i) engine.Frame(0.25);
  EXPECT_EQ(Vector3(5, 0, -1), go->GetTransform()->GetPosition());
  EXPECT_FALSE(agent->HasPath());
  EXPECT_FALSE(agent->SetDestination({50, 0, -1}));
  NavMesh::Clear();
}

}  // namespace
