/*
 * Colours both faces from GameData::SteeringPos, once at build and again on a press of either
 * button; show reads the stored side, not which button was pressed.
 */
#include "content/ui/SteeringSide.h"

#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progress/GameData.h"

namespace game::ui {

void MarkSteeringSide(engine::Button* left, engine::Button* right) {
  auto* leftFace = left->gameObject()->GetComponent<engine::Image>();
  auto* rightFace = right->gameObject()->GetComponent<engine::Image>();
  if (!leftFace || !rightFace) return;  // buttons without a face have nothing to light
  auto show = [leftFace, rightFace] {
    // -1 is left; any other value lights the right button.
    const bool wheelLeft = GameData::SteeringPos() == -1;
    leftFace->SetColor(wheelLeft ? colors::orange : colors::grey);
    rightFace->SetColor(wheelLeft ? colors::grey : colors::orange);
  };
  show();
  left->onClick.AddListener(show);
  right->onClick.AddListener(show);
}

}  // namespace game::ui
