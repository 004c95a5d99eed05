// Cost of the gameplay's physics: the default car driving in circles beside 300 static boxes.
//   EnginePhysicsFrame  what the engine does for physics in a 50 Hz frame: FixedUpdate of
//                       every component (the car's controller and its wheels' rays), the
//                       world's step (building, synchronisation, Bullet, write-back, events)
//                       and the once-a-frame check of the static colliders.
//   BareBulletStep      the same world without the engine: every collision object, body and
//                       joint of the engine's Bullet world copied as it is (shapes, masses,
//                       inertia, margins, damping, gravity, sleeping and motion clamping,
//                       collision groups, joint rows and limits, the material friction rule),
//                       stepped by Bullet with the driving forces applied directly, the
//                       joint's spring torques and projection and the spin limit done inline.
//   PhysicsRatio        both in turn in one run: x_bare is the engine's frame over the bare
//                       step (goal: at most 1.3); colliders counts the world's objects.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "FrameSamples.h"
#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "content/ingame/LevelLayout.h"
#include "content/level/LevelLoader.h"
#include "content/level/LevelProps.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/CarBuilder.h"
#include "driving/GearManager.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Log.h"
#include "progress/GameData.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
constexpr int kBoxes = 300;

// ---- The engine's world ----------------------------------------------------------------------

struct EngineScene {
  engine::Host host{kStep};
  std::vector<engine::Component*> components;

  EngineScene() {
    game::GearManager::gearisIn = 1;
    host.Build([] {
      GameObject* ground = GameObject::Create("Ground");
      ground->transform().SetPosition({0, -0.5f, 0});
      ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
      for (int i = 0; i < kBoxes; ++i) {  // a block well clear of the circle the car drives
        const float size = 1 + static_cast<float>(i % 3);
        GameObject* box = GameObject::Create("Box");
        box->transform().SetPosition({40 + 4.0f * static_cast<float>(i % 20), size / 2,
                                      -30 + 4.0f * static_cast<float>(i / 20)});
        box->AddComponent<engine::BoxCollider>()->SetSize({size, size, size});
      }
      game::BuildCar(game::StandardCar(), "Car");
    });
    host.SetAxis("Vertical", 1);
    host.SetAxis("Horizontal", 0.6f);
    host.StepSeconds(3);  // up to speed, circling
    for (const auto& o : host.engine().objects())
      for (const auto& c : o->components()) components.push_back(c.get());
  }
  engine::PhysicsWorld& world() { return host.engine().Get<engine::PhysicsWorld>(); }

  // One 50 Hz frame's physics, as the engine's frame runs it.
  void Frame() {
    engine::Time::deltaTime = kStep;
    engine::Time::inFixedStep = true;
    for (engine::Component* c : components)
      if (c->enabled() && c->gameObject()->activeInHierarchy()) c->FixedUpdate();
    world().PhysicsStep(kStep);
    engine::Time::inFixedStep = false;
    world().EndFrame();
  }
};

// ---- The same world in bare Bullet ------------------------------------------------------------

struct BareWorld {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
  struct Spin {
    btRigidBody* body;
    float limit;
  };
  std::vector<Spin> spins;
  struct Joint {
    btGeneric6DofSpring2Constraint* c;
    btTransform frameA, frameB;
    const engine::CharacterJoint* settings;
  };
  std::vector<Joint> jointSettings;
  btRigidBody* car = nullptr;

  static btVector3 Inverted(const btVector3& v) {
    auto inv = [](btScalar x) { return x != 0 ? 1 / x : 0; };
    return {inv(v.x()), inv(v.y()), inv(v.z())};
  }

