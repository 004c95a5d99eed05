#pragma once
// A puddle of standing water laid out by the level: every wheel that rolls into it leaves a
// wet tyre trail for a while. Unlike a zombie's puddle it stays.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace game {

class StandingPuddle : public engine::Component {
 public:
  std::shared_ptr<engine::Material> tireTrailMat;

  void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
