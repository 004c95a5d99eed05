#pragma once
// Seeds the preference store on the first run: first-run mark, sound on, and a valid
// date-time under every timed counter's key. Runs when the component is created.
#include "engine/core/Component.h"

namespace game {

class PrefSetUpManager : public engine::Component {
 public:
  void Awake() override;
  // The set-up itself: does nothing once the store has been set up. The app runs it before
  // its first scene, whichever that is; the splash scene's component runs it too.
  static void SetUpStore();
};

}  // namespace game
