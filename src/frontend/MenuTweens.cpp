// Menu: the transitions between its screens.
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "frontend/CameraFlight.h"
#include "frontend/Menu.h"
#include "frontend/PanelTween.h"
#include "services/JAllCalls.h"

namespace game {

// The place is taken by value because the routine outlives the call: a reference to the caller's
// temporary string would dangle after the first wait.
engine::Routine Menu::ShowAd(std::string place, float min, float max) {
  co_await engine::NextFrame{};
  // The services are looked up after the wait, so the pointer is the one valid in that frame.
  if (auto* s = JAllCalls::instance) s->ShowAdAt(place, min, max);
}

void Menu::TweenM() {
  isModeSel = false;
  currentPage = "Menu";
  HideBanner();
  panel::ScaleXY(playBottonMenu, 1, 0.5f);
  panel::MoveX(title, 0, 1);
  panel::MoveX(modeObj, 1024, 1);
  panel::MoveY(bottomPanel, 0, 1, 0.5f);
  panel::MoveY(topPane, 0, 1, 0.5f);
}

void Menu::TweenMenu() {
  isModeSel = false;
  currentPage = "Menu";
  HideBanner();
  panel::ScaleXY(playBottonMenu, 1, 0.5f);
  panel::MoveX(title, 0, 1);
  panel::MoveX(modeObj, 1024, 1);
  panel::MoveY(bottomPanel, 0, 1);
  panel::MoveY(topPane, 0, 1);
}

// Neither topPane nor currentPage is touched; the next screen's tween sets the page name.
void Menu::DeTweenMenu() {
  panel::MoveX(modeObj, 1024, 1);
  panel::MoveX(title, 739, 1);
  panel::MoveY(bottomPanel, -200, 1);
}

void Menu::TweenTopPanel() { panel::MoveY(topPane, 0, 1); }

void Menu::TweenModeSelection() {
  // Mode selection is marked by this flag alone: currentPage keeps its value, and TweenM or
  // TweenMenu clears the flag again.
  isModeSel = true;
  panel::MoveX(title, 1024, 0.5f);
  panel::MoveX(modeObj, 0, 0.5f);
  panel::ScaleXY(playBottonMenu, 0, 0.5f);
}

void Menu::DeTweenModeSelection() { panel::MoveX(modeObj, 1024, 0.5f); }

void Menu::TweenGarage() {
  currentPage = "Garage";
  StartRoutine(ShowAd("upgrade", 1.45f, 1.65f));
  panel::MoveY(bottomStorePanel, 0, 1);
  panel::MoveY(backButton, 0, 1);
  panel::MoveY(topTaps, 0, 1);
  panel::MoveX(nextVehicle, 0, 1);
  panel::MoveX(backVehicle, 0, 1);
  // Runs after 1 s, the time the panels take to slide in. The name must match the one
  // DeTweenGarage cancels.
  Invoke("ParentToGarageCam", 1);
  SwitchTap(-1);
  CheckDetail();
  if (camAnim) camAnim->SetTrigger("Garage");
}

void Menu::DeTweenGarage() {
  panel::SetActive(watchToUnlockCar, false);
  panel::MoveY(backButton, -800, 1);
  panel::MoveY(topTaps, 100, 1);
  panel::MoveY(bottomStorePanel, -800, 1);
  panel::MoveX(nextVehicle, kNextArrowAwayX, 1);
  panel::MoveX(backVehicle, kBackVehicleAwayX, 1);
  // Leaving before the camera was parked: it must not be parked afterwards, nor keep
  // flying to the garage against its animation.
  CancelInvoke("ParentToGarageCam");
  if (camAnim) {
    GameObject* cam = camAnim->gameObject();
    engine::tween::Stop(cam);
    cam->SetParent(nullptr, true);
    // Order matters: the tween is stopped and the camera detached first, so nothing else moves it
    // once the animator runs, and the animator is enabled before it gets its trigger.
    camAnim->SetEnabled(true);
    camAnim->SetTrigger("Menu");
  }
  SwitchTap(-1);
}

void Menu::TweenSelection() {
  currentPage = "LevelSelection";
  StartRoutine(ShowAd("levelSel", 1.45f, 1.65f));
  panel::MoveX(nextLevelSel, 0, 1);
  panel::MoveX(backLevelSel, 0, 1);
  panel::MoveY(backButtonSel, 0, 1);
  panel::MoveY(stepDown, 0, 1);
  panel::MoveX(title, 780, 1);
  panel::MoveY(bottomPanel, -200, 1);
  // Sets count from 1, and 0 means none chosen yet, so the first visit opens set 1.
  if (currentSet == 0) currentSet = 1;
  CheckCurrentSet();
}

void Menu::DeTweenSelection() {
  panel::MoveX(nextLevelSel, kNextArrowAwayX, 1);
  panel::MoveX(backLevelSel, kBackLevelAwayX, 1);
  panel::MoveY(backButtonSel, -200, 1);
  panel::MoveY(stepDown, -200, 1);
  // The same default as on entry, so HideCurrentSet gets a valid set even if TweenSelection has
  // not run.
  if (currentSet == 0) currentSet = 1;
  HideCurrentSet();
}

void Menu::DeTweenOnlySelection() { DeTweenSelection(); }

}  // namespace game
