#pragma once
// A direction trigger along the route: the car (a collider whose name contains "colBody")
// driving in shows arrow picture `directionNo`.
#include <string_view>

#include "engine/core/Component.h"

namespace game {

class DirectionHandler : public engine::Component {
 public:
  int directionNo = 0;

  void OnTriggerEnter(engine::Collider* other) override;
  void EnteredBy(std::string_view colliderName);
};

}  // namespace game
