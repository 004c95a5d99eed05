// The menu drawn by the real renderer (skipped without a display): the main menu, level
// selection and the garage, each with its key control where the layout puts it. The
// pictures are left in the test's temporary folder for a look.
#include <array>

#include "content/Scenes.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/render/gl/GlFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Menu.h"

using namespace gltest;

namespace {

class MenuPicture : public GlFixture {
 public:
  // The colour of a UI element's face: just inside its left edge, halfway up, clear of its
  // caption, its icon and its rounded corners.
  // An arrow's holder is judged by the button in it.
  static std::array<int, 3> ColourAt(const PngImage& p, GameObject* element) {
    if (engine::Transform* face = element->transform().Find("Button")) element = face->gameObject();
    const engine::Rect r = element->GetComponent<engine::RectTransform>()->WorldRect();
    const Vec2 at = engine::Canvas::CanvasToScreen({r.x + 6, r.y + r.height * 0.5f});
    const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return {p.At(x, y, 0), p.At(x, y, 1), p.At(x, y, 2)};
  }
  static bool Orange(std::array<int, 3> c) {
    return c[0] > 200 && c[1] > 100 && c[1] < 180 && c[2] < 80;
  }
};

TEST_F(MenuPicture, ScreensShowTheirControls) {
  engine::Log::SetQuiet(true);
  game::Menu::countSBig = 0;
  game::RegisterScenes();
  ASSERT_TRUE(host().LoadScene("Menu"));
  host().StepSeconds(4.3f);
  game::Menu& m = *game::Menu::instance;
  const PngImage menu = Shoot("menu_main");
  EXPECT_TRUE(Orange(ColourAt(menu, m.playBottonMenu)));

  m.OnPlayAtMenu();
  host().StepSeconds(0.7f);
  m.OnLevelSelPlay(1);
  host().StepSeconds(1.8f);
  const PngImage levels = Shoot("menu_levels");
  EXPECT_TRUE(Orange(ColourAt(levels, m.nextLevelSel)));
  EXPECT_FALSE(Orange(ColourAt(levels, m.playBottonMenu)));

  m.OnLevelClick(1);
  host().StepSeconds(4.8f);
  const PngImage garage = Shoot("menu_garage");
  GameObject* play = host().engine().Find("MenuCanvas/GarageStore/Play");
  ASSERT_NE(play, nullptr);
  EXPECT_TRUE(Orange(ColourAt(garage, play)));
  EXPECT_TRUE(Orange(ColourAt(garage, m.nextVehicle)));
}

}  // namespace
