#pragma once
// Registers every scene builder and object template of the game with the engine.

namespace game {

void RegisterScenes();

}  // namespace game
