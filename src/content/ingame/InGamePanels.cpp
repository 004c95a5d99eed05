// The full-screen pages of a level: pause (with the steering layouts and the service
// buttons), the continue offer, level failed, the rating prompt and the loading bar.
#include "content/controls/ControlsPage.h"
#include "content/ingame/InGameUi.h"
#include "content/ui/ControlsLayout.h"
#include "content/ui/SteeringSide.h"
#include "content/ui/UiKit.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "replay/LevelReplay.h"

namespace game {

using namespace ui;
using engine::GameObject;

namespace {

// A dimmed page that takes the pointer, with a centred opaque box and its title, raised over
// the pages opened before it; returns the page and its box.
std::pair<GameObject*, GameObject*> Page(GameObject* canvas, const std::string& name, Vec2 boxSize,
                                         const std::string& title) {
  // Modal creates the box and returns it through this pointer; the title and the callers' contents
  // are then added to the box, not to the dimmed page.
  GameObject* box = nullptr;
  GameObject* page = Modal(canvas, name, boxSize, &box);
  Title(box, "Title", kTop, {0, -20}, {boxSize.x, 70}, title);
  return {page, box};
}

// Fills the bottom row of the pause box: four equal buttons from the table and one wider place at
// the end that two buttons share.
void ServiceRow(GameObject* box, GameManager& gm) {
  const struct {
    const char* name;
    const char* caption;
    void (GameManager::*press)();
  } row[] = {{"Share", "Share", &GameManager::OnShare},
             {"MoreGames", "More", &GameManager::OnMoreGame},
             {"Leaderboard", "Top", &GameManager::OnLeaderBoard},
             {"Achievements", "Awards", &GameManager::OnAchievements}};
  // One caption size for the whole row, small enough for the longest word ("Awards").
  float x = -250;
  // Buttons are 100 wide at steps of 106, centred at -250, -144, -38 and 68. The loop leaves x at
  // 174 for the wide button that follows.
  for (const auto& b : row) {
    // Copied so that the handler owns the member pointer. The table is local to this function, and
    // a reference into it would dangle by the time of a press.
    auto press = b.press;
    MakeButton(
        box, b.name, kBottom, {x, 20}, {100, 56}, b.caption, colors::blue,
        [&gm, press] { (gm.*press)(); }, 20);
    x += 106;
  }
  // Centred at 174 + 46 = 220 and 176 wide, this reaches from 132 to 308, inside the box's half
  // width of 320. Free Coins below has the same place and, being created later, covers it while
  // both are active, so the two are meant to be shown one at a time through the manager's fields.
  gm.youtubeSubs_LS = MakeButton(box, "Subscribe", kBottom, {x + 46, 20}, {176, 56}, "Subscribe",
                                 colors::red, [&gm] { gm.YouTubeScribeClick(); })
                          ->gameObject();
  gm.freecredit_LS = MakeButton(box, "FreeCoins", kBottom, {x + 46, 20}, {176, 56}, "Free Coins",
                                colors::green, [&gm] { gm.FreeCredit(); })
                         ->gameObject();
}

// The ghost of the level's best run, on or off; kept in the settings.
void GhostSwitch(GameObject* box) {
  auto caption = [] { return std::string(GhostOn() ? "Ghost: On" : "Ghost: Off"); };
  engine::Button* ghost = MakeButton(
      box, "Ghost", kCentre, {262, -150}, {110, 42}, caption(), colors::blue, [] {}, 18);
  engine::Text* text = ghost->GetComponentInChildren<engine::Text>(true);
  ghost->onClick.AddListener([text, caption] {
    SetGhostOn(!GhostOn());
    ShowGhost(GhostOn());
    if (text) text->SetText(caption());
  });
}

// Plays the run that just ended again; says so when there is none to play.
void ReplayButton(GameObject* parent, Vec2 anchor, Vec2 offset, Vec2 size) {
  MakeButton(parent, "Replay", anchor, offset, size, "REPLAY", colors::orange, [] {
    if (!PlayLastRun()) engine::Log::Line("there is no replay of this run");
  });
}

void PausePage(GameObject* canvas, GameManager& gm) {
  auto [page, box] = Page(canvas, "PausePanel", {640, 520}, "PAUSED");
  MakeButton(box, "Resume", kCentre, {0, 120}, {300, 70}, "Resume", colors::green,
             [&gm] { gm.OnHidePause(); });
  MakeButton(box, "Retry", kCentre, {-190, 40}, {170, 62}, "Retry", colors::blue,
             [&gm] { gm.OnRetryPause(); });
  MakeButton(box, "Home", kCentre, {0, 40}, {170, 62}, "Menu", colors::blue,
             [&gm] { gm.OnHomePause(); });
  MakeButton(box, "ShowMe", kCentre, {190, 40}, {170, 62}, "Show me", colors::orange,
             [&gm] { gm.OnShowMePause(); });
  Label(box, "SteeringCaption", kCentre, {-120, -30}, {360, 40}, "Steering wheel on the", 26);
  engine::Button* left = MakeButton(box, "WheelLeft", kCentre, {-200, -85}, {150, 58}, "Left",
                                    colors::grey, [&gm] { gm.OnSteeringChange(-1); });
  engine::Button* right = MakeButton(box, "WheelRight", kCentre, {-40, -85}, {150, 58}, "Right",
                                     colors::grey, [&gm] { gm.OnSteeringChange(1); });
  // The wheel is hidden behind the pause page: its buttons show the side chosen.
  MarkSteeringSide(left, right);
  Label(box, "GuideCaption", kCentre, {175, -30}, {240, 40}, "Reverse guide", 26);
  engine::Button* guide = MakeButton(box, "GuideLines", kCentre, {175, -85}, {200, 58}, "Lines: On",
                                     colors::blue, [&gm] { gm.OnGuideLinesChange(); });
  gm.guideLinesText =
      guide->GetComponentInChildren<engine::Text>(true);  // the page is still hidden
  BuildControlsSizeChoice(box, "Controls", {-250, -150}, {120, 40}, {-120, -150}, {116, 42}, 124,
                          18);
  MakeButton(
      box, "KeysButton", kTopLeft, {14, -14}, {150, 44}, "Keys & pad", colors::blue,
      [] { ControlsPage::Open(); }, 18);
  GhostSwitch(box);
  ServiceRow(box, gm);
  gm.pausePanel = page;
}

void SaveMePage(GameObject* canvas, GameManager& gm) {
  auto [page, box] = Page(canvas, "SaveMePanel", {600, 400}, "TIME'S UP!");
  // The 60 seconds here and the 200 coins below are plain captions. The amounts really used are
  // decided in the manager's handlers, so change text and handler together.
  Label(box, "Offer", kCentre, {0, 50}, {560, 50}, "Keep going for 60 more seconds?", 30);
  MakeButton(box, "UseCoins", kCentre, {-135, -50}, {240, 80}, "200 Coins", colors::gold,
             [&gm] { gm.OnUseCoinsToContinue(); });
  MakeButton(box, "WatchVideo", kCentre, {135, -50}, {240, 80}, "Watch Video", colors::green,
             [&gm] { gm.OnWatchToContinue(); });
  MakeButton(box, "Close", kTopRight, {-12, -12}, {56, 56}, "X", colors::red,
             [&gm] { gm.OnCloseSaveMe(); });
  gm.saveMePanel = page;
}

void FailedPage(GameObject* canvas, GameManager& gm) {
  auto [page, box] = Page(canvas, "LevelFailed", {600, 360}, "LEVEL FAILED");
  gm.failedReasonText = Label(box, "Why", kCentre, {0, 40}, {560, 50}, "Mind the obstacles!", 30);
  MakeButton(box, "Home", kCentre, {-190, -70}, {170, 74}, "Menu", colors::blue,
             [&gm] { gm.OnHomeFail(); });
  MakeButton(box, "ShowMe", kCentre, {0, -70}, {170, 74}, "Show me", colors::orange,
             [&gm] { gm.OnShowMeFail(); });
  GameObject* retry =
      MakeButton(box, "Retry", kCentre, {190, -70}, {170, 74}, "Retry", colors::green, [&gm] {
        gm.OnRetryFail();
      })->gameObject();
  retry->SetActive(false);  // shown with the page
  ReplayButton(box, kBottom, {0, 14}, {200, 54});
  gm.levelFailedObj = page;
  gm.retryFailedBtn = retry;
}

// Each answer has its own handler, so that refusing for good and putting it off can be told apart.
void RatePage(GameObject* canvas, GameManager& gm) {
  auto [page, box] = Page(canvas, "RatePanel", {620, 360}, "ENJOYING THE GAME?");
  Label(box, "Ask", kCentre, {0, 40}, {580, 50}, "Tell others with a rating!", 30);
  MakeButton(box, "Rate", kCentre, {-190, -70}, {170, 70}, "Rate", colors::green,
             [&gm] { gm.OnRateNormal(); });
  MakeButton(box, "Never", kCentre, {0, -70}, {170, 70}, "Never", colors::red,
             [&gm] { gm.OnNeverRate(); });
  MakeButton(box, "Later", kCentre, {190, -70}, {170, 70}, "Later", colors::blue,
             [&gm] { gm.OnCloseRateNormal(); });
  gm.rateNormalPanel = page;
}

// Uses a canvas of its own at order 30, above the pages at 10 and the controls at 0, so loading
// covers whichever page started it. The manager keeps the page, the fill picture and the
// percentage text to show progress.
void LoadingPage(GameManager& gm) {
  const LoadingScreen loading = MakeLoadingScreen(Canvas("LoadingCanvas", 30), "LoadingPanel");
  gm.loadingPanel = loading.page;
  gm.loadingFillImage = loading.fill;
  gm.percentageLoading = loading.percentage;
}

}  // namespace

void BuildInGamePanels(GameManager& gm) {
  GameObject* canvas = Canvas("InGamePages", 10);
  PausePage(canvas, gm);
  SaveMePage(canvas, gm);
  FailedPage(canvas, gm);
  // Asked for over the results page, so above its canvas: under it, its dim took every press.
  RatePage(Canvas("InGameRating", 25), gm);
  LoadingPage(gm);
}

}  // namespace game
