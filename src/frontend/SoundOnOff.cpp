/*
 * Runs a sound switch whose state is the stored string "Sound": "On" means on, any other value
 * off. Awake applies the stored state to the listener volume and the picture; SwitchSound flips
 * all three together.
 */
#include "frontend/SoundOnOff.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
bool SoundIsOn() { return engine::Prefs::GetString("Sound") == "On"; }
}  // namespace

void SoundOnOff::Awake() {
  // The very first run has no choice stored yet, so sound starts on; the flag keeps later runs
  // from overwriting the player's choice.
  if (engine::Prefs::GetInt("OneTimeSoundCheck") == 0) {
    engine::Prefs::SetString("Sound", "On");
    engine::Prefs::SetInt("OneTimeSoundCheck", 1);
    engine::AudioListener::SetVolume(1);
  }
  if (!SoundIsOn()) {
    engine::AudioListener::SetVolume(0);
    Show(OffTexture);
  } else {
    engine::AudioListener::SetVolume(1);
    Show(onTexture);
  }
}

void SoundOnOff::SwitchSound() {
  if (!SoundIsOn()) {
    Show(onTexture);
    engine::Prefs::SetString("Sound", "On");
    engine::AudioListener::SetVolume(1);
  } else {
    engine::AudioListener::SetVolume(0);
    Show(OffTexture);
    engine::Prefs::SetString("Sound", "Off");
  }
}

void SoundOnOff::Show(const std::shared_ptr<engine::Texture>& picture) {
  if (auto* image = GetComponent<engine::Image>()) image->SetSprite(picture);
}

}  // namespace game
