// The menu's modal panels: exit page, unlock offer, success and shop messages, loading.
#include <initializer_list>

#include "content/menu/MenuPanels.h"
#include "content/ui/UiKit.h"
#include "engine/platform/CanQuit.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "frontend/Menu.h"

namespace game::menu {

using namespace ui;

namespace {

using engine::TextAnchor;

// One button of a MessagePanel row. The caption also becomes the button object's name, so captions
// within one panel should differ.
struct Choice {
  const char* caption;
  Color color;
  std::function<void()> onClick;
};

// A hidden modal with a heading, one line of text and up to three buttons in a row.
GameObject* MessagePanel(GameObject* canvas, const std::string& name, const std::string& heading,
                         const std::string& body, std::initializer_list<Choice> choices,
                         engine::Text** bodyText = nullptr) {
  // Modal hands back two objects: the full-screen layer, which is returned so the menu can show or
  // hide the panel, and the inner box, which becomes the parent of the contents.
  GameObject* box = nullptr;
  GameObject* layer = Modal(canvas, name, {640, 360}, &box);
  Title(box, "Heading", kTop, {0, -20}, {640, 70}, heading);
  engine::Text* text = Label(box, "Body", kCentre, {0, 20}, {580, 110}, body, 26);
  // Only a caller that changes the message later passes bodyText; for the others the body stays as
  // built.
  if (bodyText) *bodyText = text;
  const float count = static_cast<float>(choices.size());
  float i = 0;
  engine::Button* last = nullptr;
  for (const Choice& c : choices) {
    // Centres the row on the box with a 200 step: three buttons land at -200, 0 and 200, two at
    // -100 and 100, one at 0. At 185 wide they keep a gap of 15, and three span 585 of the box's
    // 640; a fourth would stick out on both sides.
    const float x = (i - (count - 1) / 2) * 200;
    last =
        MakeButton(box, c.caption, kBottom, {x, 30}, {185, 64}, c.caption, c.color, c.onClick, 22);
    ++i;
  }
  // The order of the choices matters: the last one gets the BackButton, so the harmless way out
  // must end the list. With an empty list last stays null and nothing is attached.
  if (last) last->gameObject()->AddComponent<engine::BackButton>();  // its close or OK
  return layer;
}

void BuildExitPage(Menu& m, GameObject* canvas) {
  GameObject* box = nullptr;
  m.ExitPage = Modal(canvas, "ExitPage", {660, 420}, &box);
  Title(box, "Heading", kTop, {0, -20}, {660, 70}, "LEAVING ALREADY?");
  m.FeedBackUsTxt_Exit = Label(box, "FeedBack", kCentre, {0, 85}, {600, 40}, "FEEDBACK US", 24,
                               colors::text, TextAnchor::MiddleCenter, true);
  // Starts hidden; the menu keeps the pointer, so it can be switched on without a rebuild.
  m.FeedBackUsTxt_Exit->gameObject()->SetActive(false);
  m.rateTxt_Exit = Label(box, "RateQuestion", kCentre, {0, 40}, {600, 50}, "", 28);
  // The click handlers capture the menu by reference, here and in the panels below, so the menu
  // must outlive these buttons.
  MakeButton(
      box, "Rate", kCentre, {0, -40}, {240, 60}, "RATE US", colors::blue,
      [&m] { m.OnRateToGet200(); }, 24);
  // Without a quit (in a browser) staying is the one choice, in the middle.
  if (engine::kCanQuit)
    MakeButton(
        box, "Quit", kBottom, {-120, 30}, {200, 64}, "QUIT", colors::grey, [&m] { m.OnQuit(); },
        26);
  // Beside Quit the two centres are 240 apart, which leaves 40 between buttons 200 wide. The
  // BackButton sits on Stay, so going back dismisses the page instead of quitting.
  MakeButton(
      box, "Stay", kBottom, {engine::kCanQuit ? 120.f : 0.f, 30}, {200, 64}, "STAY", colors::orange,
      [&m] { m.OnCloseExitPage(); }, 26)
      ->gameObject()
      ->AddComponent<engine::BackButton>();
}

void BuildRewardPanels(Menu& m, GameObject* canvas) {
  m.unLockPanel =
      MessagePanel(canvas, "UnlockLevel", "LEVEL LOCKED", "Watch a video or share to unlock it",
                   {{"WATCH VIDEO", colors::green, [&m] { m.OnVideoForUnlock(); }},
                    {"SHARE", colors::blue, [&m] { m.OnShareToUnlock(); }},
                    {"CLOSE", colors::grey, [&m] { m.OnUnlockPanelClose(); }}});
  // Video and share have separate panels because each OK calls its own close handler on the menu.
  m.succUnlockLevelPanelByVideo =
      MessagePanel(canvas, "LevelUnlockedByVideo", "LEVEL UNLOCKED", "Thanks for watching!",
                   {{"OK", colors::orange, [&m] { m.OnCloseSuccUnlockLevelPanelByVide(); }}});
  m.succUnlockLevelPanelByShare =
      MessagePanel(canvas, "LevelUnlockedByShare", "LEVEL UNLOCKED", "Thanks for sharing!",
                   {{"OK", colors::orange, [&m] { m.OnCloseSuccUnlockLevelPanelByShare(); }}});
  m.succ200CoinsPanelByVideo =
      MessagePanel(canvas, "CoinsByVideo", "+200 COINS", "Thanks for watching!",
                   {{"OK", colors::orange, [&m] { m.OnSuccess200CoinsPanelCloseByVideo(); }}});
  m.succ200CoinsPanelByShare =
      MessagePanel(canvas, "CoinsByShare", "+200 COINS", "Thanks for sharing!",
                   {{"OK", colors::orange, [&m] { m.OnSuccess200CoinsPanelCloseByShare(); }}});
}

void BuildShopPanels(Menu& m, GameObject* canvas) {
  m.vehicleUnlockPanel =
      MessagePanel(canvas, "VehicleBought", "VEHICLE UNLOCKED", "It is yours now. Enjoy the ride!",
                   {{"OK", colors::orange, [&m] { m.OnVehicleUnlockPanelClose(); }}});
  m.onWatchSuccessForCarPanel =
      MessagePanel(canvas, "VehicleByVideos", "VEHICLE UNLOCKED", "Thanks for watching!",
                   {{"OK", colors::orange, [&m] { m.CloseSuccCarPanel(); }}});
  // The body given here is only the starting text, since noCoinsTxt receives the label itself.
  m.noCoinsPanel =
      MessagePanel(canvas, "NoCoins", "NOT ENOUGH COINS", "Watch a video to get 200 coins",
                   {{"GET 200", colors::green, [&m] { m.OnWatchToGet200(); }},
                    {"CLOSE", colors::grey, [&m] { m.OnCloseNoCoinsPanel(); }}},
                   &m.noCoinsTxt);
}

void BuildLoadPanel(Menu& m, GameObject* canvas) {
  const LoadingScreen loading = MakeLoadingScreen(canvas, "Loading");
  m.loadPanel = loading.page;
  m.loadingFillImage = loading.fill;
  m.percentageLoading = loading.percentage;
}

}  // namespace

// The four builders fill separate fields of the menu and read none of each other's, so no data
// depends on their order.
void BuildOverlayPanels(Menu& m, GameObject* canvas) {
  BuildRewardPanels(m, canvas);
  BuildShopPanels(m, canvas);
  BuildExitPage(m, canvas);
  BuildLoadPanel(m, canvas);
}

}  // namespace game::menu
