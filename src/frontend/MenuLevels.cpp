// Menu: choosing the mode and the level, and leaving for the garage and the game.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "frontend/LevelButtons.h"
#include "frontend/Menu.h"
#include "frontend/PanelTween.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"

namespace game {

namespace {

// Without a running engine the list is empty, so the loop in OnLevelSelPlay does nothing.
std::vector<LevelButtons*> AllLevelButtons() {
  engine::Engine* e = engine::Engine::current();
  return e ? e->FindObjectsOfType<LevelButtons>(true) : std::vector<LevelButtons*>{};
}

}  // namespace

void Menu::OnPlayAtMenu() { TweenModeSelection(); }

void Menu::OnLevelSelPlay(int mode) {
  OnClick();
  if (!IsClicable()) return;
  // Stored before the caption is redrawn, since ShowLevelPageCaption reads the mode back from
  // GameData.
  GameData::SetMode(mode);
  for (LevelButtons* b : AllLevelButtons()) b->OnModeChage(mode);
  ShowLevelPageCaption();
  DeTweenModeSelection();
  CloseSettingOnTheWay();
  // The mode panel takes 0.5 seconds to slide out, so the level pages start just after it is gone.
  Invoke("TweenSelection", 0.56f);
}

void Menu::SetLevelSet() {
  const int level = GameData::GetLevel();
  currentSet = LevelPageOf(level);
}

// A window this wide (in interface units) shows the next page beside the current one.
constexpr float kTwoPagesWidth = 1600;

void Menu::CheckCurrentSet() {
  panel::SetActive(nextLevelSel, true);
  panel::SetActive(backLevelSel, true);
  const int k = currentSet;
  const bool twoPages = engine::Canvas::size().x >= kTwoPagesWidth;
  // Two up: the current page and the next, or the last two.
  const int first = twoPages ? std::min(k, kLevelPages - 1) : k;
  const int last = twoPages ? first + 1 : k;
  for (int page = 1; page <= kLevelPages; ++page) {
    if (static_cast<size_t>(page) >= Levelsets.size()) break;
    float x = page < first ? -1000.0f : 1000.0f;
    if (page >= first && page <= last) x = twoPages ? (page == first ? -380.0f : 340.0f) : -20.0f;
    panel::MoveX(Levelsets[static_cast<size_t>(page)], x, 1);
  }
  if (first == 1) panel::SetActive(backLevelSel, false);
  if (last == kLevelPages) panel::SetActive(nextLevelSel, false);
  ShowLevelPageCaption();
}

// "PARKING LOT  ·  PAGE 2 / 4": which mode's levels these are and where in them.
void Menu::ShowLevelPageCaption() {
  if (!levelPageTxt) return;
  const int mode = GameData::GetMode();
  std::string caption = mode > 0 && static_cast<size_t>(mode) < modeNames.size()
                            ? modeNames[static_cast<size_t>(mode)]
                            : "MODE " + std::to_string(mode);
  if (currentSet > 0)
    caption += "  \u00b7  PAGE " + std::to_string(currentSet) + " / " + std::to_string(kLevelPages);
  levelPageTxt->SetText(caption);
}

void Menu::HideCurrentSet() {
  if (currentSet >= 0 && static_cast<size_t>(currentSet) < Levelsets.size())
    panel::MoveX(Levelsets[static_cast<size_t>(currentSet)], -1000, 1);
  // Two up, the page beside it goes too.
  if (engine::Canvas::size().x < kTwoPagesWidth) return;
  const int other = currentSet < kLevelPages ? currentSet + 1 : currentSet - 1;
  if (other >= 1 && static_cast<size_t>(other) < Levelsets.size())
    panel::MoveX(Levelsets[static_cast<size_t>(other)], other > currentSet ? 1000.0f : -1000.0f, 1);
}

void Menu::OnNextLevelSel() {
  if (PageStep(currentSet, +1, kLevelPages)) CheckCurrentSet();
}

void Menu::OnPreLevelSel() {
  if (PageStep(currentSet, -1, kLevelPages)) CheckCurrentSet();
}

void Menu::OnLevelSelBack() {
  OnClick();
  if (!IsClicable()) return;
  DeTweenSelection();
  Invoke("TweenM", 0.25f);
}

void Menu::OnLevelClick(int levelNo) {
  OnClick();
  if (!IsClicable()) return;
  if (GameData::IsLevelUnlock(levelNo, GameData::GetMode())) {
    GameData::SetLevel(levelNo);
    DeTweenOnlySelection();
    OnMenuPlay();
    return;
  }
  // Remembered for the reward callbacks, which unlock this level once a video or share comes back.
  levelToUnlock = levelNo;
  if (auto* s = JAllCalls::instance) s->ShowExitPage();
  panel::SetActive(unLockPanel, true);
}

void Menu::OnMenuPlay() {
  OnClick();
  CloseSettingOnTheWay();
  DeTweenMenu();
  Invoke("TweenGarage", 0.56f);
}

void Menu::OfferNextLevelShortcut() {
  const int level = GameData::GetLevel();
  const bool offered =
      level >= 1 && level <= 16 && GameData::IsLevelUnlock(level, GameData::GetMode());
  if (offered && nextLevelCaption) nextLevelCaption->SetText("LEVEL " + std::to_string(level));
  panel::SetActive(nextLevelShortcut, offered);
}

// The level the results' "Next" stored, in the same mode, with the vehicle just driven.
void Menu::OnNextLevelShortcut() {
  OnClick();
  if (!IsClicable()) return;
  curretVehicleIndex = GameData::GetVehicleNo();
  if (!GameData::IsVehicleUnlock(curretVehicleIndex)) return;
  panel::SetActive(nextLevelShortcut, false);
  ShowBanner();
  HideGPlus();
  panel::SetActive(loadPanel, true);
  StartRoutine(LoadGame());
}

void Menu::OnParkNow() {
  OnClick();
  if (!IsClicable()) return;
  // A locked vehicle is bought or unlocked by videos first, never driven for free.
  if (!GameData::IsVehicleUnlock(curretVehicleIndex)) return;
  // Browsing changes only curretVehicleIndex; the choice is stored here, before LoadGame starts on
  // the way to the gameplay scene.
  GameData::SetVehicleNo(curretVehicleIndex);
  ShowBanner();
  HideGPlus();
  panel::SetActive(loadPanel, true);
  StartRoutine(LoadGame());
}

}  // namespace game
