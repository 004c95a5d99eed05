#include "frontend/Menu.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/host/RunReport.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "frontend/CameraFlight.h"
#include "frontend/NumberText.h"
#include "frontend/PanelTween.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"

namespace game {

namespace {

// Looked up on each use and null-checked by every caller, so without services the buttons skip the
// call.
JAllCalls* Services() { return JAllCalls::instance; }

}  // namespace

// Past the garage's vehicles the tables go on: prices of 13 to 15, videos up to 17. The
// garage never shows them; the vehicle data fills 1 to kVehicleCount.
Menu::Menu()
    : price{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 290000, 310000, 330000},
      watchNTime{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 10, 10, 10},
      speed{0, 0.4f, 0.6f, 0.75f, 0.8f, 0.9f},
      brake{0, 0.9f, 0.7f, 0.5f, 0.65f, 0.8f},
      handling{0, 0.6f, 0.4f, 0.8f, 0.6f, 0.7f},
      topSpeed{0, 50, 60, 75, 78, 40} {
  for (int p : price) priceInString.push_back(IndianGrouping(p));
}

// ---- Creation and start --------------------------------------------------------------------

void Menu::Awake() {
  instance = this;
  SetAvailablityList();
  SetLevelSet();
}

void Menu::Start() {
  // The run's first menu start offers the full-screen house ad, but never to a player who has
  // not parked a car yet: a new player's first minutes belong to the game.
  if (countSBig == 0) {
    if (GameData::GetTotalScore() > 0)
      if (auto* s = Services()) s->ShowBigAd();
    countSBig = 1;
  }
  HideBanner();
  HideGPlus();
  UpdateCurrency();
  StartRoutine(ShowAd("menu", 2, 2.45f));
  curretVehicleIndex = GameData::GetVehicleNo();
  if (GameData::GetComeFrom() != "Com") {
    if (camAnim) camAnim->SetTrigger("Menu");
    Invoke("TweenM", 2.5f);
    return;
  }
  engine::Log::Line("menu entered from a completed level: opening mode selection");
  GameData::SetComeFrom("Menu");
  OfferNextLevelShortcut();
  TweenModeSelection();
  panel::MoveY(bottomPanel, 0, 1);
  TweenTopPanel();
}

void Menu::Update() {
  if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
  if (ExitPage && ExitPage->activeSelf()) {
    OnCloseExitPage();
  } else if (OnModeSelection()) {
    OnClick();  // back to the main menu, as the page's BACK does
    TweenMenu();
  } else {
    ShowExitPage();
  }
}

// The mode selection is up, with no other page over it (settings, levels, garage).
bool Menu::OnModeSelection() const {
  return isModeSel && (currentPage.empty() || currentPage == "Menu");
}

void Menu::LateUpdate() { ReportState(); }

void Menu::OnDestroy() {
  // Another menu may have taken the pointer since, so it is cleared only by the one it still
  // names.
  if (instance == this) instance = nullptr;
}

// The menu's state in the run report, written when it changes.
void Menu::ReportState() {
  if (leaving_) return;
  const int coins = GameData::GetCoins();
  Reported& r = reported_;
  // While the stored copy is not valid all four fields are written; after that, only those that
  // differ from it.
  if (!r.valid || r.page != currentPage) engine::RunReport::Set("currentPage", currentPage);
  if (!r.valid || r.modeSel != isModeSel) engine::RunReport::Set("isModeSel", isModeSel);
  if (!r.valid || r.coins != coins) engine::RunReport::Set("coins", coins);
  if (!r.valid || r.vehicle != curretVehicleIndex)
    engine::RunReport::Set("curretVehicleIndex", curretVehicleIndex);
  r = {true, currentPage, isModeSel, coins, curretVehicleIndex};
}

// Once the menu has handed over to another scene its fields no longer describe the run.
void Menu::ForgetReport() {
  leaving_ = true;
  if (!reported_.valid) return;
  // The copy has to be taken before Clear, because the fields to keep are written back from it.
  nlohmann::json kept = engine::RunReport::fields();
  for (const char* key : {"currentPage", "isModeSel", "coins", "curretVehicleIndex"})
    kept.erase(key);
  engine::RunReport::Clear();
  for (auto& [key, value] : kept.items()) engine::RunReport::Set(key, value);
  reported_.valid = false;
}

// ---- Click sound and debounce --------------------------------------------------------------

void Menu::OnClick() {
  // The sound object is placed at the main camera, or at the origin without one, and survives
  // scene loads so that a click which changes the scene is still heard.
  engine::Vec3 at{0, 0, 0};
  if (engine::Camera* cam = engine::Camera::main()) at = cam->transform().position();
  if (GameObject* click =
          engine::Resources::Instantiate("ButtonClick", at, engine::Quat{1, 0, 0, 0}))
    engine::DontDestroyOnLoad(click);
}

// Asking also claims the click, so a handler must ask only once. A refused click does not move the
// time: after one accepted at 5.0, one at 5.15 is refused and one at 5.25 passes.
bool Menu::IsClicable() {
  if (engine::Time::time - lastClickTime < 0.2) return false;
  lastClickTime = engine::Time::time;
  return true;
}

bool Menu::PageStep(int& current, int step, int last) {
  OnClick();
  if (!IsClicable()) return false;
  const int next = current + step;
  if (next < 1 || next > last) return false;
  current = next;
  return true;
}

// ---- Settings ------------------------------------------------------------------------------

void Menu::OnSetting() {
  OnClick();
  if (!IsClicable()) return;
  currentPage = "Setting";
  panel::MoveX(SettingObj, 0, 1);
  // The panel that makes room depends on isModeSel, and OnCloseSetting reads the flag again to
  // bring one back, so it must not change while settings are open.
  if (isModeSel)
    panel::MoveX(modeObj, 1024, 1);
  else
    panel::MoveX(title, 739, 1);
}

void Menu::OnCloseSetting() {
  OnClick();
  if (!IsClicable()) return;
  currentPage.clear();
  panel::MoveX(SettingObj, -800, 1);
  panel::MoveX(isModeSel ? modeObj : title, 0, 1);
}

// Unlike OnCloseSetting this leaves the title and mode panels where they are, so placing them is
// up to the caller.
void Menu::CloseSettingOnTheWay() {
  if (currentPage != "Setting") return;
  currentPage.clear();
  panel::MoveX(SettingObj, -800, 0.5f);
}

// ---- Exit page -----------------------------------------------------------------------------

void Menu::ShowExitPage() {
  OnClick();
  if (auto* s = Services()) s->ShowExitPage2();
  panel::SetActive(ExitPage, true);
  if (rateRoutine) StopRoutine(rateRoutine);  // one typist at a time
  rateRoutine = StartRoutine(TypeRateString());
}

// The label appears after 0.35 seconds and typing starts after 0.7. Each step checks its text
// object again, so either may be absent.
engine::Routine Menu::TypeRateString() {
  co_await engine::WaitForSeconds{0.35f};
  if (FeedBackUsTxt_Exit) FeedBackUsTxt_Exit->gameObject()->SetActive(true);
  co_await engine::WaitForSeconds{0.35f};
  // Runs up to and including the full length: "abc" shows as "", "a", "ab", "abc", one step every
  // 0.08 seconds.
  for (size_t i = 0; i <= rateString.size(); ++i) {
    if (rateTxt_Exit) rateTxt_Exit->SetText(rateString.substr(0, i));
    co_await engine::WaitForSeconds{0.08f};
  }
}

void Menu::OnCloseExitPage() {
  // The typist is stopped before the text is cleared, or its next step would fill the text in
  // again.
  if (rateRoutine) StopRoutine(rateRoutine);
  rateRoutine = {};
  if (FeedBackUsTxt_Exit) FeedBackUsTxt_Exit->gameObject()->SetActive(false);
  if (rateTxt_Exit) rateTxt_Exit->SetText("");
  OnClick();
  if (auto* s = Services()) s->HideAll();
  panel::SetActive(ExitPage, false);
}

void Menu::OnQuit() {
  engine::Log::Line("the player left the game from the exit page");
  // Without an installed quitApp only the log line is written.
  if (quitApp) quitApp();
}

// ---- Small buttons -------------------------------------------------------------------------

void Menu::OnMoreGame() {
  if (auto* s = Services()) s->ShowMoreGames();
}
void Menu::OnLeaderBoard() {
  if (auto* s = Services()) s->ShowLeaderboard();
}
void Menu::OnAchievements() {
  if (auto* s = Services()) s->ShowAchivements();
}
void Menu::FreeCredit() {
  if (auto* s = Services()) s->ShowFreeCredit();
  StartRoutine(ShowAd("store", 1.45f, 1.65f));  // the free-coins page is the game's store
}
void Menu::OnShare() {
  if (auto* s = Services()) s->Share();
}
void Menu::TermsOfUse() {
  if (auto* s = Services()) s->OpenTermsOfUse();
}
void Menu::PrivacyPolicy() {
  if (auto* s = Services()) s->OpenPrivacyPolicy();
}
void Menu::OnClose(GameObject* obj) {
  if (auto* s = Services()) s->HideAll();
  panel::SetActive(obj, false);
}
void Menu::ShowBanner() {
  if (auto* s = Services()) s->ShowBanner();
}
void Menu::HideBanner() {
  if (auto* s = Services()) s->HideBanner();
}
void Menu::ShowGPlus() {
  if (auto* s = Services()) s->ShowGPlus();
}
void Menu::HideGPlus() {
  if (auto* s = Services()) s->HideGPlus();
}

// ---- Top panel and lists -------------------------------------------------------------------

void Menu::UpdateCurrency() {
  if (coinsTxt) coinsTxt->SetText(std::to_string(GameData::GetCoins()));
  const int mode = GameData::GetMode();
  int stars = 0;
  // Every level of the mode, three stars each.
  for (int level = 1; level <= kLevelsPerMode; ++level)
    stars += GameData::GetCurrentLevelStar(level, mode);
  if (starsTxt) starsTxt->SetText(std::to_string(stars) + "/" + std::to_string(3 * kLevelsPerMode));
}

// Grants nothing itself: the totals are read again from GameData, so the reward must be stored
// there first.
void Menu::OnClaimDailyReward() { UpdateCurrency(); }

void Menu::SetAvailablityList() {
  // The two objects get opposite states from one flag, so a change of the flag shows only after
  // another call.
  const bool subscribed = JAllCalls::IsSubscribeChannel();
  panel::SetActive(youtubeSubs_LS, !subscribed);
  panel::SetActive(freecredit_LS, subscribed);
}

void Menu::SwitchTap(int /*tab*/) {
  // The garage has one tab, so every value selects it.
  panel::SetActive(onButtonLeft, true);
  panel::SetActive(garageObj, true);
  panel::SetActive(nextVehicle, true);
  panel::SetActive(backVehicle, true);
  currentPage = "Garage";
}

}  // namespace game
