#pragma once
// A pickup of the level: the car's body ("colBody", exactly) driving into it takes it once.
// The pickup goes, its sound plays where the player hears it (at the main camera, or at the
// sound template's own place when there is no camera), and the kind of pickup pays out.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class Pickup : public engine::Component {
 public:
  bool isCollected = false;

  void OnTriggerEnter(engine::Collider* other) override;
  // The pickup's reaction to a collider of this name entering it.
  void EnteredBy(std::string_view colliderName);

 protected:
  explicit Pickup(const char* soundTemplate) : soundTemplate_(soundTemplate) {}
  // What taking it gives the player.
  virtual void PayOut() = 0;

 private:
  const char* soundTemplate_;
};

}  // namespace game
