#pragma once
// On the car's bodies: any contact with an object tagged "Obstacle" fails the level.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class GameManager;

class HitDetector : public engine::Component {
 public:
  GameManager* GameM = nullptr;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void TouchedTag(std::string_view tag, engine::GameObject* hit = nullptr);
};

}  // namespace game
