/*
 * Checks the car rig that the vehicle controller builds when its scene wakes: the objects and
 * joint it makes, the collider sizes and masses it derives from the wheels, and the wheels' ground
 * contact and trails. Tests on the driving fixture set their inputs first, build the scene, then
 * read the results from the car and its wheel components. The diameter and placement tests build a
 * controller by hand, so that mesh sizes and scales are exact. Contact and trail tests also step
 * the host, because those results depend on game time.
 */
#include "DrivingScene.h"
#include "driving/LevelHooks.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace {

using namespace drivingtest;
using game::wheel;

// The physics and suspension bodies are scene roots, tied together by the character joint and not
// by parenting, while the visible body stays under the car's own object.
TEST_F(DrivingTest, BuildsTheRigWithTheNamesTheLevelLooksFor) {
  // Must be set before the scene is built, since the names of the rig's objects are formed from
  // it.
  carName = "Taxi";
  BuildScene();
  engine::Engine& e = host.engine();
  GameObject* physics = e.Find("Taxi physics");
  GameObject* suspension = e.Find("Taxi suspension");
  GameObject* wheels = e.Find("Taxi wheels");
  // An assertion, not an expectation: the lines below dereference these pointers, so a missing
  // object has to end the test here.
  ASSERT_TRUE(physics && suspension && wheels);
  EXPECT_EQ(physics->parent(), nullptr);
  EXPECT_EQ(suspension->parent(), nullptr);
  EXPECT_EQ(physics, car->physicsBody);
  for (const char* name : {"colBody", "colLB", "colLF", "colRB", "colRF"})
    EXPECT_TRUE(physics->transform().Find(name)) << name;
  EXPECT_TRUE(suspension->transform().Find("colSuspension"));
  // Rear wheels hang directly under the wheels object; front wheels have one more level, turnLF or
  // turnRF, between them and it.
  EXPECT_EQ(car->wheelLeftBack->parent(), wheels);
  EXPECT_EQ(car->wheelLeftFront->parent()->name(), "turnLF");
  EXPECT_EQ(car->wheelRightFront->parent()->name(), "turnRF");
  EXPECT_EQ(car->turnLF->parent(), wheels);
  EXPECT_EQ(car->vehicleBody->parent(), car->gameObject());
  auto* joint = suspension->GetComponent<engine::CharacterJoint>();
  ASSERT_TRUE(joint);
  EXPECT_EQ(joint->connectedBody, car->rbody);
  EXPECT_FLOAT_EQ(joint->twistLimitSpring.spring, 15 * 400);
  EXPECT_FLOAT_EQ(joint->highTwistLimit.limit, 0.4f);
  EXPECT_FLOAT_EQ(joint->swing1Limit.limit, 0);
}

// The expected values are derived from the wheel radius and the distance between the wheels, so
// they hold for another wheel size too. For a radius of 0.3 the body box is 0.15 high with its
// centre 0.3 up, and the suspension box is 0.6 longer than the body box.
TEST_F(DrivingTest, SizesTheCollidersFromTheWheels) {
  BuildScene();
  const float r = vehicle.wheels.radius;
  EXPECT_NEAR(car->colRF->GetComponent<engine::SphereCollider>()->radius(), r, 1e-5f);
  const float dF = glm::distance(car->wheelLeftFront->transform().position(),
                                 car->wheelRightFront->transform().position());
  const auto* body = car->colBody->GetComponent<engine::BoxCollider>();
  EXPECT_NEAR(body->size().x, dF - r, 1e-4f);
  EXPECT_NEAR(body->size().y, r * 0.5f, 1e-5f);
  EXPECT_EQ(body->center(), Vec3(0, r, 0));
  const auto* susp = car->colSuspension->GetComponent<engine::BoxCollider>();
  EXPECT_NEAR(susp->size().z - body->size().z, 2 * r, 1e-4f);
  EXPECT_NEAR(car->defaultCOG.y, 0.5f * r, 1e-5f);
  EXPECT_NEAR(car->jbody->centerOfMass().y, 1.5f * r, 1e-5f);
  EXPECT_FLOAT_EQ(car->rbody->mass(), 100);
  EXPECT_FLOAT_EQ(car->jbody->mass(), 10);
  EXPECT_FALSE(car->jbody->useGravity());
}

