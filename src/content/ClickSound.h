#pragma once
// The "ButtonClick" object template: plays the game's click and removes itself.

namespace game {

// Registers the template unless another part of the game already has.
void RegisterClickSound();

}  // namespace game
