#pragma once
// Moves its object to the end of its parent's children each time it is shown, so a dialog
// opened last is drawn over (and takes the pointer before) every dialog opened earlier.
#include "engine/core/Component.h"

namespace game::ui {

class RaiseOnShow : public engine::Component {
 public:
  void OnEnable() override;
};

}  // namespace game::ui
