/*
 * Works in two phases: Awake turns the children into dormant pieces, explode releases them, and a
 * delayed startCleanup then lets Update take them away. Released pieces have no parent, so
 * debrisList is what still ties them to this component, which has to outlive them to finish the
 * job. The flag hit guards the burst itself, while isExplode guards the sound and reward around
 * it.
 */
#include "props/exploder.h"

#include "engine/core/Engine.h"
#include "engine/core/ExpectedInstance.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "level/GameManager.h"
#include "props/OutOfView.h"

namespace game {

using engine::GameObject;
using engine::Vec3;

namespace {
Vec3 Midpoint(const GameObject* a, const GameObject* b) {
  return (a->transform().position() + b->transform().position()) * 0.5f;
}
}  // namespace

// ---- Set-up ------------------------------------------------------------------------------

void exploder::Awake() {
  engine::Collider* own = GetComponent<engine::Collider>();
  if (!own) own = gameObject()->AddComponent<engine::BoxCollider>();
  own->SetIsTrigger(true);
  for (engine::Transform* child : transform().children()) MakePiece(child->gameObject());
}

void exploder::MakePiece(GameObject* piece) {
  debrisList.push_back(piece);
  auto* body = piece->GetComponent<engine::Rigidbody>();
  if (!body) body = piece->AddComponent<engine::Rigidbody>();
  body->SetMass(0.00001f);
  // Kinematic here and with its collider off below, the piece stays in place until Burst undoes
  // both.
  body->SetIsKinematic(true);
  auto* shape = piece->GetComponent<engine::MeshCollider>();
  if (!shape) {
    shape = piece->AddComponent<engine::MeshCollider>();
    if (const auto* r = piece->GetComponentInChildren<engine::MeshRenderer>(true))
      shape->SetSharedMesh(r->mesh());
  }
  shape->convex = true;
  shape->SetMaterial(physicsMat);
  shape->SetEnabled(false);
}

// ---- Bursting ----------------------------------------------------------------------------

void exploder::explode(Vec3 burstPoint) {
  if (hit) return;
  // Set before any piece is released, so further contacts, even in the same step, return above.
  hit = true;
  for (GameObject* piece : debrisList) Burst(piece, burstPoint);
  if (!particlesEmitter.empty()) {
    GameObject* effect = engine::Resources::Instantiate(
        particlesEmitter, transform().position() + particleEmitterOffset, transform().rotation());
    particlesEmitterObj = effect;
    if (effect) particles = effect->GetComponentInChildren<engine::ParticleSystem>();
  }
  // Called by name, so the text must match the entry in ENGINE_NAMED_METHODS.
  Invoke("startCleanup", waitBeforeCleanup);
}

void exploder::Burst(GameObject* piece, Vec3 burstPoint) {
  if (auto* body = piece->GetComponent<engine::Rigidbody>()) {
    // Must come before the force, since a kinematic body does not respond to forces.
    body->SetIsKinematic(false);
    body->AddExplosionForce(debrisForce / 50, burstPoint, debrisForceRadius, 0);
  }
  if (auto* shape = piece->GetComponent<engine::MeshCollider>()) shape->SetEnabled(true);
  // Detached with its world pose kept, so the piece flies on its own and no longer shrinks, moves
  // or goes away with this object. Burst loops over debrisList rather than the children, so
  // detaching does not disturb the loop.
  piece->SetParent(nullptr, true);
}

void exploder::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject) explode(Midpoint(collision.gameObject, gameObject()));
}

void exploder::OnTriggerEnter(engine::Collider* other) {
  if (other) explode(Midpoint(other->gameObject(), gameObject()));
}

// ---- Lucky boxes -------------------------------------------------------------------------

void exploder::PlayBreakSound() {
  if (engine::Prefs::GetString("Sound", "") == "On") engine::Resources::Instantiate("ExplodeSound");
}

void exploder::OnMouseDown() {
  // ExplodeNow sets the same flag, so a tap after it gives neither a second sound nor a reward.
  if (isExplode) return;
  PlayBreakSound();
  // Only the three lucky boxes reward; a tapped crate or barrel just breaks.
  if (IsLuckyBox())
    if (GameManager* level = engine::Expected(GameManager::instance, "GameManager"))
      level->ShowRewards(rewardNo);
  isExplode = true;
  explode(transform().position());
}

void exploder::ExplodeNow() {
  if (isExplode) return;
  PlayBreakSound();
  isExplode = true;
  explode(transform().position());
}

// ---- Cleanup -----------------------------------------------------------------------------

void exploder::Update() {
  if (!cleanup) return;
  const float dt = engine::Time::deltaTime;
  // Runs backwards because erasing shifts the later elements, which have been visited already.
  for (size_t i = debrisList.size(); i-- > 0;)
    if (Clean(debrisList[i], dt))
      debrisList.erase(debrisList.begin() + static_cast<std::ptrdiff_t>(i));
  if (debrisList.empty()) RemoveSelf();
}

bool exploder::Clean(GameObject* piece, float dt) {
  auto* body = piece->GetComponent<engine::Rigidbody>();
  // A loose piece slower than 0.01 units a second counts as settled and is frozen, which also
  // marks it as at rest for the shrinking below.
  if (body && !body->isKinematic() && glm::length(body->velocity()) < 0.01f) {
    body->SetIsKinematic(true);
    if (auto* shape = piece->GetComponent<engine::MeshCollider>()) shape->SetEnabled(false);
  }
  if (deleteOutOfViewDebris && OutOfView(piece->transform().position())) {
    engine::Destroy(piece);
    return true;
  }
  // Read after the freeze above, so a piece that has just settled starts shrinking in this same
  // step.
  const bool atRest = !body || body->isKinematic();
  if ((shrinkDebris && atRest) || shrinkWhileMoving) {
    // Takes off a share of the current size, so shrinking slows down as it goes. With dt 0.02 the
    // factor is 0.984 a step, and a piece of scale 1 reaches the 0.01 limit after nearly six
    // seconds.
    const float x = engine::Lerp(piece->transform().localScale().x, 0, dt * 0.8f);
    piece->transform().SetLocalScale(Vec3(x));
    if (x <= 0.01f) {
      engine::Destroy(piece);
      return true;
    }
  }
  return false;
}

void exploder::RemoveSelf() {
  // The effect may have removed itself already (effect templates usually do).
  GameObject* effect = particlesEmitterObj.get();
  // The handle is tested first because particles is a plain pointer into the effect and must not
  // be read once the effect is gone. An effect still playing is left in the scene.
  if (effect && particles && !particles->IsAlive()) engine::Destroy(effect);
  engine::Destroy(gameObject());
}

}  // namespace game
