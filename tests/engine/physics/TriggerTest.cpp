/*
 * Checks which trigger events two overlapping objects log, and when. Most scenes hold a trigger
 * box without a body and something with a rigidbody that enters it, each side writing "Enter:",
 * "Stay:" or "Exit:" and the other's name into a log. The tests move, disable, deactivate or
 * destroy one side between steps and then read the logs. The logs are declared before the host, so
 * that they outlive the components writing to them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PhysicsScene.h"
#include "engine/host/Host.h"

namespace {

using namespace physicstest;
using engine::Host;

// Both pointers are null until BuildZone has run, and one Zone serves one host.
struct Zone {
  std::vector<std::string> zoneLog, ballLog;
  GameObject* zone = nullptr;
  GameObject* ball = nullptr;
};

// A static trigger box at the origin and a kinematic ball the test moves through it.
void BuildZone(Host& host, Zone& z) {
  host.Build([&] {
    z.zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0);
    z.zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    z.zone->AddComponent<EventLog>(z.zoneLog);
    z.ball = Ball("Ball", {-5, 0, 0}, 0.25f);
    // Kinematic, so gravity does not pull the ball away and it stays where the test puts it.
    z.ball->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    z.ball->AddComponent<EventLog>(z.ballLog);
  });
}

TEST(Triggers, EnterStayAndExitOncePerStepPerPair) {
  Zone z;            // before the host: the last Exit events come while it shuts down
  Host host(0.02f);  // one physics step per frame
  BuildZone(host, z);
  host.Step();
  z.ball->transform().SetPosition({0, 0, 0});
  host.Step(3);
  z.ball->transform().SetPosition({5, 0, 0});
  host.Step(2);
  // The first step, with the ball at -5, logs nothing. Three steps inside give one Enter and three
  // Stays, and two steps outside give a single Exit.
  const std::vector<std::string> expected{"Enter:Ball", "Stay:Ball", "Stay:Ball", "Stay:Ball",
                                          "Exit:Ball"};
  EXPECT_EQ(z.zoneLog, expected);
  EXPECT_EQ(z.ballLog.front(), "Enter:Zone");
  EXPECT_EQ(z.ballLog.back(), "Exit:Zone");
}

TEST(Triggers, TwoCollidersWithoutBodiesNeverReport) {
  std::vector<std::string> log;
  Host host(0.02f);
  host.Build([&] {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, 0);
    zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<EventLog>(log);
    // The crate lies wholly inside the zone, so only the lack of a rigidbody on both sides can
    // keep the log empty.
    Box("Crate", {0, 0, 0}, {1, 1, 1}, 0);
  });
  host.Step(5);
  EXPECT_TRUE(log.empty());
}

TEST(Triggers, ExitWhenTheOtherColliderLeavesTheWorld) {
  const std::vector<std::pair<const char*, std::function<void(GameObject*)>>> ways{
      {"disabled",
       [](GameObject* b) { b->GetComponent<engine::SphereCollider>()->SetEnabled(false); }},
      {"deactivated", [](GameObject* b) { b->SetActive(false); }},
      {"destroyed", [](GameObject* b) { engine::Destroy(b); }},
  };
  // Every way gets a fresh scene and host, so an Exit in the log can only come from that way.
  for (const auto& [how, leave] : ways) {
    Zone z;
    Host host(0.02f);
    BuildZone(host, z);
    z.ball->transform().SetPosition({0, 0, 0});
    host.Step(3);
    leave(z.ball);
    // Several steps, so that an Exit repeated each step would show in the count, and a Stay after
    // it would show as the last entry.
    host.Step(3);
    EXPECT_EQ(z.zoneLog.back(), "Exit:Ball") << how;
    EXPECT_EQ(std::count(z.zoneLog.begin(), z.zoneLog.end(), "Exit:Ball"), 1) << how;
  }
}

TEST(Triggers, ExitWhenTheTriggerItselfIsDisabled) {
  Zone z;
  Host host(0.02f);
  BuildZone(host, z);
  z.ball->transform().SetPosition({0, 0, 0});
  host.Step(3);
  z.zone->GetComponent<engine::BoxCollider>()->SetEnabled(false);
  host.Step(3);
  // The ball's log is read here, because the ball is the side that stays in the world.
  EXPECT_EQ(z.ballLog.back(), "Exit:Zone");
  EXPECT_EQ(std::count(z.ballLog.begin(), z.ballLog.end(), "Exit:Zone"), 1);
}

TEST(Triggers, NameTheChildColliderOfACompoundBody) {
  std::vector<std::string> zoneLog, carLog;
  Host host(0.02f);
  GameObject* car = nullptr;
  host.Build([&] {
    GameObject* zone = Box("Coin", {0, 0, 0}, {1, 1, 1}, 0);
    zone->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone->AddComponent<EventLog>(zoneLog);
    car = GameObject::Create("Car physics");
    car->transform().SetPosition({-6, 0, 0});
    car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    car->AddComponent<EventLog>(carLog);
    // The child has a collider but no rigidbody, so its shape belongs to the body on the parent.
    GameObject* col = GameObject::Create("colBody", car);
    col->AddComponent<engine::BoxCollider>();
  });
  host.Step();
  car->transform().SetPosition({0, 0, 0});
  host.Step();
  // The name is that of the object holding the collider, not of "Car physics", which holds the
  // body.
  EXPECT_EQ(zoneLog.front(), "Enter:colBody");
  EXPECT_EQ(carLog.front(), "Enter:Coin");  // the body's object hears its child's trigger
}

TEST(Triggers, SleepingBodiesStayInside) {
  std::vector<std::string> log;
  Host host(0.02f);
  engine::Rigidbody* rb = nullptr;
  host.Build([&] {
    Ground();
    GameObject* bay = Box("Bay", {0, 1, 0}, {4, 2, 4}, 0);
    bay->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    bay->AddComponent<EventLog>(log);
    rb = Box("Crate", {0, 0.5f, 0}, {1, 1, 1})->GetComponent<engine::Rigidbody>();
  });
  // 300 steps of 0.02 seconds give the crate time to fall asleep; the next check makes sure it
  // did, since otherwise the test would prove nothing about sleeping bodies.
  host.StepSeconds(6);
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(std::count(log.begin(), log.end(), "Exit:Crate"), 0);
  EXPECT_EQ(log.back(), "Stay:Crate");
}

}  // namespace
