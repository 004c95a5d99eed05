// The more-games screen (the feature picture and a grid of game icons) and the free-credit
// page, whose offers another part of the game fills in.
#include "content/houseads/HouseAdParts.h"
#include "crosspromo/JMoreGameList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::houseads {

namespace {
// The grid holds 3 x 2 = 6 icons.
constexpr int kIconColumns = 3, kIconRows = 2;
constexpr float kIcon = 160, kIconGap = 24;
}  // namespace

GameObject* BuildMoreGames(GameObject* canvas, JMoreGameList& list) {
  GameObject* screen = Fill(canvas, "MoreGames");
  GameObject* panel = DimmedPanel(screen, {1120, 620});
  // Title, feature column and icon grid are placed from the panel's top, the store button from its
  // bottom, so changing the panel's height moves them apart or together.
  Title(panel, "Title", kTop, {0, -14}, {800, 70}, "MORE GAMES", 44);
  Label(panel, "Featured", kTopLeft, {36, -104}, {480, 36}, "FEATURED", 24, colors::text,
        engine::TextAnchor::MiddleLeft, true);
  list.featureSprite = PictureSlot(panel, "FeatureSprite", kTopLeft, {36, -146}, {480, 270});
  list.featureSprite->SetPreserveAspect(true);
  Label(panel, "Hint", kTopLeft, {36, -428}, {480, 36}, "Tap a game to see it in the store", 20);
  // Emptied so that a second build does not keep pointers to earlier icons.
  list.moreGameIcons.clear();
  // Left margin 36, feature picture 480 and a gap of 40 put the first column at 556. The columns
  // start at 556, 740 and 924; the last ends at 1084, which leaves the same 36 on the right of the
  // 1120 wide panel.
  const float gridLeft = 36 + 480 + 40;
  for (int r = 0; r < kIconRows; ++r)
    for (int c = 0; c < kIconColumns; ++c) {
      // Filled row by row, so an icon's number equals its index in moreGameIcons: row 1, column 2
      // is Icon5.
      const Vec2 at{gridLeft + c * (kIcon + kIconGap), -104 - r * (kIcon + kIconGap)};
      list.moreGameIcons.push_back(PictureSlot(panel, "Icon" + std::to_string(r * kIconColumns + c),
                                               kTopLeft, at, {kIcon, kIcon}));
    }
  MakeButton(panel, "Store", kBottom, {0, 30}, {320, 60}, "ALL OUR GAMES", colors::blue,
             OnDisplay([](JAdsHandler& h) { h.OpenAppStore(); }), 24);
  CloseButton(panel, OnDisplay([](JAdsHandler& h) { h.HideAll(); }));
  screen->SetActive(false);
  return screen;
}

// Leaves an empty area of 780 x 410 in the 820 x 520 panel: 20 free on the left, right and bottom,
// and 90 at the top for the title. The pointer is written before returning, so `content` must not
// be null.
GameObject* BuildFreeCredit(GameObject* canvas, GameObject** content) {
  GameObject* screen = Fill(canvas, "FreeCredit");
  GameObject* panel = DimmedPanel(screen, {820, 520});
  Title(panel, "Title", kTop, {0, -14}, {700, 70}, "FREE COINS", 44);
  *content = Element(panel, "Content", kBottom, {0, 20}, {780, 410});
  CloseButton(panel, OnDisplay([](JAdsHandler& h) { h.HideAll(); }));
  screen->SetActive(false);
  return screen;
}

}  // namespace game::houseads