  explicit BareWorld(EngineScene& scene) {
    btDiscreteDynamicsWorld& from = scene.world().bullet();
    world.setGravity(from.getGravity());
    world.getSolverInfo() = from.getSolverInfo();
    world.setForceUpdateAllAabbs(false);
    std::map<const btCollisionObject*, btCollisionObject*> copies;
    for (int i = 0; i < from.getNumCollisionObjects(); ++i) {
      btCollisionObject* o = from.getCollisionObjectArray()[i];
      const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
      std::unique_ptr<btCollisionObject> copy;
      if (const btRigidBody* rb = btRigidBody::upcast(o)) {
        copy = CopyBody(*rb);
        world.addRigidBody(static_cast<btRigidBody*>(copy.get()), proxy->m_collisionFilterGroup,
                           proxy->m_collisionFilterMask);
      } else {
        copy = std::make_unique<btCollisionObject>();
        CopyCommon(*o, *copy);
        world.addCollisionObject(copy.get(), proxy->m_collisionFilterGroup,
                                 proxy->m_collisionFilterMask);
      }
      copies[o] = copy.get();
      objects.push_back(std::move(copy));
    }
    for (int i = 0; i < from.getNumCollisionObjects(); ++i) {  // triggers ignoring their body
      btCollisionObject* o = from.getCollisionObjectArray()[i];
      for (int k = 0; k < o->getNumObjectsWithoutCollision(); ++k)
        copies[o]->setIgnoreCollisionCheck(copies[o->getObjectWithoutCollision(k)], true);
    }
    for (int i = 0; i < from.getNumConstraints(); ++i) CopyJoint(*from.getConstraint(i), copies);
  }

  static void CopyCommon(const btCollisionObject& from, btCollisionObject& to) {
    to.setCollisionShape(const_cast<btCollisionShape*>(from.getCollisionShape()));  // shared
    to.setWorldTransform(from.getWorldTransform());
    to.setInterpolationWorldTransform(from.getInterpolationWorldTransform());
    to.setCollisionFlags(from.getCollisionFlags());
    to.setFriction(from.getFriction());
    to.setRestitution(from.getRestitution());
    to.setRollingFriction(from.getRollingFriction());
    to.setSpinningFriction(from.getSpinningFriction());
    to.setContactProcessingThreshold(from.getContactProcessingThreshold());
    to.setCcdMotionThreshold(from.getCcdMotionThreshold());
    to.setCcdSweptSphereRadius(from.getCcdSweptSphereRadius());
    to.forceActivationState(from.getActivationState());
    to.setDeactivationTime(from.getDeactivationTime());
  }

  std::unique_ptr<btRigidBody> CopyBody(const btRigidBody& from) {
    const float mass = from.getInvMass() > 0 ? 1 / from.getInvMass() : 0;
    btRigidBody::btRigidBodyConstructionInfo info(
        mass, nullptr, const_cast<btCollisionShape*>(from.getCollisionShape()),
        Inverted(from.getInvInertiaDiagLocal()));
    info.m_startWorldTransform = from.getWorldTransform();
    info.m_linearDamping = from.getLinearDamping();
    info.m_angularDamping = from.getAngularDamping();
    auto body = std::make_unique<btRigidBody>(info);
    CopyCommon(from, *body);
    body->setFlags(from.getFlags());
    body->setGravity(from.getGravity());
    body->setSleepingThresholds(from.getLinearSleepingThreshold(),
                                from.getAngularSleepingThreshold());
    body->setLinearFactor(from.getLinearFactor());
    body->setAngularFactor(from.getAngularFactor());
    body->setLinearVelocity(from.getLinearVelocity());
    body->setAngularVelocity(from.getAngularVelocity());
    // The engine limits each body's spin after the step (its Rigidbody says how far).
    const auto* record =
        static_cast<const engine::physics_detail::BodyRecord*>(from.getUserPointer());
    if (record && record->rb) {
      if (record->rb->maxAngularVelocity > 0)
        spins.push_back({body.get(), record->rb->maxAngularVelocity});
      if (record->rb->gameObject()->name() == "Car" || !car) car = body.get();
    }
    return body;
  }

