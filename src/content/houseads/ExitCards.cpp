// The exit cards: one promoted game (with an info panel) and the four tiles of the second
// exit page. They go with a centred panel of the game, so they stand in the side columns
// (each at most 300 wide; the game's panels leave 310 on either side of 1280).
#include "content/houseads/HouseAdParts.h"
#include "crosspromo/JMoreGameList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game::houseads {

using engine::TextAnchor;

namespace {

// The widest card here is 280, so it ends 16 + 280 = 296 from the screen's side and its edge at
// 299, just inside the 300 a column allows.
constexpr float kColumnMargin = 16;

// Boxes hang by the side they are anchored to, so an edge 6 wider would grow only inward; moving
// it 3 toward the screen's side leaves 3 showing all round. The edge is a sibling built before the
// card, so it lies beneath, and hiding the card alone would leave it standing.
GameObject* SideCard(GameObject* screen, const std::string& name, bool right, Vec2 size,
                     const std::string& title) {
  const Vec2 anchor = right ? kRight : kLeft;
  const float x = right ? -kColumnMargin : kColumnMargin;
  Box(screen, name + "Edge", anchor, {x + (right ? 3.0f : -3.0f), 0}, size + Vec2{6, 6},
      kPanelEdge);
  GameObject* card = Box(screen, name, anchor, {x, 0}, size, colors::panel)->gameObject();
  Title(card, "Title", kTop, {0, -6}, {size.x, 44}, title, 24);
  return card;
}

// Has the size and offset of the exit picture, so it covers exactly that when shown. It starts
// hidden and is handed out through `info`, which BuildHouseAdScreens passes to the display's
// handler.
void InfoPanel(GameObject* card, std::vector<GameObject*>& info) {
  GameObject* panel = Box(card, "Info", kCentre, {0, 6}, {252, 336}, colors::dark)->gameObject();
  Title(panel, "Heading", kTop, {0, -30}, {240, 40}, "SPONSORED", 24);
  const char* lines[] = {"A game from the", "makers of this one.", "Tap its picture to",
                         "open its store page."};
  float y = -90;
  for (const char* line : lines) {
    Label(panel, line, kTop, {0, y}, {240, 40}, line, 19);
    y -= 40;
  }
  panel->SetActive(false);
  info.push_back(panel);
}

}  // namespace

GameObject* BuildExitPage(GameObject* canvas, JMoreGameList& list, std::vector<GameObject*>& info) {
  GameObject* screen = Fill(canvas, "ExitPage");
  GameObject* card = SideCard(screen, "Card", true, {280, 500}, "YOU MAY LIKE");
  engine::Image* pic = PictureSlot(card, "ExitSprite", kCentre, {0, 6}, {252, 336});
  pic->SetPreserveAspect(true);
  // Presses whatever the picture's own button does at that moment, so the two cannot come to open
  // different games.
  PressesButtonOf(card, "Play", kBottom, {0, 16}, {220, 52}, "GET IT", colors::green, pic);
  MakeButton(card, "InfoButton", kTopRight, {14, 14}, {40, 40}, "i", colors::blue,
             OnDisplay([](JAdsHandler& h) { h.OnShowInfoExitPage(); }), 22);
  // Built after the picture so that it is drawn over it.
  InfoPanel(card, info);
  list.exitSprite = pic;
  screen->SetActive(false);
  return screen;
}

GameObject* BuildExitPage2(GameObject* canvas, JMoreGameList& list) {
  GameObject* screen = Fill(canvas, "ExitPage2");
  // The list component may have been on the display already, so entries from an earlier build are
  // dropped before new ones are added.
  list.exitPics.clear();
  list.downloadPics.clear();
  for (int side = 0; side < 2; ++side) {
    GameObject* card =
        SideCard(screen, side ? "Right" : "Left", side == 1, {280, 600}, "MORE GAMES");
    for (int row = 0; row < 2; ++row) {
      // Numbers run down the left card, then the right: side 1, row 1 gives 3. Both lists are
      // filled in this order, so one index means the same game in each.
      const std::string i = std::to_string(side * 2 + row);
      // Row 0 starts at -58 and its button ends at -314; row 1 starts at -330, leaving a gap of
      // 16.
      const float top = -58.0f - row * 272.0f;
      engine::Image* tile = PictureSlot(card, "Tile" + i, kTop, {0, top}, {200, 200});
      engine::Button* get = MakeButton(card, "Download" + i, kTop, {0, top - 208}, {200, 48},
                                       "DOWNLOAD", colors::green, nullptr, 22);
      list.exitPics.push_back(tile);
      list.downloadPics.push_back(get->gameObject()->GetComponent<engine::Image>());
    }
  }
  screen->SetActive(false);
  return screen;
}

}  // namespace game::houseads
