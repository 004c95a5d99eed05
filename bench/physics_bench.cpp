// Cost of one physics step of the gameplay: the default car driving in circles beside 300
// static boxes. "EnginePhysicsStep" is what the engine does in a fixed step (FixedUpdate of
// every component, then the physics world's step with its synchronisation and events);
// "BareBulletStep" steps an equivalent world built directly with Bullet (same shapes,
// masses, joint and forces, no engine). Goal: the engine's step at most 1.3 times the bare one.
// Static colliders are checked for moves once a frame, not once a step: that cost is shown
// on its own ("EngineStaticFollowPerFrame"), and in the whole frame.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "content/vehicles/CarBuilder.h"
#include "driving/GearManager.h"
#include "driving/vehicleController.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kStep = 0.02f;
constexpr int kBoxes = 300;

// The boxes stand in a block well clear of the circle the car drives.
struct BoxSpot {
  Vec3 centre, size;
};
std::vector<BoxSpot> BoxSpots() {
  std::vector<BoxSpot> spots;
  for (int i = 0; i < kBoxes; ++i) {
    const float size = 1 + static_cast<float>(i % 3);
    spots.push_back({{40 + 4.0f * static_cast<float>(i % 20), size / 2, -30 + 4.0f * static_cast<float>(i / 20)},
                     {size, size, size}});
  }
  return spots;
}

// ---- The engine ------------------------------------------------------------------------------

void EnginePhysicsStep(benchmark::State& state) {
  engine::Host host(kStep);
  game::GearManager::gearisIn = 1;
  host.Build([] {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    for (const BoxSpot& s : BoxSpots()) {
      GameObject* box = GameObject::Create("Box");
      box->transform().SetPosition(s.centre);
      box->AddComponent<engine::BoxCollider>()->SetSize(s.size);
    }
    game::BuildCar(game::StandardCar(), "Car");
  });
  host.SetAxis("Vertical", 1);
  host.SetAxis("Horizontal", 0.6f);
  host.StepSeconds(3);  // up to speed, circling

  engine::Engine& e = host.engine();
  engine::PhysicsWorld& world = e.Get<engine::PhysicsWorld>();
  std::vector<engine::Component*> components;
  for (const auto& o : e.objects())
    for (const auto& c : o->components()) components.push_back(c.get());
  engine::Time::deltaTime = kStep;
  for (auto _ : state) {
    engine::Time::inFixedStep = true;
    for (engine::Component* c : components)  // as the engine's fixed step calls them
      if (c->enabled() && c->gameObject()->activeInHierarchy()) c->FixedUpdate();
    world.PhysicsStep(kStep);
    engine::Time::inFixedStep = false;
  }
  state.counters["colliders"] = static_cast<double>(kBoxes + 7);
}
BENCHMARK(EnginePhysicsStep)->Unit(benchmark::kMicrosecond);

// The once-a-frame test of whether any of the 301 static colliders moved (none does here).
void EngineStaticFollowPerFrame(benchmark::State& state) {
  engine::Host host(kStep);
  host.Build([] {
    for (const BoxSpot& s : BoxSpots()) {
      GameObject* box = GameObject::Create("Box");
      box->transform().SetPosition(s.centre);
      box->AddComponent<engine::BoxCollider>()->SetSize(s.size);
    }
  });
  host.Step(3);
  engine::PhysicsWorld& world = host.engine().Get<engine::PhysicsWorld>();
  for (auto _ : state) world.EndFrame();
}
BENCHMARK(EngineStaticFollowPerFrame)->Unit(benchmark::kMicrosecond);

// For scale: a whole 50 Hz frame of the same scene (also the wheels' rays, the camera-free
// updates and late updates).
void EngineWholeFrame(benchmark::State& state) {
  engine::Host host(kStep);
  game::GearManager::gearisIn = 1;
  host.Build([] {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
    for (const BoxSpot& s : BoxSpots()) {
      GameObject* box = GameObject::Create("Box");
      box->transform().SetPosition(s.centre);
      box->AddComponent<engine::BoxCollider>()->SetSize(s.size);
    }
    game::BuildCar(game::StandardCar(), "Car");
  });
  host.SetAxis("Vertical", 1);
  host.SetAxis("Horizontal", 0.6f);
  host.StepSeconds(3);
  for (auto _ : state) host.Step();
}
BENCHMARK(EngineWholeFrame)->Unit(benchmark::kMicrosecond);

// ---- Bare Bullet -----------------------------------------------------------------------------

