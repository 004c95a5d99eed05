#pragma once
// The two buttons that choose the steering wheel's side (the menu's settings, the pause page):
// the chosen side's button is lit orange, the other grey, and they follow each press. The
// buttons' own listeners, added before this, store the choice.
namespace engine {
class Button;
}

namespace game::ui {

void MarkSteeringSide(engine::Button* left, engine::Button* right);

}  // namespace game::ui
