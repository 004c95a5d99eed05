#pragma once
// How each of the game's sounds is made (see Sounds.h for what they are).
#include <memory>

#include "engine/audio/AudioClip.h"

namespace game {

struct SoundRecipes {
  static std::shared_ptr<engine::AudioClip> Click();
  static std::shared_ptr<engine::AudioClip> Beep();
  static std::shared_ptr<engine::AudioClip> Star();
  static std::shared_ptr<engine::AudioClip> Coin();
  static std::shared_ptr<engine::AudioClip> Explode();
  static std::shared_ptr<engine::AudioClip> Crash();
  static std::shared_ptr<engine::AudioClip> Brake();
  // A floor switch pressed down and let up: a clunk with a rising or a falling chirp.
  static std::shared_ptr<engine::AudioClip> SwitchIn();
  static std::shared_ptr<engine::AudioClip> SwitchOut();
  // Engine loops: the same motor at three speeds of turning.
  static std::shared_ptr<engine::AudioClip> Idle();
  static std::shared_ptr<engine::AudioClip> Rev();
  static std::shared_ptr<engine::AudioClip> Reverse();
};

}  // namespace game
