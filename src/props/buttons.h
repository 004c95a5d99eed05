#pragma once
// The demonstration buttons: the next of the first three scenes of the build order, and
// leaving the game.
#include <functional>

#include "engine/core/Component.h"

namespace game {

class buttons : public engine::Component {
 public:
  static inline int levelN = 0;
  // How the app quits; set by the app (a run without one ignores the button).
  static inline std::function<void()> quitApp;

  void pressNextLevel();
  void pressExit();

  ENGINE_NAMED_METHODS(buttons, ENGINE_NAMED(buttons, pressNextLevel),
                       ENGINE_NAMED(buttons, pressExit))
};

}  // namespace game
