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

constexpr float kColumnMargin = 16;

GameObject* SideCard(GameObject* screen, const std::string& name, bool right, Vec2 size,
                     const std::string& title) {
  const Hang h = right ? hang::right : hang::left;
  const float x = right ? -kColumnMargin : kColumnMargin;
  Box(screen, name + "Edge", h, size + Vec2{6, 6}, {x + (right ? 3.0f : -3.0f), 0}, kPanelEdge);
  GameObject* card = Box(screen, name, h, size, {x, 0}, kPanel)->gameObject();
  Label(card, "Title", title, 24, hang::top, {size.x, 44}, {0, -6}, TextAnchor::MiddleCenter,
        colors::gold, true);
  return card;
}

void InfoPanel(GameObject* card, std::vector<GameObject*>& info) {
  GameObject* panel = Box(card, "Info", hang::centre, {252, 300}, {0, 6}, colors::dark)->gameObject();
  const char* lines[] = {"SPONSORED", "A game from the", "makers of this one.",
                         "Tap its picture to", "open its store page."};
  float y = -24;
  for (const char* line : lines) {
    Label(panel, line, line, line == lines[0] ? 24 : 19, hang::top, {240, 40}, {0, y},
          TextAnchor::MiddleCenter, line == lines[0] ? colors::gold : colors::text,
          line == lines[0]);
    y -= line == lines[0] ? 60 : 40;
  }
  panel->SetActive(false);
  info.push_back(panel);
}

}  // namespace

GameObject* BuildExitPage(GameObject* canvas, JMoreGameList& list, std::vector<GameObject*>& info) {
  GameObject* screen = Fill(canvas, "ExitPage");
  GameObject* card = SideCard(screen, "Card", true, {280, 500}, "YOU MAY LIKE");
  engine::Image* pic = PictureSlot(card, "ExitSprite", hang::centre, {252, 336}, {0, 6});
  pic->preserveAspect = true;
  PressesButtonOf(card, "Play", "PLAY FREE", hang::bottom, {220, 52}, {0, 16},
                  colors::buttonGreen, pic);
  MakeButton(card, "InfoButton", "i", hang::topRight, {36, 36}, {-8, -8}, colors::buttonBlue,
             OnDisplay([](JAdsHandler& h) { h.OnShowInfoExitPage(); }), 22);
  InfoPanel(card, info);
  list.exitSprite = pic;
  screen->SetActive(false);
  return screen;
}

GameObject* BuildExitPage2(GameObject* canvas, JMoreGameList& list) {
  GameObject* screen = Fill(canvas, "ExitPage2");
  list.exitPics.clear();
  list.downloadPics.clear();
  for (int side = 0; side < 2; ++side) {
    GameObject* card = SideCard(screen, side ? "Right" : "Left", side == 1, {280, 600},
                                "MORE GAMES");
    for (int row = 0; row < 2; ++row) {
      const int i = side * 2 + row;
      const float top = -58.0f - row * 272.0f;
      engine::Image* tile =
          PictureSlot(card, "Tile" + std::to_string(i), hang::top, {200, 200}, {0, top});
      engine::Image* get = Box(card, "Download" + std::to_string(i), hang::top, {200, 48},
                               {0, top - 208}, colors::buttonGreen);
      get->gameObject()->AddComponent<engine::Button>();
      Label(get->gameObject(), "Caption", "DOWNLOAD", 22, hang::centre, {200, 48}, {0, 0},
            TextAnchor::MiddleCenter, colors::text, true);
      list.exitPics.push_back(tile);
      list.downloadPics.push_back(get);
    }
  }
  screen->SetActive(false);
  return screen;
}

}  // namespace game::houseads
