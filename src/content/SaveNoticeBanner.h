#pragma once
// The banner at the top of the screen that SaveNotice fills: created once, kept across
// scene loads, drawn over every other canvas.
namespace game {

void InstallSaveNotice();

}  // namespace game
