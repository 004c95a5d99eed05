// What the level tells a player on the way: the bay turns colour once the car is fully inside,
// shifting into P outside it says why nothing happens, and "Show me" drives the level once by
// its route as a demonstration that stores nothing.
#include "driving/ReverseGuide.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "level/SceneLinks.h"
#include "progress/GameData.h"

namespace game {

using links::SetActive;

namespace {
constexpr float kParkHintSeconds = 2.5f;
}

// ---- The bay -----------------------------------------------------------------------------

void GameManager::ShowBayInside(bool inside) {
  // The lines' own copy of their paint: other markings share it.
  if (bayLines)
    if (engine::Material* paint = bayLines->MaterialInstance())
      paint->SetColor(inside ? bayInsideColour : bayColour);
  // The arrow has done its job in the bay; leaving it brings the last one back.
  if (directionImage && directionImage->texture()) directionImage->SetEnabled(!inside);
}

void GameManager::ShowParkHint() {
  if (stopTimer() || isPageThere() || !parkHintObj) return;
  if (parkHintText) parkHintText->SetText("Park fully inside the bay first");
  parkHintObj->SetActive(true);
  if (parkHintRoutine_) StopRoutine(parkHintRoutine_);
  parkHintRoutine_ = StartRoutine(HideParkHintLater());
}

engine::Routine GameManager::HideParkHintLater() {
  co_await engine::WaitForSeconds{kParkHintSeconds};
  SetActive(parkHintObj, false);
  parkHintRoutine_ = {};
}

// ---- Reverse guide lines -----------------------------------------------------------------

void GameManager::OnGuideLinesChange() {
  OnClick();
  const bool on = !GameData::GuideLinesOn();
  GameData::SetGuideLines(on);
  if (ReverseGuide* guide = engine::FindObjectOfType<ReverseGuide>()) guide->shown = on;
  ShowGuideLinesSetting();
}

void GameManager::ShowGuideLinesSetting() {
  if (guideLinesText)
    guideLinesText->SetText(GameData::GuideLinesOn() ? "Lines: On" : "Lines: Off");
}

// ---- Demonstration drive -----------------------------------------------------------------

bool GameManager::TakeDemoRequest() {
  const bool requested = demoRequested;
  demoRequested = false;
  return requested;
}

void GameManager::OnShowMePause() {
  if (leaving()) return;
  OnClick();
  engine::Time::timeScale = 1;
  SetActive(pausePanel, false);
  if (engine::Prefs::GetString("Sound", "") == "On") engine::AudioListener::SetVolume(1);
  demoRequested = true;
  LoadLevelAgain();
}

void GameManager::OnShowMeFail() {
  if (leaving()) return;
  OnClick();
  SetActive(levelFailedObj, false);
  demoRequested = true;
  LoadLevelAgain();
}

// However the demonstration ends (parked, crashed, out of time), the level starts again for
// the player, as it was.
void GameManager::EndDemo() {
  HideAllInGameContent();
  LoadLevelAgain();
}

}  // namespace game