  void CopyJoint(btTypedConstraint& from,
                 std::map<const btCollisionObject*, btCollisionObject*>& copies) {
    if (from.getConstraintType() != D6_SPRING_2_CONSTRAINT_TYPE) return;
    auto& f = static_cast<btGeneric6DofSpring2Constraint&>(from);
    auto* a = static_cast<btRigidBody*>(copies[&f.getRigidBodyA()]);
    auto* b = copies.count(&f.getRigidBodyB())
                  ? static_cast<btRigidBody*>(copies[&f.getRigidBodyB()])
                  : &btTypedConstraint::getFixedBody();
    auto c = std::make_unique<btGeneric6DofSpring2Constraint>(
        *a, *b, f.getFrameOffsetA(), f.getFrameOffsetB(), f.getRotationOrder());
    *c->getTranslationalLimitMotor() = *f.getTranslationalLimitMotor();
    for (int i = 0; i < 3; ++i) *c->getRotationalLimitMotor(i) = *f.getRotationalLimitMotor(i);
    for (int axis = 0; axis < 6; ++axis)  // the limits' own stiffness where the engine set one
      if (const float erp = f.getParam(BT_CONSTRAINT_STOP_ERP, axis); erp > 0)
        c->setParam(BT_CONSTRAINT_STOP_ERP, erp, axis);
    world.addConstraint(c.get(), !f.getRigidBodyA().checkCollideWithOverride(&f.getRigidBodyB()));
    const engine::CharacterJoint* settings = nullptr;
    for (auto* j : engine::Engine::current()->FindObjectsOfType<engine::CharacterJoint>())
      settings = j;
    jointSettings.push_back({c.get(), f.getFrameOffsetA(), f.getFrameOffsetB(), settings});
    joints.push_back(std::move(c));
  }

