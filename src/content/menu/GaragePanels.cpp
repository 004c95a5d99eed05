// The garage's panels: back button, tab bar, vehicle arrows and the shop strip.
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuTextures.h"
#include "content/menu/MenuUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/Menu.h"

namespace game::menu {

namespace {

using engine::TextAnchor;

// An arrow button inside a 150 x 130 holder hung on the left or right edge.
GameObject* Arrow(GameObject* canvas, const std::string& name, bool right, float x,
                  std::function<void()> onClick) {
  GameObject* holder = Group(canvas, name, right ? hang::right : hang::left, {150, 130}, {x, 20});
  MakeButton(holder, "Button", right ? ">" : "<", hang::centre, {100, 100}, {0, 0}, colors::button,
             std::move(onClick), 60);
  return holder;
}

void BuildStats(Menu& m, GameObject* tab) {
  m.topSpeedTxt = Label(tab, "TopSpeed", "Top Speed: 50mph", 28, hang::left, {420, 44}, {40, 70},
                        TextAnchor::MiddleLeft, colors::text, true);
  const char* names[] = {"SPEED", "BRAKE", "HANDLING"};
  const Color fills[] = {colors::button, colors::buttonBlue, colors::buttonGreen};
  engine::Image** bars[] = {&m.speedBar, &m.brakeBar, &m.handlingBar};
  for (int i = 0; i < 3; ++i) {
    const float y = 20.0f - 45.0f * static_cast<float>(i);
    Label(tab, names[i], names[i], 22, hang::left, {140, 30}, {40, y}, TextAnchor::MiddleLeft);
    *bars[i] = Bar(tab, std::string(names[i]) + "Bar", hang::left, {300, 22}, {190, y}, fills[i]);
  }
}

void BuildShop(Menu& m, GameObject* tab) {
  Box(tab, "CoinIcon", hang::centre, {40, 40}, {-10, 70}, Color::white)->sprite = CoinPicture();
  m.priceText = Label(tab, "Price", "0", 34, hang::centre, {220, 50}, {125, 70},
                      TextAnchor::MiddleLeft, colors::gold, true);
  m.vehicleBuyBtn = MakeButton(
                        tab, "Buy", "BUY", hang::centre, {260, 70}, {90, 0}, colors::buttonGreen,
                        [&m] { m.OnPurchase(); }, 32)
                        ->gameObject();
  engine::Image* owned = Box(tab, "Owned", hang::centre, {260, 70}, {90, 0}, colors::dark);
  Label(owned->gameObject(), "Caption", "OWNED", 32, hang::centre, {260, 70}, {0, 0},
        TextAnchor::MiddleCenter, colors::buttonGreen, true);
  m.vehiclePurchasedSymbol = owned->gameObject();
  engine::Button* watch = MakeButton(tab, "WatchToUnlock", "", hang::centre, {260, 60}, {90, -75},
                                     colors::buttonBlue, [&m] {
                                       m.OnClick();
                                       m.OnWatchToUnlockCar();
                                     });
  Label(watch->gameObject(), "Watch", "WATCH", 20, hang::left, {100, 60}, {12, 0},
        TextAnchor::MiddleLeft, colors::text, true);
  m.watchToUnlockCarNText = Label(watch->gameObject(), "Count", "5X VIDEO", 22, hang::right,
                                  {136, 60}, {-12, 0}, TextAnchor::MiddleRight, colors::gold, true);
  m.watchToUnlockCar = watch->gameObject();
}

void BuildShopStrip(Menu& m, GameObject* canvas) {
  // 230 high along the bottom: at y -800 it is far below the screen.
  engine::Image* strip = Strip(canvas, "GarageStore", false, 230, -800, colors::strip);
  GameObject* s = strip->gameObject();
  GameObject* tab = Fill(s, "GarageTab");
  BuildStats(m, tab);
  BuildShop(m, tab);
  m.garageObj = tab;
  MakeButton(
      s, "Play", "PLAY", hang::right, {260, 110}, {-40, 0}, colors::button, [&m] { m.OnParkNow(); },
      46);
  m.bottomStorePanel = s;
}

}  // namespace

void BuildGaragePanels(Menu& m, GameObject* canvas) {
  // Hung from the bottom-left corner with the button just above the shop strip, so at y -800
  // it is below the screen whatever the window's shape.
  GameObject* back = Group(canvas, "GarageBack", hang::bottomLeft, {220, 310}, {0, -800});
  MakeButton(back, "Button", "BACK", hang::top, {180, 64}, {0, -10}, colors::buttonGrey,
             [&m] { m.OnGarageBack(); });
  m.backButton = back;

  // Tab bar at the top centre, 90 high: at y 100 it is above the screen.
  engine::Image* tabs = Box(canvas, "GarageTabs", hang::top, {320, 90}, {0, 100}, colors::strip);
  Label(tabs->gameObject(), "Garage", "GARAGE", 34, hang::centre, {320, 80}, {0, 4},
        TextAnchor::MiddleCenter, colors::text, true);
  m.onButtonLeft =
      Box(tabs->gameObject(), "Highlight", hang::bottom, {260, 6}, {0, 8}, colors::gold)
          ->gameObject();
  m.topTaps = tabs->gameObject();

  m.nextVehicle = Arrow(canvas, "NextVehicle", true, 820, [&m] { m.OnNextVehicle(); });
  m.backVehicle = Arrow(canvas, "BackVehicle", false, -2448, [&m] { m.OnPreVehicle(); });
  BuildShopStrip(m, canvas);
}

}  // namespace game::menu
