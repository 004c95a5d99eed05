// The more-games screen (the feature picture and a grid of game icons) and the free-credit
// page, whose offers another part of the game fills in.
#include "content/houseads/HouseAdParts.h"
#include "crosspromo/JMoreGameList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::houseads {

using engine::TextAnchor;

namespace {
constexpr int kIconColumns = 3, kIconRows = 2;
constexpr float kIcon = 160, kIconGap = 24;
}  // namespace

GameObject* BuildMoreGames(GameObject* canvas, JMoreGameList& list) {
  GameObject* screen = Fill(canvas, "MoreGames");
  GameObject* panel = DimmedPanel(screen, {1120, 620});
  Label(panel, "Title", "MORE GAMES", 44, hang::top, {800, 70}, {0, -14},
        TextAnchor::MiddleCenter, colors::gold, true);
  Label(panel, "Featured", "FEATURED", 24, hang::topLeft, {480, 36}, {36, -104},
        TextAnchor::MiddleLeft, colors::text, true);
  list.featureSprite = PictureSlot(panel, "FeatureSprite", hang::topLeft, {480, 270}, {36, -146});
  list.featureSprite->preserveAspect = true;
  Label(panel, "Hint", "Tap a game to see it in the store", 20, hang::topLeft, {480, 36},
        {36, -428}, TextAnchor::MiddleCenter);
  list.moreGameIcons.clear();
  const float gridLeft = 36 + 480 + 40;
  for (int r = 0; r < kIconRows; ++r)
    for (int c = 0; c < kIconColumns; ++c) {
      const Vec2 at{gridLeft + c * (kIcon + kIconGap), -104 - r * (kIcon + kIconGap)};
      list.moreGameIcons.push_back(PictureSlot(
          panel, "Icon" + std::to_string(r * kIconColumns + c), hang::topLeft, {kIcon, kIcon}, at));
    }
  MakeButton(panel, "Store", "ALL OUR GAMES", hang::bottom, {320, 60}, {0, 30},
             colors::buttonBlue, OnDisplay([](JAdsHandler& h) { h.OpenAppStore(); }), 24);
  CloseButton(panel, OnDisplay([](JAdsHandler& h) { h.HideAll(); }));
  screen->SetActive(false);
  return screen;
}

GameObject* BuildFreeCredit(GameObject* canvas, GameObject** content) {
  GameObject* screen = Fill(canvas, "FreeCredit");
  GameObject* panel = DimmedPanel(screen, {820, 520});
  Label(panel, "Title", "FREE COINS", 44, hang::top, {700, 70}, {0, -14},
        TextAnchor::MiddleCenter, colors::gold, true);
  *content = Group(panel, "Content", hang::bottom, {780, 410}, {0, 20});
  CloseButton(panel, OnDisplay([](JAdsHandler& h) { h.HideAll(); }));
  screen->SetActive(false);
  return screen;
}

}  // namespace game::houseads
