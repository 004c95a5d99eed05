#pragma once
// The menu scene: the showroom backdrop, every menu panel and the menu's controller.

namespace game {

void BuildMenuScene();

}  // namespace game
