// The full-screen pages of a level: pause (with the steering layouts and the service
// buttons), the continue offer, level failed, the rating prompt and the loading bar.
#include "content/ingame/InGameUi.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/GameManager.h"

namespace game {

using namespace ui;
using engine::GameObject;

namespace {

// A dimmed page with a centred box; returns the page and its box.
std::pair<GameObject*, GameObject*> Page(GameObject* canvas, const std::string& name, Vec2 boxSize,
                                         const std::string& title) {
  GameObject* page = Fill(canvas, name);
  page->AddComponent<engine::Image>()->color = colors::dim;
  GameObject* box = Box(page, "Box", kCentre, {0, 0}, boxSize, colors::panel)->gameObject();
  engine::Text* heading =
      Label(box, "Title", kTop, {0, -20}, {boxSize.x, 70}, title, 46, colors::gold);
  heading->bold = true;
  page->SetActive(false);
  return {page, box};
}

void ServiceRow(GameObject* box, GameManager& gm) {
  const struct {
    const char* name;
    const char* caption;
    void (GameManager::*press)();
  } row[] = {{"Share", "Share", &GameManager::OnShare},
             {"MoreGames", "More", &GameManager::OnMoreGame},
             {"Leaderboard", "Top", &GameManager::OnLeaderBoard},
             {"Achievements", "Awards", &GameManager::OnAchievements}};
  float x = -255;
  for (const auto& b : row) {
    auto press = b.press;
    MakeButton(box, b.name, kBottom, {x, 20}, {92, 56}, b.caption, colors::blue,
               [&gm, press] { (gm.*press)(); });
    x += 102;
  }
  gm.youtubeSubs_LS = MakeButton(box, "Subscribe", kBottom, {x + 50, 20}, {190, 56}, "Subscribe",
                                 colors::red, [&gm] { gm.YouTubeScribeClick(); })
                          ->gameObject();
  gm.freecredit_LS = MakeButton(box, "FreeCoins", kBottom, {x + 50, 20}, {190, 56}, "Free Coins",
                                colors::green, [&gm] { gm.FreeCredit(); })
                         ->gameObject();
}

void PausePage(GameObject* canvas, GameManager& gm) {
  auto [page, box] = Page(canvas, "PausePanel", {640, 500}, "PAUSED");
  MakeButton(box, "Resume", kCentre, {0, 120}, {300, 70}, "Resume", colors::green,
             [&gm] { gm.OnHidePause(); });
  MakeButton(box, "Retry", kCentre, {-80, 35}, {140, 62}, "Retry", colors::blue,
             [&gm] { gm.OnRetryPause(); });
  MakeButton(box, "Home", kCentre, {80, 35}, {140, 62}, "Menu", colors::blue,
             [&gm] { gm.OnHomePause(); });
  Label(box, "SteeringCaption", kCentre, {0, -35}, {600, 40}, "Steering wheel on the", 26);
  MakeButton(box, "WheelLeft", kCentre, {-90, -90}, {170, 58}, "Left", colors::gold,
             [&gm] { gm.OnSteeringChange(-1); });
  MakeButton(box, "WheelRight", kCentre, {90, -90}, {170, 58}, "Right", colors::gold,
             [&gm] { gm.OnSteeringChange(1); });
  ServiceRow(box, gm);
  gm.pausePanel = page;
}

void SaveMePage(GameObject* canvas, GameManager& gm) {
  auto [page, box] = Page(canvas, "SaveMePanel", {600, 400}, "TIME'S UP!");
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
  Label(box, "Why", kCentre, {0, 40}, {560, 50}, "Mind the obstacles!", 30);
  MakeButton(box, "Home", kCentre, {-120, -70}, {200, 74}, "Menu", colors::blue,
             [&gm] { gm.OnHomeFail(); });
  GameObject* retry =
      MakeButton(box, "Retry", kCentre, {120, -70}, {200, 74}, "Retry", colors::green, [&gm] {
        gm.OnRetryFail();
      })->gameObject();
  retry->SetActive(false);  // shown three seconds in
  gm.levelFailedObj = page;
  gm.retryFailedBtn = retry;
}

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

void LoadingPage(GameManager& gm) {
  GameObject* canvas = Canvas("LoadingCanvas", 30);
  GameObject* page = Fill(canvas, "LoadingPanel");
  page->AddComponent<engine::Image>()->color = Color::FromBytes(12, 16, 26);
  Label(page, "Title", kCentre, {0, 80}, {600, 80}, "LOADING", 56, colors::gold)->bold = true;
  Box(page, "Bar", kCentre, {0, -20}, {640, 36}, Color::FromBytes(50, 56, 70));
  engine::Image* fill = Box(page, "Fill", kCentre, {0, -20}, {632, 28}, colors::green);
  fill->type = engine::Image::Type::Filled;
  fill->fillMethod = engine::Image::FillMethod::Horizontal;
  fill->SetFillAmount(0);
  gm.loadingFillImage = fill;
  gm.percentageLoading = Label(page, "Percent", kCentre, {0, -80}, {300, 50}, "0%", 34);
  page->SetActive(false);
  gm.loadingPanel = page;
}

}  // namespace

void BuildInGamePanels(GameManager& gm) {
  GameObject* canvas = Canvas("InGamePages", 10);
  PausePage(canvas, gm);
  SaveMePage(canvas, gm);
  FailedPage(canvas, gm);
  RatePage(canvas, gm);
  LoadingPage(gm);
}

}  // namespace game
