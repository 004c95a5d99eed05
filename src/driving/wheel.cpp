/*
 * One downward ray per frame gives the gap under the tyre, which sets both the contact state and
 * how far the visible wheel hangs. Changes of contact pass through setTouchGround, which writes
 * the car's flag for this corner and drops the tyre trail on lift-off. In return the wheel reads
 * the car's inputX and zVel to steer and spin. Start has to run first, since it records the rest
 * position and the suspension range that everything else measures against.
 */
#include "driving/wheel.h"

#include "driving/TrailFade.h"
#include "driving/vehicleController.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/TrailRenderer.h"

namespace game {

using engine::Vec3;

void wheel::Start() {
  car_ = vehicleObj ? vehicleObj->GetComponent<vehicleController>() : nullptr;
  if (wheelObj) WheelstartPos = wheelObj->transform().localPosition();
  if (auto* sphere = GetComponent<engine::SphereCollider>()) radius = sphere->radius();
  // A radius of 0.4 with a hang distance of 1 gives a range of 0.2.
  suspensionRange = radius * 0.5f * wheelHangDistance;
  touchGround = false;
}

void wheel::Update() {
  if (!wheelObj) return;
  const float dt = engine::Time::deltaTime;
  MoveVisibleWheel(FeelGround(), dt);
  engine::Transform& visible = wheelObj->transform();
  if (frontTire && turnObj && car_) {
    // The quaternion's components stand in for angles here, as the car's tuning expects.
    const engine::Quat q = visible.localRotation();
    turnObj->transform().SetLocalRotation(engine::Euler(q.x, car_->inputX * 33, q.z));
  }
  // The spin is 100 times the distance travelled, whatever the radius: 10 m/s over 0.02 s turns it
  // by 20.
  if (car_) visible.Rotate({car_->zVel * dt * 100, 0, 0}, engine::Space::Self);
  if (hasTrail) {
    if (trailLife > 0)
      trailLife -= dt;
    else
      abandonCurrentTrail();
  }
  if (hasFireTrail && shrinkFireTrail) ShrinkFireTrail(dt);
}

// Distance from the tyre's bottom to the ground (10 when there is none), updating contact.
float wheel::FeelGround() {
  const Vec3 origin = transform().position();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(origin, -transform().up(), &hit)) {
    if (touchGround) setTouchGround(false);
    return 10;
  }
  // With radius 0.4 and range 0.2, a hit 0.55 away leaves 0.15 and counts as contact; one 0.65
  // away leaves 0.25 and does not.
  const float d = glm::distance(origin, hit.point) - radius;
  if (d > suspensionRange && touchGround) setTouchGround(false);
  if (d <= suspensionRange && !touchGround) setTouchGround(true);
  return d;
}

void wheel::MoveVisibleWheel(float hang, float dt) {
  // A tyre pressed into the ground gives a negative gap; the clamp keeps the goal from rising
  // above the rest position.
  const float c = engine::Clamp(hang, 0, suspensionRange);
  goalPos = {WheelstartPos.x, WheelstartPos.y - c, WheelstartPos.z};
  engine::Transform& visible = wheelObj->transform();
  const Vec3 now = visible.localPosition();
  const float rate = goalPos.y <= now.y ? dt * 10 : dt * 14;  // drops slower than it rises
  visible.SetLocalPosition(engine::Lerp(now, goalPos, rate));
}

void wheel::ShrinkFireTrail(float dt) {
  // The trail object can vanish by itself; clearing the flags lets the wheel take a new one.
  if (!fireTrailObj) {
    fireTrailObj.Reset();
    hasFireTrail = shrinkFireTrail = false;
    return;
  }
  auto* fire = fireTrailObj->GetComponent<engine::TrailRenderer>();
  // The shrinking below only approaches zero, so 0.1 counts as done and the trail is let go.
  if (!fire || fire->startWidth <= 0.1f) {
    shrinkFireTrail = false;
    fireTrailObj->SetParent(nullptr);
    hasFireTrail = false;
  } else {
    fire->startWidth = engine::Lerp(fire->startWidth, 0, dt);
  }
}

void wheel::setTouchGround(bool b) {
  touchGround = b;
  if (car_) {
    // Only the first corner flag that is set counts.
    if (wheelLB)
      car_->touchLB = b;
    else if (wheelLF)
      car_->touchLF = b;
    else if (wheelRB)
      car_->touchRB = b;
    else if (wheelRF)
      car_->touchRF = b;
  }
  if (!b) abandonCurrentTrail();
}

void wheel::createTrailRenderer(std::shared_ptr<engine::Material> material) {
  // A trail already being drawn is kept, with its colour, and just lives longer.
  if (hasTrail) {
    trailLife = 2;
    return;
  }
  if (!wheelObj) return;
  engine::GameObject* made = engine::GameObject::Create(name() + " trail");
  trailObj = made;
  made->transform().SetPosition(wheelObj->transform().position() + Vec3{0, -suspensionRange, 0});
  // The trail hangs beside the visible wheel, not under it, so it does not spin with it.
  made->SetParent(wheelObj->parent());
  trail = made->AddComponent<engine::TrailRenderer>();
  if (material) trail->color = material->color();
  trail->time = 5;
  trail->startWidth = tireTrailWidth;
  trail->endWidth = 0;
  hasTrail = true;
  trailLife = 1;
}

void wheel::abandonCurrentTrail() {
  if (!hasTrail) return;
  // The renderer is touched only while its object still exists. Detaching leaves the marks behind
  // instead of dragging them along with the car.
  if (engine::GameObject* kept = trailObj.get()) {
    if (trail) trail->emitting = false;
    kept->AddComponent<TrailFade>();
    kept->SetParent(nullptr);
  }
  trailObj.Reset();
  trail = nullptr;
  hasTrail = false;
}

void wheel::attachFireTrail(engine::GameObject* fireTrail) {
  if (hasFireTrail || !fireTrail || !wheelObj) return;
  fireTrailObj = fireTrail;
  // Moved and reparented while inactive, so it wakes already in place.
  fireTrail->SetActive(false);
  fireTrail->transform().SetPosition(wheelObj->transform().position() +
                                     Vec3{0, -suspensionRange, 0});
  fireTrail->SetParent(wheelObj->parent());
  fireTrail->SetActive(true);
  if (auto* fire = fireTrail->GetComponent<engine::TrailRenderer>())
    fire->startWidth = tireTrailWidth;
  hasFireTrail = true;
}

void wheel::abandonFireTrail() {
  // Only marks the trail; Update then narrows it frame by frame.
  if (hasFireTrail) shrinkFireTrail = true;
}

void wheel::enterSpeedBoost(engine::GameObject* leftTrail, engine::GameObject* rightTrail) {
  if (car_) car_->hitSpeedBoost(leftTrail, rightTrail);
}

}  // namespace game