TEST_F(DrivingTest, AttachesTheLevelsHitDetectorToBothBodies) {
  // Static, so the lambda can use it without a capture. It also outlives the test body, hence the
  // clear before use.
  static std::vector<std::string> given;
  given.clear();
  // Has to be in place before the build, which is when the hook is called, once for each body.
  game::LevelHooks::attachHitDetector = [](GameObject* body) { given.push_back(body->name()); };
  BuildScene();
  // The hook is shared by the whole program; left set, it would go on recording in later tests.
  game::LevelHooks::attachHitDetector = nullptr;
  EXPECT_EQ(given, (std::vector<std::string>{"Car physics", "Car suspension"}));
}

// ---- The diameter rule -------------------------------------------------------------------

struct DiameterCase {
  Vec3 size;
  float diameter;
};

class WheelDiameter : public testing::TestWithParam<DiameterCase> {};

// Two equal sides that include x and z, or y with either, give the diameter even when the third
// side is larger; only when no two sides match does the largest count.
TEST_P(WheelDiameter, FollowsTheEqualSidesThenTheLargest) {
  engine::Host host;
  engine::Mesh mesh;
  // Extents are half sizes, so the full size from the case is halved.
  mesh.bounds.extents = GetParam().size * 0.5f;
  vehicleController* vc = nullptr;
  host.Build([&] { vc = GameObject::Create("Bare")->AddComponent<vehicleController>(); });
  vc->getDiameter(mesh);
  EXPECT_FLOAT_EQ(vc->boundSize, GetParam().diameter);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, WheelDiameter,
    testing::Values(DiameterCase{{0.6f, 0.6f, 0.3f}, 0.6f},  // x = y
                    DiameterCase{{0.6f, 0.3f, 0.5f}, 0.6f},  // all differ: largest
                    DiameterCase{{0.3f, 0.7f, 0.7f}, 0.7f},  // z = y
                    DiameterCase{{0.5f, 0.2f, 0.5f}, 0.5f},  // z = x
                    DiameterCase{{0.2f, 0.2f, 0.2f}, 0.2f}, DiameterCase{{0.1f, 0.9f, 0.3f}, 0.9f},
                    DiameterCase{{0.1f, 0.2f, 0.3f}, 0.3f},
                    DiameterCase{{0.4f, 0.8f, 0.4f}, 0.4f}));  // z = x, though y is larger

// ---- Wheels with and without a child --------------------------------------------------------

