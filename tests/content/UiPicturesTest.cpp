#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ingame/UiPictures.h"
#include "engine/host/Host.h"
#include "engine/render/gl/PngFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/GlWindow.h"

using namespace engine;

namespace {

TEST(UiPicturesTest, EachPictureIsPaintedOnceAndShared) {
  EXPECT_EQ(game::ui::StarPicture(), game::ui::StarPicture());
  EXPECT_EQ(game::ui::ArrowPicture(90), game::ui::DirectionPictures()[1]);
  EXPECT_NE(game::ui::ArrowPicture(45), game::ui::ArrowPicture(315));
  EXPECT_NE(game::ui::PedalPicture(true), game::ui::PedalPicture(false));
}

// Draws the shared circle picture over the whole screen with a renderer of its own and
// returns the picture; an empty one when there is no display.
PngImage DrawCircleWithFreshRenderer(const std::string& name) {
  testsupport::GlWindow gl;
  if (!gl.Open(320, 180)) return {};
  Host host;
  host.Build([] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    GameObject* o = GameObject::Create("Circle", canvas);
    RectTransform& rt = RectTransform::Ensure(*o);
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    Image* image = o->AddComponent<Image>();
    image->SetColor(Color::green);
    image->SetSprite(game::ui::CirclePicture());
  });
  return gl.Shoot(host.engine(), name);
}

// The shared picture outlives each renderer; every later renderer must still show it, not a
// blank or stale copy from the one that went away.
TEST(UiPicturesTest, SharedPictureShowsUnderEveryRendererInTurn) {
  for (int round = 0; round < 3; ++round) {
    const PngImage p = DrawCircleWithFreshRenderer("shared_circle_" + std::to_string(round));
    if (p.width == 0) GTEST_SKIP() << "no display for OpenGL";
    EXPECT_GT(p.At(p.width / 2, p.height / 2, 1), 200) << "round " << round;
    EXPECT_LT(p.At(2, 2, 1), 60) << "round " << round;  // outside the circle
  }
}

}  // namespace