  // The driving loop's forces and yaw at full throttle and 0.6 steering.
  void Drive() {
    btTransform t = car->getWorldTransform();
    const btMatrix3x3& basis = t.getBasis();
    const btVector3 forward = basis.getColumn(2), right = basis.getColumn(0),
                    up = basis.getColumn(1);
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

  // How hard a body is to turn about `axis` through the anchor it hangs from.
  static float InverseInertia(const btRigidBody& body, const btVector3& axis,
                              const btVector3& anchor) {
    if (body.getInvMass() == 0) return 0;
    const float own = axis.dot(body.getInvInertiaTensorWorld() * axis);
    if (own <= 0) return 0;
    const btVector3 arm = anchor - body.getCenterOfMassPosition();
    return 1 / (1 / own + arm.cross(axis).length2() / body.getInvMass());
  }

  // The joint's soft limits as spring torques past their angles, as the engine applies them.
  void Springs() {
    constexpr float kRad = SIMD_RADS_PER_DEG;
    for (Joint& j : jointSettings) {
      if (!j.settings) continue;
      const engine::CharacterJoint& s = *j.settings;
      btGeneric6DofSpring2Constraint& c = *j.c;
      btRigidBody& a = c.getRigidBodyA();
      btRigidBody& b = c.getRigidBodyB();
      if (!a.isActive()) continue;
      c.calculateTransforms();
      const btVector3 anchor = c.getCalculatedTransformA().getOrigin();
      const float lo[3] = {s.lowTwistLimit.limit * kRad, -s.swing1Limit.limit * kRad,
                           -s.swing2Limit.limit * kRad};
      const float hi[3] = {s.highTwistLimit.limit * kRad, s.swing1Limit.limit * kRad,
                           s.swing2Limit.limit * kRad};
      for (int i = 0; i < 3; ++i) {
        const auto& spring = i == 0 ? s.twistLimitSpring : s.swingLimitSpring;
        if (spring.spring <= 0) continue;
        const float angle = c.getAngle(i);
        const float excess = angle > hi[i] ? angle - hi[i] : (angle < lo[i] ? angle - lo[i] : 0.0f);
        if (excess == 0) continue;
        const btVector3 axis = c.getAxis(i).normalized();
        const float inverse = InverseInertia(a, axis, anchor) + InverseInertia(b, axis, anchor);
        if (inverse <= 0) continue;
        const float inertia = 1 / inverse;
        const float k = std::min(spring.spring, inertia / (kStep * kStep));
        const float d = std::min(spring.damper, inertia / kStep);
        const float rate = (a.getAngularVelocity() - b.getAngularVelocity()).dot(axis);
        const btVector3 torque = axis * -(k * excess + d * rate);
        a.applyTorque(torque);
        b.applyTorque(-torque);
      }
    }
  }

  // The joint holds its body to the anchor; the spin limit after the step.
  void AfterStep() {
    for (Joint& j : jointSettings) {
      if (!j.settings || !j.settings->enableProjection) continue;
      btRigidBody& a = j.c->getRigidBodyA();
      const btTransform anchorB = j.c->getRigidBodyB().getWorldTransform() * j.frameB;
      btTransform body = a.getWorldTransform();
      const btQuaternion qa = (body * j.frameA).getRotation(), qb = anchorB.getRotation();
      const float angle = 2 * std::acos(std::min(1.0f, std::abs(qa.dot(qb)))) * SIMD_DEGS_PER_RAD;
      bool moved = false;
      if (angle > j.settings->projectionAngle) {
        body = anchorB * j.frameA.inverse();
        moved = true;
      }
      const btVector3 gap = anchorB.getOrigin() - (body * j.frameA).getOrigin();
      if (gap.length() > j.settings->projectionDistance) {
        body.setOrigin(body.getOrigin() + gap);
        moved = true;
      }
      if (moved) {
        a.setWorldTransform(body);
        a.setInterpolationWorldTransform(body);
      }
    }
    for (const Spin& s : spins) {
      const btVector3 w = s.body->getAngularVelocity();
      if (w.length2() > s.limit * s.limit) s.body->setAngularVelocity(w * (s.limit / w.length()));
    }
  }

  void Step() {
    Drive();
    Springs();
    world.stepSimulation(kStep, 0, kStep);
    AfterStep();
  }
};

void EnginePhysicsFrame(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.Frame();
  state.counters["colliders"] = scene.world().bullet().getNumCollisionObjects();
}
BENCHMARK(EnginePhysicsFrame)->Unit(benchmark::kMicrosecond);

void BareBulletStep(benchmark::State& state) {
  EngineScene scene;
  BareWorld bare(scene);
  for (int i = 0; i < 150; ++i) bare.Step();  // its own three seconds of circling
  for (auto _ : state) bare.Step();
  state.counters["colliders"] = bare.world.getNumCollisionObjects();
  state.counters["joints"] = bare.world.getNumConstraints();
}
BENCHMARK(BareBulletStep)->Unit(benchmark::kMicrosecond);

// Both in turn, step for step, so the ratio holds when the machine's speed drifts.
void PhysicsRatio(benchmark::State& state) {
  EngineScene scene;
  BareWorld bare(scene);
  std::vector<double> engineUs, bareUs;
  for (auto _ : state) {
    auto start = Clock::now();
    scene.Frame();
    engineUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    start = Clock::now();
    bare.Step();
    bareUs.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  const double e = benchstats::Median(engineUs), b = benchstats::Median(bareUs);
  state.counters["engine_us_p50"] = e;
  state.counters["bare_us_p50"] = b;
  if (b > 0) state.counters["x_bare"] = e / b;
  state.counters["colliders"] = scene.world().bullet().getNumCollisionObjects();
}
BENCHMARK(PhysicsRatio)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The once-a-frame test of whether any static collider moved (none does here).
void EngineStaticFollowPerFrame(benchmark::State& state) {
  EngineScene scene;
  for (auto _ : state) scene.world().EndFrame();
}
BENCHMARK(EngineStaticFollowPerFrame)->Unit(benchmark::kMicrosecond);

// ---- Real levels, and the same levels with their content copied --------------------------------
//   LevelPhysics/mode:M/level:L/copies:N  a level played by its autopilot from the handover
//       on, with N - 1 copies of its obstacles and scenery laid out beside it, each copy on a
//       ground slab of its own (made here, not in the level files). Each frame the engine's
//       physics (its fixed steps: building, synchronisation, Bullet, write-back, events; and
//       the end-of-frame follow of static colliders) is timed against Bullet's own steps of
//       the same world in the same frames (stepSimulation, as the world times it): x_bare is
//       the one over the other (goal: at most 1.25 at every size); colliders counts the
//       world's objects, compared_per_frame the static colliders looked at a frame.
namespace levels {

using BenchClock = std::chrono::steady_clock;

// Two markers round the physics world in the engine's list of subsystems: one made before
// it, one after, so their turns bracket the world's PhysicsStep and EndFrame.
struct Marks {
  BenchClock::time_point stepStart, endStart;
  double engineSeconds = 0;
};
Marks marks;

struct BeforePhysics : engine::Subsystem {
  void PhysicsStep(float) override { marks.stepStart = BenchClock::now(); }
  void EndFrame() override { marks.endStart = BenchClock::now(); }
};
struct AfterPhysics : engine::Subsystem {
  void PhysicsStep(float) override {
    marks.engineSeconds +=
        std::chrono::duration<double>(BenchClock::now() - marks.stepStart).count();
  }
  void EndFrame() override {
    marks.engineSeconds +=
        std::chrono::duration<double>(BenchClock::now() - marks.endStart).count();
  }
};

// The level's obstacles and scenery again, `offset` away, on a slab of ground of their own.
void CopyContent(const game::LevelData& level, Vec3 offset, int index) {
  game::LevelData copy;
  copy.mode = level.mode;
  copy.level = level.level;
  copy.ground = level.ground;
  copy.ground.kind = game::GroundKind::RoadSet;  // no lot: the slab below is the ground
  copy.ground.centre += engine::Vec2(offset.x, offset.z);
  copy.bay = level.bay;
  copy.bay.position += offset;
  for (engine::Vec3& star : copy.stars) star = offset + Vec3(0, -50, 0);  // out of reach
  copy.start.position = level.start.position + offset;
  for (game::Obstacle o : level.obstacles) {
    o.position += offset;
    copy.obstacles.push_back(o);
  }
  const game::LevelLayout layout = game::BuildLevelLayout(copy, "Copy" + std::to_string(index));
  layout.root->SetActive(true);
  for (size_t i = 0; i < level.scenery.size(); ++i) {
    game::Scenery s = level.scenery[i];
    s.position += offset;
    game::props::SceneryProp(layout.root, s, static_cast<int>(i));
  }
  GameObject* ground = GameObject::Create("CopyGround", layout.root);
  ground->transform().SetPosition(offset + Vec3(0, -0.5f, 0));
  ground->AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
}

void LevelPhysics(benchmark::State& state) {
  const int mode = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
  const int copies = static_cast<int>(state.range(2));
  engine::Log::SetQuiet(true);
  game::RegisterScenes();
  auto data = game::LoadLevel(mode, level);
  if (!data) {
    state.SkipWithError("level not found");
    return;
  }
  engine::Host host(1.0f / 60.0f);
  if (host.engine().Find<engine::PhysicsWorld>()) {
    state.SkipWithError("the physics world came before the marker");
    return;
  }
  game::GameData::ResetRunValues();
  game::GameData::SetMode(mode);
  game::GameData::SetLevel(level);
  game::GameData::SetVehicleNo(1);
  game::LaunchOptions::autopilot = true;
  game::LaunchOptions::stopRequested = false;
  host.engine().Get<BeforePhysics>();
  host.LoadScene("InGame");
  engine::PhysicsWorld& world = host.engine().Get<engine::PhysicsWorld>();
  host.engine().Get<AfterPhysics>();
  host.Build([&] {
    for (int k = 1; k < copies; ++k)
      CopyContent(data.value(), Vec3(500.0f * static_cast<float>(k), 0, 0), k);
  });
  game::Sounds::Synthesise();  // as a windowed start does, before the level is played
  host.StepSeconds(6);         // the intro flight and the handover: the autopilot drives from here
  std::vector<double> ratios;
  const unsigned long comparedBefore = world.objectsCompared();
  int frames = 0;
  for (auto _ : state) {
    marks.engineSeconds = 0;
    const double bulletBefore = world.bulletSeconds();
    for (int f = 0; f < 30 && !game::LaunchOptions::stopRequested; ++f, ++frames) host.Step();
    const double bullet = world.bulletSeconds() - bulletBefore;
    if (bullet > 0) ratios.push_back(marks.engineSeconds / bullet);
  }
  game::LaunchOptions::autopilot = false;
  if (ratios.empty()) {
    state.SkipWithError("the level ended before anything was measured");
    return;
  }
  state.counters["x_bare"] = benchstats::Median(ratios);
  state.counters["colliders"] = world.bullet().getNumCollisionObjects();
  if (frames > 0)
    state.counters["compared_per_frame"] =
        static_cast<double>(world.objectsCompared() - comparedBefore) / frames;
}
BENCHMARK(LevelPhysics)
    ->ArgsProduct({{2}, {16}, {1, 5, 10}})
    ->Args({1, 8, 1})
    ->Args({1, 16, 1})
    ->ArgNames({"mode", "level", "copies"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace levels

}  // namespace