struct BareWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::unique_ptr<btCompoundShape> carShape, suspensionShape;
  std::unique_ptr<btRigidBody> car, suspension;
  std::unique_ptr<btGeneric6DofSpring2Constraint> joint;

  btBoxShape* Box(btVector3 half) {
    shapes.push_back(std::make_unique<btBoxShape>(half));
    return static_cast<btBoxShape*>(shapes.back().get());
  }
  void Static(btCollisionShape* shape, btVector3 at) {
    auto o = std::make_unique<btCollisionObject>();
    o->setCollisionShape(shape);
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    o->forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                             btBroadphaseProxy::DefaultFilter);
    statics.push_back(std::move(o));
  }
  std::unique_ptr<btRigidBody> Body(btCompoundShape* shape, float mass, btVector3 at) {
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = btTransform(btQuaternion::getIdentity(), at);
    auto b = std::make_unique<btRigidBody>(info);
    b->setCcdMotionThreshold(0.3f);
    b->setCcdSweptSphereRadius(0.25f);
    b->setSleepingThresholds(0.05f, 0.05f);
    world.addRigidBody(b.get());
    return b;
  }

  BareWorld() {
    world.setForceUpdateAllAabbs(false);
    Static(Box({200, 0.5f, 200}), {0, -0.5f, 0});
    for (const BoxSpot& s : BoxSpots()) Static(Box(btVector3(s.size.x, s.size.y, s.size.z) / 2), {s.centre.x, s.centre.y, s.centre.z});
    // The default car's rig: wheels of radius r at the corners, body boxes above the axles.
    const float r = 0.34f, dF = 1.592f, dS = 2.688f, axle = r;
    carShape = std::make_unique<btCompoundShape>();
    const btVector3 com(0, 0.5f * r, 0);
    for (float x : {-dF / 2, dF / 2})
      for (float z : {-dS / 2, dS / 2}) {
        shapes.push_back(std::make_unique<btSphereShape>(r));
        carShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(x, 0, z) - com), shapes.back().get());
      }
    carShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, r, 0) - com),
                            Box(btVector3(dF - r, r * 0.5f, dS) / 2));
    car = Body(carShape.get(), 100, btVector3(0, axle, 0) + com);
    car->setDamping(0, 1 - std::pow(1 / (1 + 5 * kStep), 1 / kStep));
    suspensionShape = std::make_unique<btCompoundShape>();
    const btVector3 scom(0, 1.5f * r, 0);
    suspensionShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, r, 0) - scom),
                                   Box(btVector3(dF - r, r * 0.5f, dS + 2 * r) / 2));
    suspension = Body(suspensionShape.get(), 10, btVector3(0, axle, 0) + scom);
    suspension->setGravity(btVector3(0, 0, 0));
    suspension->setFlags(BT_DISABLE_WORLD_GRAVITY);
    const btTransform inCar(btQuaternion::getIdentity(), -com), inSuspension(btQuaternion::getIdentity(), -scom);
    joint = std::make_unique<btGeneric6DofSpring2Constraint>(*suspension, *car, inSuspension, inCar);
    for (int i = 0; i < 3; ++i) joint->setLimit(i, 0, 0);
    for (int i = 3; i < 6; ++i) {
      joint->setLimit(i, 1, -1);
      joint->enableSpring(i, true);
      joint->setStiffness(i, 6000);
      joint->setDamping(i, 0.4f);
    }
    world.addConstraint(joint.get(), true);
  }

  // The driving loop's forces and yaw, as the car gets them at full throttle and 0.6 steering.
  void Drive() {
    btTransform t = car->getWorldTransform();
    const btMatrix3x3& basis = t.getBasis();
    const btVector3 forward = basis.getColumn(2), right = basis.getColumn(0), up = basis.getColumn(1);
    const btVector3 v = car->getLinearVelocity();
    const float xVel = v.dot(right), zVel = v.dot(forward);
    car->activate();
    car->applyCentralForce(forward * (220 * 400 * kStep));
    car->applyCentralForce(right * xVel * (100 * -140.0f) * kStep);
    car->applyCentralForce(up * std::abs(zVel) * -5000.0f * kStep);
    const float limit = std::abs(zVel * 0.2f);
    const float s = std::min(std::max(0.6f * kStep * 70, -limit), limit);
    btVector3 w = car->getAngularVelocity();
    car->setAngularVelocity(btVector3(w.x(), 0, w.z()));
    t.setBasis(basis * btMatrix3x3(btQuaternion(btVector3(0, 1, 0), s * 2 * SIMD_RADS_PER_DEG)));
    car->setWorldTransform(t);
  }
};

void BareBulletStep(benchmark::State& state) {
  BareWorld bare;
  for (int i = 0; i < 150; ++i) {  // the same three seconds of warming up
    bare.Drive();
    bare.world.stepSimulation(kStep, 0, kStep);
  }
  for (auto _ : state) {
    bare.Drive();
    bare.world.stepSimulation(kStep, 0, kStep);
  }
}
BENCHMARK(BareBulletStep)->Unit(benchmark::kMicrosecond);

}  // namespace
