/*
 * Finds the object's animator once in Start; without one, both calls do nothing.
 */
#include "level/Controller.h"

#include "engine/anim/Animator.h"

namespace game {

void Controller::Start() { anim = GetComponent<engine::Animator>(); }

void Controller::AnimateIn() {
  if (anim) anim->SetInteger("Index", 1);
}

void Controller::AnimateOut() {
  if (anim) anim->SetInteger("Index", 0);
}

}  // namespace game
