// Smaller copies of a picture made on the CPU: their sizes down to 1 x 1, the mean colours,
// and a shrunk picture drawn smooth with them.
#include <gtest/gtest.h>

#include <memory>

#include "GlFixture.h"
#include "engine/render/gl/MipLevels.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

using namespace gltest;

namespace {

std::vector<uint8_t> Checker(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width * height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[static_cast<size_t>(y * width + x) * 4];
      const bool red = (x + y) % 2 == 0;
      p[0] = red ? 255 : 0;
      p[1] = 0;
      p[2] = red ? 0 : 255;
      p[3] = 255;
    }
  return rgba;
}

TEST(MipLevels, HalveDownToOnePixel) {
  const struct {
    int width, height;
    std::vector<std::pair<int, int>> sizes;
  } cases[] = {
      {8, 8, {{4, 4}, {2, 2}, {1, 1}}},
      {8, 2, {{4, 1}, {2, 1}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {1, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const auto levels =
        engine::MipLevelsBelow(c.width, c.height, Checker(c.width, c.height).data());
    ASSERT_EQ(levels.size(), c.sizes.size());
    for (size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first);
      EXPECT_EQ(levels[i].height, c.sizes[i].second);
      EXPECT_EQ(levels[i].rgba.size(), static_cast<size_t>(levels[i].width * levels[i].height * 4));
    }
  }
  EXPECT_TRUE(engine::MipLevelsBelow(0, 4, nullptr).empty());
}

TEST(MipLevels, EachPixelIsTheMeanOfItsBlock) {
  const auto levels = engine::MipLevelsBelow(4, 4, Checker(4, 4).data());
  ASSERT_FALSE(levels.empty());
  for (size_t i = 0; i < levels[0].rgba.size(); i += 4) {
    EXPECT_EQ(levels[0].rgba[i], 128);  // half red, half blue
    EXPECT_EQ(levels[0].rgba[i + 1], 0);
    EXPECT_EQ(levels[0].rgba[i + 2], 128);
    EXPECT_EQ(levels[0].rgba[i + 3], 255);
  }
}

class MipPictureTest : public GlFixture {};

// A fine red and blue checker drawn at a sixteenth of its size blends to purple, as it does
// with the driver's own smaller copies; unsmoothed it would stay red or blue.
TEST_F(MipPictureTest, AShrunkPictureDrawsItsMeanColour) {
  auto checker = std::make_shared<Texture>("Checker", 256, 256, Checker(256, 256));
  host().Build([&] {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    GameObject* o = GameObject::Create("Shrunk", canvas);
    RectTransform& rt = RectTransform::Ensure(*o);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({32, 32});
    rt.SetAnchoredPosition({0, 0});
    o->AddComponent<RawImage>()->SetTexture(checker);
  });
  host().Step();
  const PngImage p = Shoot("mip_checker");
  ASSERT_GT(p.width, 0);
  const int x = 4, y = p.height - 4;  // inside the picture, at the bottom left
  EXPECT_NEAR(p.At(x, y, 0), 128, 24);
  EXPECT_NEAR(p.At(x, y, 2), 128, 24);
  EXPECT_LT(p.At(x, y, 1), 24);
}

}  // namespace
