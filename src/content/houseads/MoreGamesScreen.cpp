// The more-games screen (the feature picture and a grid of game icons) and the free-credit
// page, whose offers another part of the game fills in.
#include <algorithm>

#include "content/houseads/HouseAdParts.h"
#include "crosspromo/JMoreGameList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game::houseads {

namespace {
constexpr int kIconColumns = 3, kIconRows = 2;
constexpr float kIcon = 160, kIconGap = 24;
// The grid begins 40 right of the 480-wide feature picture, at 556. Its width is 3 * 160 + 2 * 24
// = 528, so it ends at 1084 and leaves 36 of the 1120 panel, the same margin as on the left.
constexpr float kGridLeft = 36 + 480 + 40, kGridTop = -104;
constexpr float kGridWidth = kIconColumns * kIcon + (kIconColumns - 1) * kIconGap;

// The tiles that got a game, in rows of three, each row centred in the grid's width.
void LayOutIcons(const std::vector<engine::Image*>& icons) {
  std::vector<engine::Image*> shown;
  // Tests the icon's own active flag, not whether it is visible, so the layout also works while
  // the whole screen is hidden. Null entries are skipped.
  for (engine::Image* icon : icons)
    if (icon && icon->gameObject()->activeSelf()) shown.push_back(icon);
  const int count = static_cast<int>(shown.size());
  for (int k = 0; k < count; ++k) {
    const int row = k / kIconColumns, column = k % kIconColumns;
    // A last row may be short. With four icons, k = 3 falls in row 1, column 0, with inRow = 1 and
    // rowWidth = 160, so left = 556 + (528 - 160) / 2 = 740. With no icons the loop does not run.
    const int inRow = std::min(kIconColumns, count - row * kIconColumns);
    const float rowWidth = inRow * kIcon + (inRow - 1) * kIconGap;
    const float left = kGridLeft + (kGridWidth - rowWidth) / 2;
    engine::RectTransform::Ensure(*shown[k]->gameObject())
        .SetAnchoredPosition(
            {left + column * (kIcon + kIconGap), kGridTop - row * (kIcon + kIconGap)});
  }
}
}  // namespace

// Every icon slot is built up front and kept hidden; the list activates those that get a game and
// then calls onIconsFilled to close the gaps.
GameObject* BuildMoreGames(GameObject* canvas, JMoreGameList& list) {
  GameObject* screen = Fill(canvas, "MoreGames");
  GameObject* panel = DimmedPanel(screen, {1120, 620});
  Title(panel, "Title", kTop, {0, -14}, {800, 70}, "MORE GAMES", 44);
  Label(panel, "Featured", kTopLeft, {36, -104}, {480, 36}, "FEATURED", 24, colors::text,
        engine::TextAnchor::MiddleLeft, true);
  list.featureSprite = PictureSlot(panel, "FeatureSprite", kTopLeft, {36, -146}, {480, 270});
  list.featureSprite->SetPreserveAspect(true);
  Label(panel, "Hint", kTopLeft, {36, -428}, {480, 36}, "Tap a game to see it in the store", 20);
  // The list component can outlast a build, so old slots must go before new ones are added.
  list.moreGameIcons.clear();
  for (int r = 0; r < kIconRows; ++r)
    for (int c = 0; c < kIconColumns; ++c) {
      const Vec2 at{kGridLeft + c * (kIcon + kIconGap), kGridTop - r * (kIcon + kIconGap)};
      engine::Image* icon = PictureSlot(panel, "Icon" + std::to_string(r * kIconColumns + c),
                                        kTopLeft, at, {kIcon, kIcon});
      icon->gameObject()->SetActive(false);  // until a game's picture fills it
      list.moreGameIcons.push_back(icon);
    }
  // Stored on the list it refers to, so the reference lives as long as the callback. It reads
  // moreGameIcons when called, not now.
  list.onIconsFilled = [&list] { LayOutIcons(list.moreGameIcons); };
  MakeButton(panel, "Store", kBottom, {0, 30}, {320, 60}, "ALL OUR GAMES", colors::blue,
             OnDisplay([](JAdsHandler& h) { h.OpenAppStore(); }), 24);
  CloseButton(panel, OnDisplay([](JAdsHandler& h) { h.HideAll(); }));
  screen->SetActive(false);
  return screen;
}

// `content` is written without a check and must not be null. The area is 410 high and starts 20
// from the bottom, so it ends 90 below the panel's top, just clear of the title, which ends at 84.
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
