// The menu's modal panels: exit page, unlock offer, success and shop messages, loading.
#include <initializer_list>

#include "content/menu/MenuPanels.h"
#include "content/menu/MenuUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/Menu.h"

namespace game::menu {

namespace {

using engine::TextAnchor;

struct Choice {
  const char* caption;
  Color color;
  std::function<void()> onClick;
};

// A hidden modal with a heading, one line of text and up to three buttons in a row.
GameObject* MessagePanel(GameObject* canvas, const std::string& name, const std::string& heading,
                         const std::string& body, std::initializer_list<Choice> choices) {
  GameObject* box = nullptr;
  GameObject* layer = Modal(canvas, name, {640, 360}, &box);
  Label(box, "Heading", heading, 40, hang::top, {640, 70}, {0, -20}, TextAnchor::MiddleCenter,
        colors::gold, true);
  Label(box, "Body", body, 26, hang::centre, {580, 100}, {0, 20});
  const float count = static_cast<float>(choices.size());
  float i = 0;
  for (const Choice& c : choices) {
    const float x = (i - (count - 1) / 2) * 200;
    MakeButton(box, c.caption, c.caption, hang::bottom, {185, 64}, {x, 30}, c.color, c.onClick, 22);
    ++i;
  }
  return layer;
}

void BuildExitPage(Menu& m, GameObject* canvas) {
  GameObject* box = nullptr;
  m.ExitPage = Modal(canvas, "ExitPage", {660, 420}, &box);
  Label(box, "Heading", "LEAVING ALREADY?", 40, hang::top, {660, 70}, {0, -20},
        TextAnchor::MiddleCenter, colors::gold, true);
  m.FeedBackUsTxt_Exit = Label(box, "FeedBack", "FEEDBACK US", 24, hang::centre, {600, 40}, {0, 85},
                               TextAnchor::MiddleCenter, colors::text, true);
  m.FeedBackUsTxt_Exit->gameObject()->SetActive(false);
  m.rateTxt_Exit = Label(box, "RateQuestion", "", 28, hang::centre, {600, 50}, {0, 40});
  MakeButton(
      box, "Rate", "RATE US", hang::centre, {240, 60}, {0, -40}, colors::buttonBlue,
      [&m] { m.OnRateToGet200(); }, 24);
  MakeButton(box, "Quit", "QUIT", hang::bottom, {200, 64}, {-120, 30}, colors::buttonGrey,
             [&m] { m.OnQuit(); });
  MakeButton(box, "Stay", "STAY", hang::bottom, {200, 64}, {120, 30}, colors::button,
             [&m] { m.OnCloseExitPage(); });
}

void BuildRewardPanels(Menu& m, GameObject* canvas) {
  m.unLockPanel =
      MessagePanel(canvas, "UnlockLevel", "LEVEL LOCKED", "Watch a video or share to unlock it",
                   {{"WATCH VIDEO", colors::buttonGreen, [&m] { m.OnVideoForUnlock(); }},
                    {"SHARE", colors::buttonBlue, [&m] { m.OnShareToUnlock(); }},
                    {"CLOSE", colors::buttonGrey, [&m] { m.OnUnlockPanelClose(); }}});
  m.succUnlockLevelPanelByVideo =
      MessagePanel(canvas, "LevelUnlockedByVideo", "LEVEL UNLOCKED", "Thanks for watching!",
                   {{"OK", colors::button, [&m] { m.OnCloseSuccUnlockLevelPanelByVide(); }}});
  m.succUnlockLevelPanelByShare =
      MessagePanel(canvas, "LevelUnlockedByShare", "LEVEL UNLOCKED", "Thanks for sharing!",
                   {{"OK", colors::button, [&m] { m.OnCloseSuccUnlockLevelPanelByShare(); }}});
  m.succ200CoinsPanelByVideo =
      MessagePanel(canvas, "CoinsByVideo", "+200 COINS", "Thanks for watching!",
                   {{"OK", colors::button, [&m] { m.OnSuccess200CoinsPanelCloseByVideo(); }}});
  m.succ200CoinsPanelByShare =
      MessagePanel(canvas, "CoinsByShare", "+200 COINS", "Thanks for sharing!",
                   {{"OK", colors::button, [&m] { m.OnSuccess200CoinsPanelCloseByShare(); }}});
}

void BuildShopPanels(Menu& m, GameObject* canvas) {
  m.vehicleUnlockPanel =
      MessagePanel(canvas, "VehicleBought", "VEHICLE UNLOCKED", "It is yours now. Enjoy the ride!",
                   {{"OK", colors::button, [&m] { m.OnVehicleUnlockPanelClose(); }}});
  m.onWatchSuccessForCarPanel =
      MessagePanel(canvas, "VehicleByVideos", "VEHICLE UNLOCKED", "Thanks for watching!",
                   {{"OK", colors::button, [&m] { m.CloseSuccCarPanel(); }}});
  m.noCoinsPanel =
      MessagePanel(canvas, "NoCoins", "NOT ENOUGH COINS", "Watch a video to get 200 coins",
                   {{"GET 200", colors::buttonGreen, [&m] { m.OnWatchToGet200(); }},
                    {"CLOSE", colors::buttonGrey, [&m] { m.OnCloseNoCoinsPanel(); }}});
}

void BuildLoadPanel(Menu& m, GameObject* canvas) {
  GameObject* layer = Fill(canvas, "Loading");
  layer->AddComponent<engine::Image>()->color = Color::FromBytes(12, 22, 40);
  Label(layer, "Heading", "LOADING", 56, hang::centre, {800, 90}, {0, 80}, TextAnchor::MiddleCenter,
        colors::gold, true);
  m.loadingFillImage = Bar(layer, "Bar", hang::centre, {640, 34}, {0, 0}, colors::button);
  m.loadingFillImage->SetFillAmount(0);
  m.percentageLoading = Label(layer, "Percentage", "0%", 32, hang::centre, {300, 60}, {0, -60},
                              TextAnchor::MiddleCenter, colors::text, true);
  layer->SetActive(false);
  m.loadPanel = layer;
}

}  // namespace

void BuildOverlayPanels(Menu& m, GameObject* canvas) {
  BuildRewardPanels(m, canvas);
  BuildShopPanels(m, canvas);
  BuildExitPage(m, canvas);
  BuildLoadPanel(m, canvas);
}

}  // namespace game::menu
