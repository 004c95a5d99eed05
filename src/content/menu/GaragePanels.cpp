// The garage's panels: back button, tab bar, vehicle arrows and the shop strip.
#include "content/menu/MenuPanels.h"
#include "content/menu/MenuTextures.h"
#include "content/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frontend/Menu.h"

namespace game::menu {

using namespace ui;

namespace {

using engine::TextAnchor;

// An arrow button inside a 150 x 130 holder hung on the left or right edge.
GameObject* Arrow(GameObject* canvas, const std::string& name, bool right, float x,
                  std::function<void()> onClick) {
  GameObject* holder = Element(canvas, name, right ? kRight : kLeft, {x, 20}, {150, 130});
  MakeButton(holder, "Button", kCentre, {0, 0}, {100, 100}, right ? ">" : "<", colors::orange,
             std::move(onClick), 60);
  return holder;
}

void BuildStats(Menu& m, GameObject* tab) {
  m.topSpeedTxt = Label(tab, "TopSpeed", kLeft, {40, 70}, {420, 44}, "Top Speed: 50mph", 28,
                        colors::text, TextAnchor::MiddleLeft, true);
  const char* names[] = {"SPEED", "BRAKE", "HANDLING"};
  const Color fills[] = {colors::orange, colors::blue, colors::green};
  engine::Image** bars[] = {&m.speedBar, &m.brakeBar, &m.handlingBar};
  for (int i = 0; i < 3; ++i) {
    const float y = 20.0f - 45.0f * static_cast<float>(i);
    Label(tab, names[i], kLeft, {40, y}, {140, 30}, names[i], 22, colors::text,
          TextAnchor::MiddleLeft);
    *bars[i] = Bar(tab, std::string(names[i]) + "Bar", kLeft, {190, y}, {300, 22}, fills[i]);
  }
}

void BuildShop(Menu& m, GameObject* tab) {
  Box(tab, "CoinIcon", kCentre, {-10, 70}, {40, 40}, Color::white)->SetSprite(CoinPicture());
  m.priceText = Label(tab, "Price", kCentre, {125, 70}, {220, 50}, "0", 34, colors::gold,
                      TextAnchor::MiddleLeft, true);
  m.vehicleBuyBtn = MakeButton(
                        tab, "Buy", kCentre, {90, 0}, {260, 70}, "BUY", colors::green,
                        [&m] { m.OnPurchase(); }, 32)
                        ->gameObject();
  engine::Image* owned = Box(tab, "Owned", kCentre, {90, 0}, {260, 70}, colors::dark);
  Label(owned->gameObject(), "Caption", kCentre, {0, 0}, {260, 70}, "OWNED", 32, colors::green,
        TextAnchor::MiddleCenter, true);
  m.vehiclePurchasedSymbol = owned->gameObject();
  engine::Button* watch = MakeButton(
      tab, "WatchToUnlock", kCentre, {90, -75}, {260, 60}, "", colors::blue,
      [&m] {
        m.OnClick();
        m.OnWatchToUnlockCar();
      },
      26);
  Label(watch->gameObject(), "Watch", kLeft, {56, 0}, {90, 60}, "WATCH", 20, colors::text,
        TextAnchor::MiddleLeft, true);  // right of the video icon
  m.watchToUnlockCarNText = Label(watch->gameObject(), "Count", kRight, {-12, 0}, {136, 60},
                                  "5X VIDEO", 22, colors::gold, TextAnchor::MiddleRight, true);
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
  m.parkNowBtn = MakeButton(
                     s, "Play", kRight, {-40, 0}, {260, 110}, "PLAY", colors::orange,
                     [&m] { m.OnParkNow(); }, 46)
                     ->gameObject();
  // The vehicle's name, just above the strip under the turntable.
  m.vehicleNameTxt = Title(s, "VehicleName", kTop, {0, 60}, {760, 56}, "");
  m.bottomStorePanel = s;
}

}  // namespace

void BuildGaragePanels(Menu& m, GameObject* canvas) {
  // Hung from the bottom-left corner with the button just above the shop strip, so at y -800
  // it is below the screen whatever the window's shape.
  GameObject* back = Element(canvas, "GarageBack", kBottomLeft, {0, -800}, {220, 310});
  MakeButton(
      back, "Button", kTop, {0, -10}, {180, 64}, "BACK", colors::grey, [&m] { m.OnGarageBack(); },
      26);
  m.backButton = back;

  // Tab bar at the top centre, 90 high: at y 100 it is above the screen.
  engine::Image* tabs = Box(canvas, "GarageTabs", kTop, {0, 100}, {320, 90}, colors::strip);
  Label(tabs->gameObject(), "Garage", kCentre, {0, 4}, {320, 80}, "GARAGE", 34, colors::text,
        TextAnchor::MiddleCenter, true);
  m.onButtonLeft =
      Box(tabs->gameObject(), "Highlight", kBottom, {0, 8}, {260, 6}, colors::gold)->gameObject();
  m.topTaps = tabs->gameObject();

  m.nextVehicle =
      Arrow(canvas, "NextVehicle", true, Menu::kNextArrowAwayX, [&m] { m.OnNextVehicle(); });
  m.backVehicle =
      Arrow(canvas, "BackVehicle", false, Menu::kBackVehicleAwayX, [&m] { m.OnPreVehicle(); });
  BuildShopStrip(m, canvas);
}

}  // namespace game::menu
