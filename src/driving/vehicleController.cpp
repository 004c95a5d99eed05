/*
 * Each physics step runs input, smoothed steering, forces on rbody, hand-made yaw and then the
 * visible car's catch-up, in that order, because each stage reads what the one before it stored.
 * Update works from the touch flags that the wheel components write: it turns them into tyre
 * counts and air time, which the next physics steps use to decide on drive, grip and extra fall.
 * The velocities xVel and zVel go the other way, measured in the physics step and read by the
 * brake lights and the wheels. A speed boost takes the place of the pedal until its strength has
 * run out.
 */
#include "driving/vehicleController.h"

#include <algorithm>
#include <cmath>

#include "driving/VehicleRig.h"
#include "driving/wheel.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace game {

using engine::Vec3;

namespace {

constexpr float kRolling = 0.02f;    // m/s along the nose below which the car stands
constexpr float kBrakeShare = 0.5f;  // of the force that would stop the car in one step

// Spherical interpolation of two vectors as directions from the origin, their lengths
// interpolated linearly.
Vec3 SlerpVector(Vec3 a, Vec3 b, float t) {
  t = engine::Clamp01(t);
  const float la = glm::length(a), lb = glm::length(b);
  // A vector of almost no length has no direction, and dividing by its length would spoil the
  // result, so this case is blended in a straight line.
  if (la < 1e-6f || lb < 1e-6f) return engine::Lerp(a, b, t);
  const Vec3 da = a / la, db = b / lb;
  // Rounding can carry the dot product just past 1, where acos gives NaN.
  const float cosine = engine::Clamp(glm::dot(da, db), -1, 1);
  const float angle = std::acos(cosine);
  Vec3 dir = db;
  if (angle > 1e-5f) {
    Vec3 axis = glm::cross(da, db);
    // Opposite directions have a zero cross product, yet any perpendicular axis will do. World up
    // serves unless da is itself nearly vertical; then right is used.
    if (glm::length(axis) < 1e-6f)
      axis = std::abs(da.y) < 0.9f ? glm::cross(da, engine::kUp) : glm::cross(da, engine::kRight);
    dir = glm::angleAxis(angle * t, glm::normalize(axis)) * da;
  }
  return dir * (la + (lb - la) * t);
}

}  // namespace

void vehicleController::getDiameter(const engine::Mesh& mesh) {
  const Vec3 s = mesh.bounds.size();
  // Two equal extents are taken as the round face, even if the third is larger: a size of (1.0,
  // 0.8, 0.8) gives 0.8. The comparison is exact, so (0.3, 0.8, 0.79) falls through to the largest
  // extent, also 0.8.
  if (s.z == s.x)
    boundSize = s.z;
  else if (s.z == s.y)
    boundSize = s.z;
  else if (s.x == s.y)
    boundSize = s.x;
  else {
    float d = s.z;
    if (s.x > d) d = s.x;
    if (s.y > d) d = s.y;
    boundSize = d;
  }
}

void vehicleController::Awake() { VehicleRig::Build(*this); }

void vehicleController::Start() {
  inputX = inputY = xVel = zVel = 0;
  engine::Physics::SetDefaultContactOffset(0.001f);
}

// ---- Physics step ------------------------------------------------------------------------

void vehicleController::FixedUpdate() {
  // The steps below use rbody and physicsBody without checking them again.
  if (!rbody) return;
  const float dt = engine::Time::deltaTime;
  ReadInput();
  Steer(dt);
  // During a boost the pedal is ignored, brake included. The added 1 lets the value sink towards
  // 1, not 0, as the strength runs out.
  inputY = speedboostON ? speedboostStrength + 1 : input.Pedal();
  // In the body's own axes x is sideways slip and z is travel along the nose. Push and Turn need
  // both, so they are measured first.
  const Vec3 local = physicsBody->transform().InverseTransformDirection(rbody->velocity());
  xVel = local.x;
  zVel = local.z;
  Push(dt);
  Turn(dt);
  FollowBody();
}

void vehicleController::ReadInput() {
  CarInput filled;
  // A source that returns false hands this step back to the player. The listener below gets the
  // gridded record, the same one the car drives with.
  input = OnInputGrid(inputSource && inputSource->FillCarInput(filled) ? filled : PlayerCarInput());
  if (inputListener) inputListener->OnCarInput(input);
}

void vehicleController::Steer(float dt) {
  const float rate = steering * 0.2f * dt;
  inputX = engine::SmoothStep(inputX, input.steer, rate);
  // This second step starts from the value just moved, so with hasWheel set both steer and wheel
  // pull on inputX.
  if (input.hasWheel) inputX = engine::SmoothStep(inputX, input.wheel, rate);
}

