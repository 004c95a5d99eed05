#pragma once
// One of the three triggers of a parking bay ("Front", "Back" or "Middle" in `message`): while
// the car collider named `colliderName` stays in it, it tells the level controller that
// this part of the car is in the bay; when it leaves, that it is out.
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class GameManager;

class ParkingController : public engine::Component {
 public:
  std::string message;
  std::string colliderName;
  GameManager* GameM = nullptr;

  void Start() override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
  void StaysIn(std::string_view name);
  void Left(std::string_view name);
};

}  // namespace game
