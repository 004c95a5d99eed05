#pragma once
// A stand-in for the menu scene: one "Play" button that loads the gameplay scene.

namespace game {

void BuildStandInMenu();

}  // namespace game