// Drive and brake along the nose, grip sideways, press down, or fall harder in the air.
void vehicleController::Push(float dt) {
  const engine::Transform& body = physicsBody->transform();
  const Vec3 forward = body.forward();
  const Vec3 velocity = rbody->velocity();
  // With a step of 0.02 s this is 8 per unit of horsepower.
  const float power = horsepower * 400 * dt;
  // airTime is 0 while any tyre touches, so drive ends only once the whole car has been off the
  // ground for 0.6 s. The gear is a factor: 0 gives no push and a negative one pushes backward.
  if (inputY > 0 && (FtiresOnGround > 0 || airTime < 0.6f)) {
    rbody->AddForce(forward * (inputY * static_cast<float>(input.gear)) * power);
  } else if (BtiresOnGround > 0 && inputY < 0) {
    // The brake works against the travel along the nose, forward or backward, and never
    // drives the car: at a crawl it pushes at most half as hard as stopping in one step takes
    // (the tyres do the rest), so it cannot overshoot and rock a standing car to and fro.
    const float along = glm::dot(velocity, forward);
    // For a mass of 1000 at 1 m/s and a step of 0.02 s the cap is 0.5 * 1000 * 1 / 0.02 = 25000,
    // which takes off 0.5 m/s.
    const float stopping = kBrakeShare * rbody->mass() * std::abs(along) / dt;
    const float push = std::min(-inputY * power, stopping);
    if (std::abs(along) > kRolling) rbody->AddForce(forward * (along > 0 ? -push : push));
  }
  // Grip opposes the sideways slip and the downward press grows with speed; both last for 0.3 s
  // after the last tyre lifts.
  if (tiresOnGround > 0 || airTime < 0.3f) {
    rbody->AddForce(body.right() * xVel * (tireGrip * -140) * dt);
    rbody->AddForce(body.up() * std::abs(zVel) * -5000.0f * dt);
  } else if (airTime > 0.3f) {
    rbody->AddForce(engine::Physics::gravity() * rbody->mass() * 2.0f);
  }
}

// Yaw by hand: a standing car cannot turn, and steering reverses when rolling backwards.
void vehicleController::Turn(float dt) {
  // At zVel 5 the limit is 1, so the yaw in one step is at most 2 on the ground and 1.5 in the
  // air.
  const float limit = std::abs(zVel * 0.2f);
  float s = engine::Clamp(inputX * dt * steering, -limit, limit);
  if (zVel < 0) s = -s;
  const Vec3 w = rbody->angularVelocity();
  // Dropping the y spin leaves the Rotate below as the only source of yaw, while pitch and roll go
  // on.
  rbody->SetAngularVelocity({w.x, 0, w.z});
  physicsBody->transform().Rotate({0, s * (airTime > 0 ? 1.5f : 2.0f), 0}, engine::Space::Self);
}

void vehicleController::FollowBody() {
  engine::Transform& me = transform();
  const engine::Transform& body = physicsBody->transform();
  // The share of the gap closed per step grows from 0.1 at rest to 0.5 at 20 m/s, and from 45 m/s
  // the car sits right on its body.
  const float follow = engine::Clamp01(glm::length(rbody->velocity()) * 0.02f + 0.1f);
  me.SetPosition(SlerpVector(me.position(), body.position(), follow));
  me.SetRotation(engine::Slerp(me.rotation(), body.rotation(), 0.2f));
  if (vehicleBody && suspensionBody) {
    engine::Transform& shell = vehicleBody->transform();
    shell.SetRotation(
        engine::Slerp(shell.rotation(), suspensionBody->transform().rotation(), 0.2f));
  }
}

// ---- Frame -------------------------------------------------------------------------------

void vehicleController::Update() {
  const float dt = engine::Time::deltaTime;
  // Counting comes first because SelfRight reads the tyre counts and unstableTime.
  CountWheels(dt);
  if (autoCorrectRot && rbody) SelfRight();
  Headlights();
  Indicator(indicatorLEFT, indLeftON, indLtime, indRightON, inputX < -0.3f, dt);
  Indicator(indicatorRIGHT, indRightON, indRtime, indLeftON, inputX > 0.3f, dt);
  BrakeLights();
  SpeedBoost(dt);
}

void vehicleController::CountWheels(float dt) {
  FtiresOnGround = static_cast<int>(touchLF) + static_cast<int>(touchRF);
  BtiresOnGround = static_cast<int>(touchLB) + static_cast<int>(touchRB);
  tiresOnGround = FtiresOnGround + BtiresOnGround;
  airTime = tiresOnGround > 0 ? 0 : airTime + dt;
  // One lifted tyre is enough to keep this running.
  unstableTime = tiresOnGround < 4 ? unstableTime + dt : 0;
}