TEST(WheelPlacement, AChildlessWheelUsesItsOwnScaleAndItsMeshCentre) {
  engine::Host host(0.02f);
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->bounds.center = {0, 0.1f, 0};
  mesh->bounds.extents = {0.1f, 0.3f, 0.3f};  // diameter 0.6
  vehicleController* vc = nullptr;
  host.Build([&] {
    GameObject* car = GameObject::Create("Kart");
    auto* c = car->AddComponent<vehicleController>();
    // Places one wheel of scale 2, with the mesh either on the wheel itself or on a child whose y
    // scale of 1.5 makes 2 * 1.5 = 3 in the world.
    auto wheelAt = [&](Vec3 at, bool withChild) {
      GameObject* w = GameObject::Create("W", car);
      w->transform().SetLocalPosition(at);
      w->transform().SetLocalScale({2, 2, 2});
      GameObject* holder = w;
      if (withChild) {
        holder = GameObject::Create("Tyre", w);
        holder->transform().SetLocalScale({0.5f, 1.5f, 0.5f});  // world y scale 3
      }
      holder->AddComponent<engine::MeshRenderer>()->SetMesh(mesh);
      return w;
    };
    // Assigned inside the build scope, so the wheels are known before the controller wakes and
    // sizes its colliders.
    c->wheelLeftBack = wheelAt({-1, 0, -1}, false);
    c->wheelLeftFront = wheelAt({-1, 0, 1}, true);
    c->wheelRightBack = wheelAt({1, 0, -1}, false);
    c->wheelRightFront = wheelAt({1, 0, 1}, true);
    vc = c;
  });
  const auto* lb = vc->colLB->GetComponent<engine::SphereCollider>();
  const auto* lf = vc->colLF->GetComponent<engine::SphereCollider>();
  // Half the 0.6 diameter times the y scale of the mesh's holder: 0.3 * 2 = 0.6 without a child,
  // 0.3 * 3 = 0.9 with one.
  EXPECT_NEAR(lb->radius(), 0.6f * 0.5f * 2, 1e-5f);
  EXPECT_NEAR(lf->radius(), 0.6f * 0.5f * 3, 1e-5f);
  // Without a child the collider sits at the wheel's position plus the mesh centre, 0.1 up and not
  // multiplied by the scale. With a child the mesh centre is ignored.
  EXPECT_NEAR(glm::distance(vc->colLB->transform().position(), Vec3(-1, 0.1f, -1)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(vc->colLF->transform().position(), Vec3(-1, 0, 1)), 0, 1e-5f);
}

// ---- Ground contact and hanging -----------------------------------------------------------------

TEST_F(DrivingTest, AWheelWithNoGroundBelowHangsItsSuspensionRangeLow) {
  game::GearManager::gearisIn = 1;
  host.Build([&] {
    // Builds its own scene, because this case needs ground that ends under the car: the rear
    // wheels, at negative z, stand over it and the front ones over nothing.
    GameObject* half = FlatGround(40);  // ground only behind the car's middle
    half->transform().SetPosition({0, -0.5f, -20});
    car = game::BuildCar(vehicle, carName)->GetComponent<vehicleController>();
  });
  car->rbody->SetIsKinematic(true);  // held level over the edge
  host.StepSeconds(2);
  auto* lf = car->colLF->GetComponent<wheel>();
  auto* lb = car->colLB->GetComponent<wheel>();
  EXPECT_FALSE(lf->touchGround);
  EXPECT_TRUE(lb->touchGround);
  EXPECT_FALSE(car->touchLF);
  EXPECT_TRUE(car->touchLB);
  EXPECT_EQ(car->tiresOnGround, 2);
  EXPECT_NEAR(lf->suspensionRange, vehicle.wheels.radius * 0.5f, 1e-5f);
  // The hanging wheel's picture drops by the full range below its start height, while the grounded
  // rear wheel stays within a centimetre of its own.
  EXPECT_NEAR(car->wheelLeftFront->transform().localPosition().y,
              lf->WheelstartPos.y - lf->suspensionRange, 1e-3f);
  EXPECT_NEAR(car->wheelLeftBack->transform().localPosition().y, lb->WheelstartPos.y, 0.01f);
}

// ---- Tyre trails -------------------------------------------------------------------------

TEST_F(DrivingTest, APuddleStartsOneTrailAndASecondOnlyProlongsIt) {
  BuildScene();
  auto* lb = car->colLB->GetComponent<wheel>();
  auto mud = std::make_shared<engine::Material>();
  mud->SetColor(engine::Color::FromBytes(90, 60, 30));
  lb->hitPuddle(mud);
  ASSERT_TRUE(lb->hasTrail);
  // Kept as a plain pointer because the object outlives the wheel's hold on it, so its parent can
  // still be read at the end.
  GameObject* trail = lb->trailObj.get();
  EXPECT_EQ(trail->name(), "colLB trail");
  EXPECT_EQ(trail->parent(), car->wheels);
  EXPECT_FLOAT_EQ(lb->trailLife, 1);
  EXPECT_FLOAT_EQ(lb->trail->startWidth, car->tireTrailWidth);
  EXPECT_EQ(lb->trail->color, mud->color());
  lb->hitPuddle(mud);
  EXPECT_EQ(lb->trailObj, trail);
  // A second puddle adds a second of life to the same trail: 1 + 1 = 2, so it is still held after
  // 1.9 s and released by 2.1 s.
  EXPECT_FLOAT_EQ(lb->trailLife, 2);
  host.StepSeconds(1.9f);
  EXPECT_TRUE(lb->hasTrail);
  host.StepSeconds(0.2f);
  EXPECT_FALSE(lb->hasTrail);
  EXPECT_EQ(trail->parent(), nullptr);  // let go of, fading where it lies
}

TEST_F(DrivingTest, LiftingAWheelLetsGoOfItsTrailWhichFadesAndRemovesItself) {
  BuildScene();
  auto* lb = car->colLB->GetComponent<wheel>();
  // A null material is accepted here and still gives a trail.
  lb->createTrailRenderer(nullptr);
  GameObject* trail = lb->trailObj.get();
  host.Step();
  lb->setTouchGround(false);
  EXPECT_FALSE(lb->hasTrail);
  EXPECT_EQ(trail->parent(), nullptr);
  EXPECT_TRUE(host.engine().Find("colLB trail"));
  host.StepSeconds(5.5f);
  // Looked up by name, because the object has been destroyed by now and the saved pointer must not
  // be followed.
  EXPECT_FALSE(host.engine().Find("colLB trail"));
}

}  // namespace
