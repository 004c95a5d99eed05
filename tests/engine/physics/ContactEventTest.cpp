/*
 * Checks which collision events reach which objects when a body is made of several child
 * colliders, and that a lasting touch is reported once. Each scene puts EventLog components on the
 * objects of interest, lets the host run, and compares the whole log with the expected lines, so
 * an extra, missing or misordered event fails the test. The logs are held by reference, which is
 * why each vector is declared before the host and outlives it.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/host/Host.h"

namespace {

using namespace physicstest;
using engine::Host;

// A body with two child colliders: a box "colBody" on top of a ball "colWheel".
GameObject* CompoundCar(Vec3 at, std::vector<std::string>& bodyLog,
                        std::vector<std::string>& wheelLog) {
  // The rigidbody sits on the parent, which has no collider of its own. Relative to it the ball
  // spans -0.5 to 0.5 in height and the box 0.5 to 1, so the ball meets flat ground first and
  // keeps the box off it.
  GameObject* car = GameObject::Create("Car");
  car->transform().SetPosition(at);
  car->AddComponent<engine::Rigidbody>()->SetMass(10);
  car->AddComponent<EventLog>(bodyLog);
  GameObject* body = GameObject::Create("colBody", car);
  body->transform().SetLocalPosition({0, 0.75f, 0});
  body->AddComponent<engine::BoxCollider>()->SetSize({2, 0.5f, 2});
  GameObject* wheel = GameObject::Create("colWheel", car);
  wheel->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
  wheel->AddComponent<EventLog>(wheelLog);
  return car;
}

TEST(ContactEvents, NameTheChildColliderAndReachBothObjectsOfEachSide) {
  std::vector<std::string> bodyLog, wheelLog, groundLog;
  Host host(0.02f);
  host.Build([&] {
    Ground()->AddComponent<EventLog>(groundLog);
    CompoundCar({0, 2, 0}, bodyLog, wheelLog);
  });
  host.StepSeconds(2);
  EXPECT_EQ(bodyLog, std::vector<std::string>{"Hit:Ground:colWheel:Untagged"});
  EXPECT_EQ(wheelLog, std::vector<std::string>{"Hit:Ground:colWheel:Untagged"});
  // Seen from the ground, the other object is the child that holds the touching collider, not the
  // parent with the rigidbody.
  EXPECT_EQ(groundLog, std::vector<std::string>{"Hit:colWheel:Ground:Untagged"});
}

TEST(ContactEvents, CarryTheOtherObjectsTagOncePerTouch) {
  std::vector<std::string> log;
  Host host(0.02f);
  engine::Rigidbody* rb = nullptr;
  host.Build([&] {
    auto ice = std::make_shared<engine::PhysicMaterial>();
    // Both the slab and the sled's box get the frictionless material, so the sled keeps its speed
    // until it meets the wall.
    ice->dynamicFriction = ice->staticFriction = 0;
    Ground()->GetComponent<engine::BoxCollider>()->SetMaterial(ice);
    GameObject* wall = Box("Wall", {0, 1, 4}, {6, 2, 1}, 0);
    wall->SetTag("Obstacle");
    GameObject* sled = GameObject::Create("Sled");
    sled->transform().SetPosition({0, 0.5f, 0});
    rb = sled->AddComponent<engine::Rigidbody>();
    sled->AddComponent<EventLog>(log);
    GameObject* body = GameObject::Create("colBody", sled);
    body->AddComponent<engine::BoxCollider>()->SetMaterial(ice);
    GameObject* nose = GameObject::Create("colNose", sled);
    // The ball's lowest point is 0.1 above the ground and its front is at z = 1, so it reaches the
    // wall without having touched the slab.
    nose->transform().SetLocalPosition({0, 0, 0.6f});
    nose->AddComponent<engine::SphereCollider>()->SetRadius(0.4f);
  });
  // The sled rests first, so the ground's line comes before the wall's. The nose then has 2.5 m to
  // go to the wall's face at z = 3.5, which takes about 0.83 s at 3 m/s.
  host.StepSeconds(0.5f);
  rb->SetVelocity({0, 0, 3});
  host.StepSeconds(2);
  const std::vector<std::string> expected{"Hit:Ground:colBody:Untagged",
                                          "Hit:Wall:colNose:Obstacle"};
  EXPECT_EQ(log, expected);
}

TEST(CompoundBody, ChildCollidersMoveAsOneBody) {
  std::vector<std::string> bodyLog, wheelLog;
  Host host(0.02f);
  GameObject* car = nullptr;
  host.Build([&] {
    Ground();
    car = CompoundCar({0, 0.5f, 0}, bodyLog, wheelLog);
  });
  host.StepSeconds(1);
  // Resting on the ball; the box above it is held up by the ball, not the ground.
  EXPECT_NEAR(car->transform().position().y, 0.5f, 0.03f);
  // The tolerance is far tighter than for the height above: the child's offset from its parent
  // must not drift, even if the body settles a little.
  EXPECT_NEAR(car->transform().Find("colBody")->position().y - car->transform().position().y, 0.75f,
              1e-5f);
}

}  // namespace

namespace {

using namespace physicstest;

// The crate starts 0.1 above the slab and then lies on it for most of 250 steps. Neither the
// lasting contact nor the several corners of its face may add a second line.
TEST(ContactEvents, ABodyRestingOnTheGroundTouchesItOnce) {
  std::vector<std::string> log;
  engine::Host host(0.02f);
  host.Build([&] {
    Ground();
    Box("Crate", {0, 0.6f, 0}, {1, 1, 1})->AddComponent<EventLog>(log);
  });
  host.StepSeconds(5);
  EXPECT_EQ(log, std::vector<std::string>{"Hit:Ground:Crate:Untagged"});
}

}  // namespace
