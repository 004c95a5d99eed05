/*
 * Runs a small state machine on the name in behaviour: Update measures the distance to the target,
 * Think acts on it and may change the state, and the new state takes effect the next frame. Being
 * burst is not one of those states; it is the object being inactive, from explode until reset
 * finds ground and puts the zombie back to hidden. While hidden, the body is kinematic, the sphere
 * is off and the model is inactive, and Start and reset both establish this.
 */
#include "props/zombie.h"

#include <array>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/ExpectedInstance.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Resources.h"
#include "level/SpawnerManager.h"
#include "props/baddieSpawner.h"
#include "props/exploder.h"

namespace game {

using engine::Vec3;

bool IsCarCollider(const std::string& name) {
  static const std::array<const char*, 8> names = {"colSuspension", "colBody", "Cart1", "DummyCol",
                                                   "colLB",         "colLF",   "colRB", "colRF"};
  // The whole name must match, including case; a collider with any other name does not burst the
  // zombie.
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

void zombie::Start() {
  rbody = GetComponent<engine::Rigidbody>();
  sphere_ = GetComponent<engine::SphereCollider>();
  if (rbody) rbody->SetIsKinematic(true);
  if (sphere_) sphere_->SetEnabled(false);
  anim = GetComponentInChildren<engine::Animator>(true);
  if (anim) animObj = anim->gameObject();
  // Kept for reset, which brings the zombie back with this rotation instead of the one it had when
  // it burst.
  startRot = transform().rotation();
  if (animObj) animObj->SetActive(false);
}

void zombie::SetBodyAwake(bool awake) {
  if (rbody) rbody->SetIsKinematic(!awake);
  if (sphere_) sphere_->SetEnabled(awake);
}

// ---- Behaviour ---------------------------------------------------------------------------

void zombie::Update() {
  if (!targetBrains) return;
  const float dt = engine::Time::deltaTime;
  n = glm::distance(transform().position(), targetBrains->transform().position());
  Think(dt);
  // Eases towards the goal: with dt 0.02, one hundredth of the gap closes per frame.
  // WalkTowardsTarget reads this speed, so the pace over the ground changes as gradually as the
  // animation.
  if (anim) anim->speed = engine::Lerp(anim->speed, animSpeedGoal, dt * 0.5f);
}

void zombie::Think(float dt) {
  using engine::Random;
  if (behaviour == "hidden") {
    if (n > smellDistance) return;
    if (animObj) animObj->SetActive(true);
    if (anim) anim->SetBool("alive", true);
    waitF = 1.5f;
    behaviour = "climbOut";
    // Lets the body move and turns the trigger sphere on, so from here the car can burst the
    // zombie.
    SetBodyAwake(true);
  } else if (behaviour == "climbOut") {
    Stand();
    waitF -= dt;
    if (waitF <= 0) behaviour = "idle";
  } else if (behaviour == "idle") {
    Stand();
    if (n > smellDistance) return;
    behaviour = "stalking";
    if (anim) anim->SetBool("walk", true);
    animSpeedGoal = Random::Range(1.0f, 1.5f);
  } else if (behaviour == "stalking") {
    if (n > smellDistance) {
      behaviour = "idle";
      if (anim) anim->SetBool("walk", false);
      animSpeedGoal = Random::Range(0.1f, 1.0f);
    } else if (n <= exciteDistance) {
      // Rest is paid off only here, standing within exciteDistance: an energy of -3 takes three
      // seconds to reach zero. The charge then draws a fresh 1 to 5 seconds, whatever was left
      // before.
      if (energy < 0) {
        Stand();
        energy += dt;  // resting
      } else {
        behaviour = "charge";
        animSpeedGoal = Random::Range(2.0f, 5.0f);
        energy = Random::Range(1.0f, 5.0f);
      }
    } else {
      WalkTowardsTarget(dt);
    }
  } else if (behaviour == "charge") {
    // Tested before energy, so a target that gets away ends the charge without a rest being owed.
    if (n > exciteDistance) {
      animSpeedGoal = 1;
      behaviour = "stalking";
    } else if (energy <= 0) {
      animSpeedGoal = 1;
      behaviour = "stalking";
      energy = Random::Range(-5.0f, 0.0f);
      Stand();  // out of breath
    } else {
      WalkTowardsTarget(dt);
      energy -= dt;
    }
  }
}

// Nothing rubs a zombie to a halt (it glides on its trigger sphere): it stops by itself.
void zombie::Stand() {
  if (!rbody || rbody->isKinematic()) return;
  // The vertical part is kept so that falling goes on while the zombie stands.
  rbody->SetVelocity({0, rbody->velocity().y, 0});
}

void zombie::WalkTowardsTarget(float dt) {
  const Vec3 here = transform().position();
  Vec3 to = targetBrains->transform().position() - here;
  // Too short a vector gives no direction to look in.
  if (glm::length(to) < 1e-4f) return;
  const engine::Quat turned =
      engine::Slerp(transform().rotation(), engine::LookRotation(to), dt * 5);
  // Only the turn about the vertical axis is kept, so a target higher or lower does not tip the
  // zombie over.
  transform().SetRotation(engine::Euler(0, engine::EulerAngles(turned).y, 0));
  if (!rbody || rbody->isKinematic()) return;
  const float speed = (anim ? anim->speed : 1) * 60 * dt;
  const Vec3 ahead = transform().forward() * speed;
  rbody->SetVelocity({ahead.x, rbody->velocity().y, ahead.z});
}

// ---- Hits --------------------------------------------------------------------------------

void zombie::OnTriggerEnter(engine::Collider* other) {
  if (!other || behaviour == "hidden") return;
  if (!IsCarCollider(other->gameObject()->name())) return;
  explode((other->transform().position() + transform().position()) * 0.5f);
}

void zombie::OnMouseDown() {
  if (behaviour == "hidden") return;
  explode(transform().position());
  if (SpawnerManager* coins = engine::Expected(SpawnerManager::instance, "SpawnerManager"))
    coins->SpawnCoinsAnimation();
}

void zombie::explode(Vec3 burstPoint) {
  // Also makes several car colliders entering together leave one puddle and one set of pieces.
  if (!gameObject()->activeSelf()) return;  // already burst, waiting to come back
  gameObject()->SetActive(false);
  LeavePuddle();
  LeavePieces(burstPoint);
  // The object is inactive when this falls due, so coming back relies on delayed calls running for
  // inactive objects.
  Invoke("reset", 5);
}

void zombie::LeavePuddle() {
  if (puddleObj.empty()) return;
  // Raised by 0.1 so that the downward ray starts above the ground rather than on it.
  const Vec3 at = transform().position() + Vec3{0, 0.1f, 0};
  engine::GameObject* puddle =
      engine::Resources::Instantiate(puddleObj, at, transform().rotation());
  engine::RaycastHit ground;
  if (!puddle || !engine::Physics::Raycast(at, {0, -1, 0}, &ground)) return;
  // The shortest turn that takes the puddle's up axis onto the surface normal.
  const Vec3 up = puddle->transform().up(), normal = glm::normalize(ground.normal);
  const Vec3 axis = glm::cross(up, normal);
  if (glm::length(axis) < 1e-5f) return;  // already level with the surface
  const engine::Quat tilt = engine::AngleAxis(engine::Angle(up, normal), glm::normalize(axis));
  // Multiplied from the left, the tilt acts in world space on top of the present rotation. On a 30
  // degree slope a level puddle is turned by 30 degrees.
  puddle->transform().SetRotation(tilt * puddle->transform().rotation());
}

void zombie::LeavePieces(Vec3 burstPoint) {
  if (exploderObj.empty()) return;
  engine::GameObject* copy =
      engine::Resources::Instantiate(exploderObj, transform().position(), transform().rotation());
  if (!copy) return;
  if (auto* breakable = copy->GetComponent<exploder>()) {
    // Must be set before explode, which reads it to create the effect.
    breakable->particlesEmitter = particlesEmitter;
    breakable->explode(burstPoint);
  }
}

// ---- Coming back -------------------------------------------------------------------------

void zombie::reset() {
  engine::RaycastHit ground;
  // The search comes before anything is switched on, so a failed try leaves the zombie out of
  // sight.
  if (!engine::Physics::Raycast(RandomDropPoint(spawnerPos, spawnAreaSize), {0, -1, 0}, &ground)) {
    Invoke("reset", 5);  // no ground there: try another point later
    return;
  }
  gameObject()->SetActive(true);
  // The model is active just for the animator calls below and is switched off again at the end.
  if (animObj) animObj->SetActive(true);
  if (rbody) {
    // Clears the motion left from before the burst while the body is not yet kinematic;
    // SetBodyAwake(false) freezes it further down.
    rbody->SetVelocity({0, 0, 0});
    rbody->SetAngularVelocity({0, 0, 0});
  }
  transform().SetPositionAndRotation(ground.point, startRot);
  behaviour = "hidden";
  if (anim) {
    anim->Play("hidden");
    anim->SetBool("alive", false);
    anim->SetBool("walk", false);
  }
  animSpeedGoal = 1;
  SetBodyAwake(false);
  if (animObj) animObj->SetActive(false);
}

}  // namespace game
