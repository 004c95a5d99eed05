#pragma once
// The links between the physics events and the level's components, added by the scene:
// the level's trigger components (bay, pickups, direction and traffic triggers) react to a
// collider's name, the crash detector to an object's tag; these relays hear the physics
// layer's Enter / Stay / Exit and contact events and pass the name or tag on.
#include "engine/core/Component.h"

namespace game {

// On a trigger object: passes the colliders entering, staying in and leaving it to the
// level's trigger components on the same object.
class TriggerRelay : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

// On a car body: passes the tag of everything it touches to its crash detector.
class ContactRelay : public engine::Component {
 public:
  void OnCollisionEnter(const engine::Collision& contact) override;
};

// Makes every car body built from now on carry a crash detector and its relay.
void InstallHitDetectors();

}  // namespace game
