#pragma once
// The sign-in page. For now it only offers to play as a guest, which opens the menu.

namespace game {

void BuildSignInPageScene();

}  // namespace game
