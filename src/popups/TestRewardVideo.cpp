/*
 * Plays a pretend video as a countdown. ShowRewardVideo notes the start time and opens the panel,
 * Update counts down and brings up the close button, and OnClose reports back to the level and the
 * menu.
 */
#include "popups/TestRewardVideo.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frontend/Menu.h"
#include "level/GameManager.h"
#include "services/JAllCalls.h"

namespace game {

void TestRewardVideo::Awake() {
  if (JAllCalls::instance) {
    gameObject()->SetActive(false);  // the real ad networks play the videos
    return;
  }
  // Kept across scene loads, so the level and the menu can share one `instance`.
  engine::DontDestroyOnLoad(gameObject());
  instance = this;
}

void TestRewardVideo::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void TestRewardVideo::Start() {
  // Set silently, because the value comes from videoMaxTime and is no change by the player.
  if (videoTimeSettingSlider) videoTimeSettingSlider->SetValueWithoutNotify(videoMaxTime);
  if (sliderCurrentValText)
    sliderCurrentValText->SetText(std::to_string(static_cast<int>(videoMaxTime)));
}

void TestRewardVideo::SliderChange() {
  if (!videoTimeSettingSlider) return;
  videoMaxTime = videoTimeSettingSlider->value();
  if (sliderCurrentValText)
    sliderCurrentValText->SetText(std::to_string(static_cast<int>(videoMaxTime)));
}

void TestRewardVideo::ShowRewardVideo() {
  startTime = engine::Time::time;
  if (closeBtn) closeBtn->SetActive(false);
  // Must come before the Update call below, which returns early while the panel is inactive.
  if (panel) panel->SetActive(true);
  Update();  // the label reads the full length at once, not a frame later
}

void TestRewardVideo::Update() {
  if (!panel || !panel->activeSelf()) return;
  // With videoMaxTime 15, 4.5 seconds in gives 11.5 and the label reads 11; at 16 seconds it
  // reaches 0, the label empties and the close button appears.
  currentTime = videoMaxTime + 1 - (engine::Time::time - startTime);
  if (timeLeftTxt)
    timeLeftTxt->SetText(currentTime > 0 ? std::to_string(static_cast<int>(currentTime)) : "");
  if (currentTime <= 0) {
    currentTime = 0;
    if (closeBtn) closeBtn->SetActive(true);
  }
}

void TestRewardVideo::OnClose() {
  if (GameManager* g = GameManager::instance) g->OnCallBackVideo();
  if (Menu* m = Menu::instance) m->OnCallBackVideo();
  if (panel) panel->SetActive(false);
}

}  // namespace game
