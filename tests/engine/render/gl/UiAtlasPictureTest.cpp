// The interface drawn through the atlas, in a few draw calls, is the picture it was with a
// texture per picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GlFixture.h"
#include "content/Scenes.h"
#include "engine/platform/Log.h"
#include "engine/render/gl/ShelfPacker.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace gltest;

namespace {

// Renders one scene twice, with the atlas off and then on, and compares the two pictures and their
// draw-call counts. ShootBoth fills the fixture's pictures and counts, and Compare reduces a pair
// of pictures to a Difference for the tests to judge. A separate test drives the packer alone,
// without a scene, through a fixed run of placements.
struct Difference {
  int worst = 0;      // largest channel difference
  int offPixels = 0;  // pixels with a channel more than 24 apart
};

// Walks the size of a, so b must be at least as large. A pixel counts once, by its worst channel:
// red 2 apart and green 30 apart give a worst of 30 and one off pixel.
Difference Compare(const PngImage& a, const PngImage& b) {
  Difference d;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(a.At(x, y, c) - b.At(x, y, c)));
      d.worst = std::max(d.worst, worst);
      if (worst > 24) ++d.offPixels;
    }
  return d;
}

class UiAtlasPictureTest : public GlFixture {
 protected:
  // The same frame drawn with and without the atlas.
  void ShootBoth(const std::string& name) {
    // Each count is read right after its own shot, before the same backend draws again. The atlas
    // is left switched on.
    backend().SetUiAtlas(false);
    own = Shoot(name + "_own");
    ownCalls = backend().stats().uiDrawCalls;
    backend().SetUiAtlas(true);
    atlas = Shoot(name + "_atlas");
    atlasCalls = backend().stats().uiDrawCalls;
  }
  PngImage own, atlas;
  int ownCalls = 0, atlasCalls = 0;
};

TEST_F(UiAtlasPictureTest, TheMenuLooksTheSameInFewCalls) {
  engine::Log::SetQuiet(true);
  game::RegisterScenes();
  ASSERT_TRUE(host().LoadScene("Menu"));
  host().Step(300);  // its panels have slid in
  ShootBoth("menu");
  ASSERT_EQ(own.width, atlas.width);
  const Difference d = Compare(own, atlas);
  // Fewer than one pixel in 500 may be off, so a 1000 by 500 picture must stay below 1000 such
  // pixels.
  EXPECT_LT(d.offPixels, own.width * own.height / 500) << "worst channel difference " << d.worst;
  EXPECT_GT(ownCalls, 20);
  // Drawn at half the game's size here, some pictures are shrunk and keep their own texture.
  EXPECT_LE(atlasCalls * 4, ownCalls) << atlasCalls << " against " << ownCalls;
}

TEST_F(UiAtlasPictureTest, TiledAndSharpPicturesKeepTheirOwnTexture) {
  auto checker = std::make_shared<Texture>("Checker", 2, 2, Color::white);
  checker->SetPixel(0, 0, Color::red);
  checker->SetPixel(1, 1, Color::red);
  checker->filterLinear = false;
  auto tile = std::make_shared<Texture>("Tile", 4, 4, Color::green);
  host().Build([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    auto place = [&](const char* name, Vec2 at) {
      GameObject* o = GameObject::Create(name, canvas);
      RectTransform& rt = RectTransform::Ensure(*o);
      rt.SetAnchors({0, 0}, {0, 0});
      rt.SetPivot({0, 0});
      rt.SetSizeDelta({200, 200});
      rt.SetAnchoredPosition(at);
      return o;
    };
    place("Sharp", {100, 100})->AddComponent<Image>()->SetSprite(checker);
    auto* tiled = place("Tiled", {400, 100})->AddComponent<RawImage>();
    tiled->SetTexture(tile);
    // Three repeats each way: coordinates past 1 need the texture to wrap, and inside an atlas
    // they would run into the neighbouring pictures.
    tiled->SetUvRect({0, 0, 3, 3});
    Text* label = place("Label", {700, 100})->AddComponent<Text>();
    label->SetText("ATLAS");
    label->SetFontSize(40);
    label->SetColor(Color::yellow);
  });
  host().Step();
  ShootBoth("tiled");
  const Difference d = Compare(own, atlas);
  EXPECT_EQ(d.offPixels, 0) << "worst channel difference " << d.worst;
  EXPECT_EQ(atlasCalls, 3) << "the sharp picture, the tiled one, and the text from the atlas";
}

TEST(ShelfPacker, PlacesRowByRowUntilFull) {
  engine::ShelfPacker packer(100);
  engine::ShelfPacker::Spot s;
  const struct {
    int w, h;
    bool fits;
    int x, y;
  } steps[] = {
      {60, 30, true, 0, 0},   {40, 10, true, 60, 0}, {10, 10, true, 0, 30},  // a new row
      {100, 50, true, 0, 40}, {50, 30, false, 0, 0},                         // too tall
      {10, 10, true, 0, 90},  {0, 5, false, 0, 0},   {101, 1, false, 0, 0},
  };
  // One packer takes the steps in order, so each depends on those before. The rows start at y 0,
  // 30 and 40, and the third ends at 90. A height of 30 would reach 120 and is refused, yet 10
  // still fits at 90, so a refusal must not use up space.
  for (const auto& step : steps) {
    SCOPED_TRACE(std::to_string(step.w) + "x" + std::to_string(step.h));
    const bool placed = packer.Place(step.w, step.h, s);
    EXPECT_EQ(placed, step.fits);
    if (placed) {
      EXPECT_EQ(s.x, step.x);
      EXPECT_EQ(s.y, step.y);
    }
  }
  // Only an empty packer has room for the full 100 by 100, so this shows that Clear gives back the
  // whole area.
  packer.Clear();
  ASSERT_TRUE(packer.Place(100, 100, s));
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.y, 0);
}

}  // namespace
