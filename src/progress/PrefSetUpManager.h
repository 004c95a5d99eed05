#pragma once
// Seeds the preference store on the first run: first-run mark, sound on, and a valid
// date-time under every timed counter's key. Runs when the component is created.
#include "engine/core/Component.h"

namespace game {

class PrefSetUpManager : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