// A car on its roof, or stuck for long, gets a low centre of mass that rolls it back over;
// one stuck for ten seconds is set upright facing world forward.
void vehicleController::SelfRight() {
  const engine::Transform& body = physicsBody->transform();
  roofOnGround = engine::Physics::RaycastAll(body.position(), body.up(), 5).size() >= 3;
  const Vec3 low{0, -5 * transform().localScale().y, 0};
  if (tiresOnGround == 0 && roofOnGround) rbody->SetCenterOfMass(low);
  // With one or two tyres down the centre of mass stays as it was, so a lowered one lasts until
  // the car is nearly upright.
  if (tiresOnGround >= 3) rbody->SetCenterOfMass(defaultCOG);
  if (unstableTime > 5 && glm::length(rbody->velocity()) < 2) {
    rbody->SetCenterOfMass(low);
    if (unstableTime > 10) {
      physicsBody->transform().SetRotation(engine::Quat{1, 0, 0, 0});
      // Going back to 6 rather than 0 keeps the low centre and allows the next reset after four
      // more seconds.
      unstableTime = 6;
    }
  }
}

void vehicleController::Headlights() {
  if (engine::Input::GetKeyDown(engine::Key::L)) ToggleHeadlights();
}

void vehicleController::ToggleHeadlights() {
  if (!headlights) return;
  headlights->SetMaterial(headsON ? headlightsOFF : headlightsON);
  headsON = !headsON;
}

// Blinks once a second while on; goes off at a dark moment once the steering is back.
void vehicleController::Indicator(engine::MeshRenderer* light, bool& on, float& time, bool otherOn,
                                  bool wanted, float dt) {
  if (!light) return;
  if (on) {
    time += dt;
    // The brightness climbs to 1 at half a second and is back at 0 after a full one; at 0.25 s it
    // is 0.5.
    const float p = engine::PingPong(time * 2, 1);
    if (auto m = light->material()) m->SetEmissionColor(engine::Color(p, p, p, p));
    if (p <= 0.1f && !wanted) {
      light->SetMaterial(indicatorOFF);
      on = false;
    }
  } else if (!otherOn && wanted) {
    light->SetMaterial(indicatorON);
    time = 0;
    on = true;
  }
}

void vehicleController::BrakeLights() {
  if (!brakelights) return;
  if (input.Braking()) {
    // Between 0 and 0.01 neither case applies, so the lights keep their state and do not flicker
    // as the car comes to rest.
    if (brakesON && zVel < 0) {
      brakelights->SetMaterial(brakelightOFF);
      brakesON = false;
    } else if (!brakesON && zVel > 0.01f) {
      brakelights->SetMaterial(brakelightON);
      brakesON = true;
    }
  } else if (brakesON) {
    brakelights->SetMaterial(brakelightOFF);
    brakesON = false;
  }
}

void vehicleController::SpeedBoost(float dt) {
  if (!speedboostON) return;
  if (speedboostLife > 0) {
    speedboostLife -= dt;
  } else if (speedboostStrength > 0) {
    // The strength holds for speedboostLife, then falls by 10 a second: from 10 it takes one
    // second.
    speedboostStrength -= 10 * dt;
  } else {
    speedboostON = false;
    if (wheel* w = WheelOn(colLB)) w->abandonFireTrail();
    if (wheel* w = WheelOn(colRB)) w->abandonFireTrail();
  }
}

void vehicleController::LateUpdate() {
  if (!wheels) return;
  engine::Transform& w = wheels->transform();
  w.SetPosition(transform().position());
  w.SetRotation(wheelTiltWithBody && vehicleBody ? vehicleBody->transform().rotation()
                                                 : transform().rotation());
}

// ---- Called by others ----------------------------------------------------------------------

void vehicleController::hitSpeedBoost(engine::GameObject* leftTrail,
                                      engine::GameObject* rightTrail) {
  speedboostLife = 0.5f;
  speedboostON = true;
  // Push multiplies by horsepower again, so the boost adds the same force to a weak car as to a
  // strong one. A hit during a boost starts it afresh.
  speedboostStrength = 1000 / horsepower;
  if (wheel* w = WheelOn(colLB)) w->attachFireTrail(leftTrail);
  if (wheel* w = WheelOn(colRB)) w->attachFireTrail(rightTrail);
}

void vehicleController::EnableReverseSound() {
  if (reverselights) reverselights->SetMaterial(reverselightON);
  if (!reverseSound) return;
  // A disabled source does not play, so enabling has to come before Play.
  reverseSound->SetEnabled(true);
  reverseSound->Play();
}

// Starts no sound of its own: it ends the reversing sound and light.
void vehicleController::EnableAccelerationSound() {
  if (reverselights) reverselights->SetMaterial(reverselightOFF);
  if (!reverseSound) return;
  reverseSound->Stop();
  reverseSound->SetEnabled(false);
}

void vehicleController::EnableIdleSound() {
  if (!idleSound) return;
  idleSound->SetEnabled(true);
  idleSound->Play();
}

wheel* vehicleController::WheelOn(engine::GameObject* collider) const {
  return collider ? collider->GetComponent<wheel>() : nullptr;
}

}  // namespace game
