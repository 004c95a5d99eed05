// The interface's look drawn by the real renderer (skipped without a display), in windows of
// the shipped sizes: the buttons players read by shape carry their icons on every screen,
// painted for the size they are shown at; a pressed button looks different from a released
// one and a switched-off one plainly different from a live one; and the whole interface of a
// screen stays within a few draw calls. Pictures go to the test's temporary folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/Scenes.h"
#include "content/ui/Icons.h"
#include "content/ui/PressMotion.h"
#include "content/ui/UiKit.h"
#include "driving/PathCamera.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frontend/Menu.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "support/ShapedWindowTest.h"

namespace {

using namespace engine;

using testsupport::WindowShape;

// Runs each test once per window shape. Every check follows the same path: step the host, take a
// picture with Shoot, turn an element's rectangle into a pixel box, then measure the picture's
// pixels inside that box. Boxes follow the element's present position, so a box taken before a
// press and one taken after it can differ.
class UiLook : public testsupport::ShapedWindowTest {
 protected:
  // The element's rectangle on screen, in whole pixels (origin top-left).
  struct Box {
    int x0, y0, x1, y1;
  };
  // The canvas has y growing upwards and the screen has it growing downwards, so the top-left
  // corner comes from yMax and the bottom-right one from y. The near edges round up and the far
  // edges are cut down, which keeps only pixels wholly inside the element: an edge pair of 10.3
  // and 50.7 gives 11 and 50, with 50 itself excluded by the loops.
  static Box OnScreen(GameObject* o) {
    const Rect r = o->GetComponent<RectTransform>()->WorldRect();
    const Vec2 a = Canvas::CanvasToScreen({r.x, r.yMax()}),
               b = Canvas::CanvasToScreen({r.xMax(), r.y});
    return {static_cast<int>(std::ceil(a.x)), static_cast<int>(std::ceil(a.y)),
            static_cast<int>(b.x), static_cast<int>(b.y)};
  }
  // Counts the pixels of the box that pass the test, as a share from 0 to 1. The box is clipped to
  // the picture first, and a box with nothing left gives 0 instead of dividing by zero, so an icon
  // lying off the screen fails the lower limit in ExpectIcon.
  static float Share(const PngImage& p, Box b, bool (*light)(int, int, int)) {
    int hits = 0, all = 0;
    for (int y = std::max(b.y0, 0); y < std::min(b.y1, p.height); ++y)
      for (int x = std::max(b.x0, 0); x < std::min(b.x1, p.width); ++x) {
        ++all;
        hits += light(p.At(x, y, 0), p.At(x, y, 1), p.At(x, y, 2));
      }
    return all ? static_cast<float>(hits) / static_cast<float>(all) : 0;
  }
  // The button's icon is there, painted for the size it is drawn at (never shrunk, so it is
  // sharp), and shows as light shapes on the button's face.
  void ExpectIcon(const PngImage& p, const std::string& path, game::ui::Icon icon) {
    if (GameObject* button = Find(path)) ExpectIcon(p, button, path, icon);
  }
  // An ASSERT in here leaves only this helper, so the test goes on to the next icon after a
  // failure. The path serves just as a label in messages; the button itself is already found.
  void ExpectIcon(const PngImage& p, GameObject* button, const std::string& path,
                  game::ui::Icon icon) {
    EXPECT_TRUE(host_->IsReachable(button)) << path;
    Transform* t = button->transform().Find("Icon");
    // Either child name will do, and "Icon" wins if both are there.
    if (!t) t = button->transform().Find("LockIcon");
    ASSERT_NE(t, nullptr) << path << " has no icon";
    auto* image = t->gameObject()->GetComponent<Image>();
    ASSERT_TRUE(image && image->sprite()) << path;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the sprite's name begins with the icon's name. Whatever follows that prefix is not looked
    // at.
    EXPECT_EQ(image->sprite()->name().rfind(std::string("icon-") + game::ui::IconName(icon), 0), 0u)
        << path << " shows " << image->sprite()->name();
    const Box b = OnScreen(t->gameObject());
    const float drawn = static_cast<float>(std::max(b.x1 - b.x0, b.y1 - b.y0));
    // The rounding in OnScreen can take almost two pixels off a side, hence the slack of 2 here
    // and below. For an icon drawn 40 pixels wide, sprites from 38 to 58 pixels wide pass.
    EXPECT_GE(static_cast<float>(image->sprite()->width()), drawn - 2) << path << " is magnified";
    EXPECT_LE(static_cast<float>(image->sprite()->width()), drawn * 1.4f + 2)
        << path << " is shrunk";
    // A sum over 600 means the channels average more than 200, so white shapes count, while even a
    // pure blue face, at 255, does not.
    const float light = Share(p, b, [](int r, int g, int bl) { return r + g + bl > 600; });
    EXPECT_GT(light, 0.08f) << path << ": the icon does not show";
    EXPECT_LT(light, 0.9f) << path << ": the icon is a blank block";
  }
};

TEST_P(UiLook, EveryScreensButtonsShowTheirIcons) {
  using game::ui::Icon;
  ASSERT_TRUE(host_->LoadScene("Menu"));
  host_->StepSeconds(4.3f);
  game::Menu& m = *game::Menu::instance;
  const PngImage menu = Shoot("menu");
  ExpectIcon(menu, "MenuCanvas/BottomPanel/Settings", Icon::Gear);
  ExpectIcon(menu, "MenuCanvas/BottomPanel/Share", Icon::Share);
  ExpectIcon(menu, "MenuCanvas/Title/LEADERBOARD", Icon::Leaderboard);
  ExpectIcon(menu, "MenuCanvas/Title/ACHIEVEMENTS", Icon::Achievements);
  ExpectIcon(menu, "MenuCanvas/Title/MORE GAMES", Icon::MoreGames);
  // The limit of 60 is checked for the menu, the level selection and a level in play.
  EXPECT_LE(gl_.backend().stats().drawCalls, 60) << "the menu";

  m.OnSetting();
  host_->StepSeconds(1.2f);
  ExpectIcon(Shoot("settings"), "MenuCanvas/Settings/Sound", Icon::SoundOn);
  // The click goes through the interface, so the button must really take it, and the next picture
  // must show the other icon.
  ASSERT_TRUE(host_->ClickUI(Find("MenuCanvas/Settings/Sound")));
  host_->Step();
  ExpectIcon(Shoot("settings_sound_off"), "MenuCanvas/Settings/Sound", Icon::SoundOff);
  // Clicked a second time to put the sound back on before the test moves to other screens.
  ASSERT_TRUE(host_->ClickUI(Find("MenuCanvas/Settings/Sound")));
  m.OnCloseSetting();
  host_->StepSeconds(1.2f);

  m.OnPlayAtMenu();
  host_->StepSeconds(0.7f);
  m.OnLevelSelPlay(1);
  host_->StepSeconds(1.8f);
  const PngImage levels = Shoot("levels");
  ExpectIcon(levels, "MenuCanvas/NextLevelPage/Button", Icon::Next);
  // This counts on progress in which level 2 has not been opened yet.
  ExpectIcon(levels, "MenuCanvas/LevelPage1/Level2/Lock", Icon::Lock);
  EXPECT_LE(gl_.backend().stats().drawCalls, 60) << "level selection";

  ASSERT_TRUE(host_->LoadScene("InGame"));
  host_->Step();
  // Fetched after the scene is loaded, since the manager belongs to the level and not to the menu.
  game::GameManager* gm = game::GameManager::instance;
  ASSERT_NE(gm, nullptr);
  // If the scene has a camera flight, the game is started from it, so that the second that follows
  // leads to the HUD of a level in play.
  if (auto* flight = FindObjectOfType<game::PathCamera>()) flight->StartGame();
  host_->StepSeconds(1);
  const PngImage playing = Shoot("playing");
  ExpectIcon(playing, "InGameHud/PauseButton", Icon::Pause);
  ExpectIcon(playing, "InGameHud/CameraButton", Icon::Camera);
  ExpectIcon(playing, "InGameHud/HeadlightsButton", Icon::Headlights);
  EXPECT_LE(gl_.backend().stats().drawCalls, 60) << "a level in play";

  gm->OnPauseBtn();
  host_->Step();
  const PngImage paused = Shoot("paused");
  ExpectIcon(paused, "InGamePages/PausePanel/Box/Home", Icon::Home);
  ExpectIcon(paused, "InGamePages/PausePanel/Box/Retry", Icon::Retry);
  ExpectIcon(paused, "InGamePages/PausePanel/Box/Share", Icon::Share);
  ExpectIcon(paused, "InGamePages/PausePanel/Box/Leaderboard", Icon::Leaderboard);
  // The pause is lifted before the level is completed, so the results are not reached from a
  // paused game.
  gm->OnHidePause();
  host_->Step();

  // The star count is written through the returned reference, and it has to be there before
  // OnLevelCompleted runs.
  game::GameData::starCollected() = 2;
  gm->OnLevelCompleted();
  host_->StepSeconds(9);
  const PngImage results = Shoot("results");
  ExpectIcon(results, "InGameResults/LevelCompleted/Middle/Replay", Icon::Replay);
  // Goes by the manager's own list instead of fixed paths. Inactive buttons are skipped because
  // they are not on screen, and any name other than "Menu" or "Retry" must carry the Next icon.
  for (GameObject* b : gm->buttons) {
    if (!b->activeInHierarchy()) continue;
    const std::string name = b->name();
    const Icon want = name == "Menu" ? Icon::Home : name == "Retry" ? Icon::Retry : Icon::Next;
    ExpectIcon(results, b, "results/" + name, want);
  }
}

// Three buttons of the kit side by side: one held down, one released, one switched off.
TEST_P(UiLook, APressedButtonDiffersFromAReleasedOneAndASwitchedOffOneIsGrey) {
  engine::Button *held = nullptr, *released = nullptr, *off = nullptr;
  host_->Build([&] {
    GameObject* canvas = game::ui::Canvas("Look", 0);
    // All three share text, size and colour, so any difference in the pictures comes from their
    // state. Centres 300 apart with a width of 240 leave a gap of 60 between neighbours.
    held = game::ui::MakeButton(canvas, "Held", game::ui::kCentre, {-300, 0}, {240, 90}, "PLAY",
                                game::ui::colors::blue, nullptr);
    released = game::ui::MakeButton(canvas, "Released", game::ui::kCentre, {0, 0}, {240, 90},
                                    "PLAY", game::ui::colors::blue, nullptr);
    off = game::ui::MakeButton(canvas, "Off", game::ui::kCentre, {300, 0}, {240, 90}, "PLAY",
                               game::ui::colors::blue, nullptr);
  });
  off->SetInteractable(false);
  // Lets the switched-off look take effect before the first picture.
  host_->Step();
  const Box rest = OnScreen(held->gameObject());
  const PngImage before = Shoot("before");
  host_->PointerDown(Host::ScreenCentreOf(held->gameObject()));
  host_->StepSeconds(0.3f);
  // After 0.3 seconds the press must have run its full course, or the pictures would compare a
  // half-pressed button.
  EXPECT_FLOAT_EQ(held->GetComponent<game::ui::PressMotion>()->amount(), 1);
  const PngImage pressed = Shoot("pressed");

  // Held: darker and moved down a little (its top edge lower), released: unchanged.
  auto mean = [](const PngImage& p, Box b) {
    double sum = 0;
    int n = 0;
    for (int y = b.y0 + 8; y < b.y1 - 8; ++y)
      for (int x = b.x0 + 8; x < b.x0 + 20; ++x, ++n)
        sum += p.At(x, y, 0) + p.At(x, y, 1) + p.At(x, y, 2);
    return n ? sum / n : 0.0;
  };
  // Both pictures are read at the resting box, so the same pixels are compared; the face must lose
  // more than a tenth of its brightness.
  EXPECT_LT(mean(pressed, rest), mean(before, rest) * 0.9) << "the held face darkens";
  const Box moved = OnScreen(held->gameObject());
  // Screen y grows downwards, so a larger y0 is a lower top edge.
  EXPECT_GT(moved.y0, rest.y0) << "the held button sinks";
  EXPECT_LT(moved.x1 - moved.x0, rest.x1 - rest.x0) << "and shrinks a touch";
  const Box other = OnScreen(released->gameObject());
  EXPECT_NEAR(mean(pressed, other), mean(before, other), 1) << "the other button is as it was";

  // Let go, it comes back to where it was.
  host_->PointerUp(Host::ScreenCentreOf(held->gameObject()));
  host_->StepSeconds(0.3f);
  const Box back = OnScreen(held->gameObject());
  EXPECT_EQ(back.y0, rest.y0);
  EXPECT_EQ(back.x1 - back.x0, rest.x1 - rest.x0);

  // Switched off: drained of its blue, and pressing it does nothing.
  auto saturation = [](const PngImage& p, Box b) {
    const int x = b.x0 + 10, y = (b.y0 + b.y1) / 2;
    const int r = p.At(x, y, 0), g = p.At(x, y, 1), bl = p.At(x, y, 2);
    return std::max({r, g, bl}) - std::min({r, g, bl});
  };
  const Box offBox = OnScreen(off->gameObject());
  EXPECT_GT(saturation(before, other), 120) << "a live blue button is blue";
  EXPECT_LT(saturation(before, offBox), 40) << "a switched-off one is grey";
  host_->PointerDown(Host::ScreenCentreOf(off->gameObject()));
  host_->StepSeconds(0.3f);
  EXPECT_EQ(OnScreen(off->gameObject()).y0, offBox.y0) << "a switched-off button does not sink";
  host_->PointerUp(Host::ScreenCentreOf(off->gameObject()));
}

// All three shapes are 16:9, so the layout keeps its proportions while the pixel sizes change,
// which is what puts the choice of icon size to the test.
INSTANTIATE_TEST_SUITE_P(Windows, UiLook,
                         ::testing::Values(WindowShape{720, 405}, WindowShape{1280, 720},
                                           WindowShape{2560, 1440}),
                         testsupport::ShapeName);

}  // namespace
