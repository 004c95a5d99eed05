/*
 * Switches on the object's Animator in Awake when a random draw gives 1; without an Animator
 * nothing happens.
 */
#include "services/JRandomAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"

namespace game {

void JRandomAnimator::Awake() {
  auto* animation = GetComponent<engine::Animator>();
  if (animation && engine::Random::Range(0, 2) == 1) animation->SetEnabled(true);
}

}  // namespace game
