/*
 * Swings a button's scale along a sine of unscaled time, from 0.94 to 1.06 by default, while its
 * Animator is enabled.
 */
#include "content/menu/ClaimPulse.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game::menu {

void ClaimPulse::Update() {
  const auto* animator = gameObject()->GetComponent<engine::Animator>();
  const bool live = animator && animator->enabled();
  // Skips only after one pass has put the scale back to 1.
  if (!live && resting_) return;
  const float s =
      live ? 1 + amount * std::sin(static_cast<float>(engine::Time::unscaledTime) * speed) : 1;
  transform().SetLocalScale({s, s, 1});
  resting_ = !live;
}

}  // namespace game::menu
