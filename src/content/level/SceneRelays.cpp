/*
 * Passes physics events on to the level components that sit on the same object as the relay.
 * TriggerRelay hands over the other collider's name and ContactRelay the other object's tag, each
 * looking up its receivers at the moment of the event. InstallHitDetectors sets the hook that
 * gives a body both its detector and the relay feeding it.
 */
#include "content/level/SceneRelays.h"

#include "driving/LevelHooks.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "level/CoinHandler.h"
#include "level/DirectionHandler.h"
#include "level/DollarHandler.h"
#include "level/HitDetector.h"
#include "level/ParkingController.h"
#include "level/TriggerMoveAI.h"

namespace game {

namespace {

const std::string& NameOf(engine::Collider* other) {
  // Static, so the returned reference stays valid when there is no collider or no object.
  static const std::string none;
  return other && other->gameObject() ? other->gameObject()->name() : none;
}

}  // namespace

void TriggerRelay::OnTriggerEnter(engine::Collider* other) {
  const std::string& name = NameOf(other);
  // Each kind is looked up on its own, so one relay serves any of these triggers.
  if (auto* star = GetComponent<CoinHandler>()) star->EnteredBy(name);
  if (auto* coin = GetComponent<DollarHandler>()) coin->EnteredBy(name);
  if (auto* arrow = GetComponent<DirectionHandler>()) arrow->EnteredBy(name);
  if (auto* traffic = GetComponent<TriggerMoveAI>()) traffic->EnteredBy(name);
}

void TriggerRelay::OnTriggerStay(engine::Collider* other) {
  if (auto* bay = GetComponent<ParkingController>()) bay->StaysIn(NameOf(other));
}

void TriggerRelay::OnTriggerExit(engine::Collider* other) {
  if (auto* bay = GetComponent<ParkingController>()) bay->Left(NameOf(other));
}

void ContactRelay::OnCollisionEnter(const engine::Collision& contact) {
  if (!contact.gameObject) return;
  if (auto* detector = GetComponent<HitDetector>()) detector->TouchedTag(contact.gameObject->tag());
}

void InstallHitDetectors() {
  // Assigning replaces the previous hook, so repeated installs do not add up.
  LevelHooks::attachHitDetector = [](engine::GameObject* body) {
    body->AddComponent<HitDetector>();
    body->AddComponent<ContactRelay>();
  };
}

}  // namespace game
