#pragma once
// The first scene the game loads.

namespace game {

void BuildSplashScene();

}  // namespace game
