#pragma once
// The gameplay scene "InGame": the chosen level's layout, the cars, the cameras and the whole
// in-level interface around the level controller.

namespace game {

// Registers "InGame", the object templates it uses, and a stand-in "Menu" while the game
// has no menu scene.
void RegisterInGameScene();
void BuildInGameScene();

}  // namespace game
