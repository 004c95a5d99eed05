#pragma once
// Removes a tyre trail's object once the trail it leaves behind has faded completely.
#include "engine/core/Component.h"

namespace game {

class TrailFade : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
