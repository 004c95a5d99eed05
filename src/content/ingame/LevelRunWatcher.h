#pragma once
// Ends a run started for one level (the autopilot's) once the level's outcome is final.
#include "engine/core/Component.h"

namespace game {

class LevelRunWatcher : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
