/*
 * Finds routes over hand-placed waypoints, then lets an agent drive them under a Host with 0.1 s
 * steps. A path runs from the waypoint nearest the start to the one nearest the goal and ends at
 * the goal itself; without a linked chain it is the goal alone. The agent is not handed an area:
 * it uses the one present in the scene.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavArea.h"

using namespace engine;

namespace {

// An L-shaped road: (0,0,0) → (0,0,20) → (20,0,20).
NavArea* MakeRoad() {
  auto* area = GameObject::Create("Nav")->AddComponent<NavArea>();
  area->AddPoint({0, 0, 0});
  area->AddPoint({0, 0, 20});
  area->AddPoint({20, 0, 20});
  area->ConnectChain();
  return area;
}

TEST(NavArea, ThePathFollowsTheLinksThroughTheNearestWaypoints) {
  Host host;
  NavArea* area = MakeRoad();
  const std::vector<Vec3> path = area->FindPath({1, 0, -1}, {21, 0, 20});
  EXPECT_EQ(path, (std::vector<Vec3>{{0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {21, 0, 20}}));
}

TEST(NavArea, UnjoinedOrMissingWaypointsGiveTheStraightLine) {
  Host host;
  auto* area = GameObject::Create("Nav")->AddComponent<NavArea>();
  EXPECT_EQ(area->FindPath({0, 0, 0}, {5, 0, 5}), (std::vector<Vec3>{{5, 0, 5}}));
  area->AddPoint({0, 0, 0});
  area->AddPoint({10, 0, 0});  // no link between them
  EXPECT_EQ(area->FindPath({0, 0, 0}, {10, 0, 1}), (std::vector<Vec3>{{10, 0, 1}}));
}

TEST(NavArea, TheShorterOfTwoRoutesIsTaken) {
  Host host;
  auto* area = GameObject::Create("Nav")->AddComponent<NavArea>();
  const int a = area->AddPoint({0, 0, 0});
  const int detour = area->AddPoint({0, 0, 50});
  const int near = area->AddPoint({5, 0, 5});
  const int b = area->AddPoint({10, 0, 0});
  area->Connect(a, detour);
  area->Connect(detour, b);
  area->Connect(a, near);
  area->Connect(near, b);
  const std::vector<Vec3> path = area->FindPath({0, 0, 0}, {10, 0, 0});
  // The way through near is about 7.07 + 7.07 = 14.1 long, the detour about 50 + 51 = 101. The
  // goal coincides with the last waypoint and is listed once.
  EXPECT_EQ(path, (std::vector<Vec3>{{0, 0, 0}, {5, 0, 5}, {10, 0, 0}}));
}

TEST(NavAgent, DrivesTheRouteAtItsSpeedAndStopsAtTheDestination) {
  Host host{0.1f};
  MakeRoad();
  GameObject* car = GameObject::Create("Car");
  auto* agent = car->AddComponent<NavAgent>();
  agent->speed = 10;
  // Allows 1000 * 0.1 = 100 degrees a step, so the 90 degree corner is turned within one step.
  agent->angularSpeed = 1000;
  host.Step();
  ASSERT_TRUE(agent->SetDestination({20, 0, 20}));
  EXPECT_NEAR(agent->remainingDistance(), 40, 1e-4);
  host.StepSeconds(1.0f);
  EXPECT_NEAR(glm::distance(car->transform().position(), Vec3(0, 0, 10)), 0, 1e-3);
  EXPECT_NEAR(car->transform().eulerAngles().y, 0, 1e-2);  // facing +z up the first leg
  // 2.5 s at speed 10 make 25 units: 20 up the first leg and 5 along the second.
  host.StepSeconds(1.5f);
  EXPECT_NEAR(glm::distance(car->transform().position(), Vec3(5, 0, 20)), 0, 1e-3);
  EXPECT_NEAR(car->transform().eulerAngles().y, 90, 1e-2);  // turned onto the second leg
  host.StepSeconds(5);
  EXPECT_NEAR(glm::distance(car->transform().position(), Vec3(20, 0, 20)), 0, 1e-3);
  EXPECT_FALSE(agent->hasPath());
}

TEST(NavAgent, AStoppedAgentHoldsAndAStoppingDistanceEndsShort) {
  Host host{0.1f};
  GameObject* walker = GameObject::Create("Walker");
  auto* agent = walker->AddComponent<NavAgent>();
  agent->speed = 2;
  agent->stoppingDistance = 1;
  host.Step();
  agent->SetDestination({0, 0, 10});  // no area: the straight line
  agent->isStopped = true;
  host.StepSeconds(1);
  EXPECT_EQ(walker->transform().position(), Vec3(0, 0, 0));
  // No destination is set again, so this also shows that stopping kept the path.
  agent->isStopped = false;
  host.StepSeconds(10);
  // One step covers 2 * 0.1 = 0.2, so the agent may halt up to a step away from 10 - 1 = 9.
  EXPECT_NEAR(walker->transform().position().z, 9, 0.21f);
  EXPECT_FALSE(agent->hasPath());
}

}  // namespace
