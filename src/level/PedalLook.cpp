/*
 * Compares each frame whether the pedal is pushed with the last state, and swaps the sprite only
 * on a change.
 */
#include "level/PedalLook.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "level/AxisTouchButton.h"

namespace game {

void PedalLook::Start() {
  image_ = GetComponent<engine::Image>();
  pedal_ = GetComponent<AxisTouchButton>();
}

void PedalLook::Update() {
  if (!image_ || !pedal_) return;
  // With axisValue -1, a raw axis of -1 gives 1 and counts as pushed; +1 gives -1 and does not.
  const float asked = engine::Input::GetAxisRaw(pedal_->axisName) * pedal_->axisValue;
  const bool now = pedal_->held() || asked > 0.5f;
  if (now == pressed_) return;
  pressed_ = now;
  if (const auto& picture = now ? down : up) image_->SetSprite(picture);
}

}  // namespace game
