// The 3D scene drawn at a share of the window's pixels and scaled up: the interface over it
// stays sharp, pixel for pixel as at full scale, and drawing straight into a window shows
// what the offscreen picture would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "GlFixture.h"
#include "content/meshes/BoxMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace gltest;

namespace {

// The panel's place: the canvas's lower left quarter (the fixture's canvas pixel is half a
// screen pixel), so the top half of the picture is the 3D scene alone.
constexpr int kPanelX0 = 20, kPanelY0 = 200, kPanelX1 = 300, kPanelY1 = 340;  // screen pixels

class RenderScalePictureTest : public GlFixture {
 protected:
  // Thin white posts, one screen pixel or so wide, against a black background (edges a
  // scaled-up picture must soften), and an opaque panel with a caption over the lower left.
  void BuildScene() {
    host().Build([] {
      GameObject* eye = GameObject::Create("Main Camera");
      eye->SetTag("MainCamera");
      eye->transform().SetPosition({0, 0, -10});
      eye->transform().LookAt({0, 0, 0});
      eye->AddComponent<Camera>()->clearColor = Color::black;
      auto white = std::make_shared<Material>();
      white->SetColor(Color::white);
      white->SetUnlit(true);
      for (int i = -12; i <= 12; ++i) {
        GameObject* post = GameObject::Create("Post");
        post->transform().SetPosition({static_cast<float>(i) * 0.37f, 0, 0});
        post->transform().SetLocalScale({0.05f, 20, 0.05f});
        auto* r = post->AddComponent<MeshRenderer>();
        r->SetMesh(game::BoxMesh::Unit());
        r->SetMaterial(white);
      }
      GameObject* canvas = GameObject::Create("Canvas");
      canvas->AddComponent<Canvas>();
      RectTransform::Ensure(*canvas);
      GameObject* panel = GameObject::Create("Panel", canvas);
      RectTransform& rt = RectTransform::Ensure(*panel);
      rt.SetAnchors({0, 0}, {0, 0});
      rt.SetPivot({0, 0});
      rt.SetSizeDelta({2.0f * (kPanelX1 - kPanelX0), 2.0f * (kPanelY1 - kPanelY0)});
      rt.SetAnchoredPosition({2.0f * kPanelX0, 2.0f * (kHeight - kPanelY1)});
      panel->AddComponent<Image>()->SetColor(Color::FromBytes(30, 60, 140));
      GameObject* caption = GameObject::Create("Caption", panel);
      RectTransform::Ensure(*caption).Stretch();
      Text* t = caption->AddComponent<Text>();
      t->SetText("Sharp words 123");
      t->SetFontSize(40);
      t->SetColor(Color::white);
      t->SetAlignment(TextAnchor::MiddleCenter);
    });
    host().Step();
  }
  PngImage ShootAt(float scale, const std::string& name) {
    backend().SetRenderScale(scale);
    return Shoot(name);
  }
};

int Differing(const PngImage& a, const PngImage& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      for (int c = 0; c < 3; ++c)
        if (std::abs(a.At(x, y, c) - b.At(x, y, c)) > 2) {
          ++n;
          break;
        }
  return n;
}

// Pixels between the posts' white and the black background: the softened edges.
int Greys(const PngImage& p, int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < p.width; ++x)
      if (const int b = Brightness(p, x, y); b > 90 && b < 675) ++n;
  return n;
}

TEST_F(RenderScalePictureTest, AtHalfScaleTheSceneSoftensAndTheInterfaceStaysSharp) {
  BuildScene();
  const PngImage full = ShootAt(1, "full");
  const PngImage half = ShootAt(0.5f, "half");
  ASSERT_EQ(half.width, kWidth) << "the picture is the window's size whatever the scale";
  ASSERT_EQ(half.height, kHeight);
  EXPECT_EQ(Differing(full, half, kPanelX0, kPanelY0, kPanelX1, kPanelY1), 0)
      << "the panel and its caption are drawn at full size over the scene";
  int captionPixels = 0;
  for (int y = kPanelY0; y < kPanelY1; ++y)
    for (int x = kPanelX0; x < kPanelX1; ++x) captionPixels += Brightness(half, x, y) > 600;
  EXPECT_GT(captionPixels, 150) << "the caption is there";
  EXPECT_GT(Differing(full, half, 0, 0, kWidth, kHeight / 2), 500) << "the scene is redrawn";
  EXPECT_GT(Greys(half, 0, kHeight / 2), 2 * Greys(full, 0, kHeight / 2) + 200)
      << "scaled up smoothly: the posts' edges turn grey";
  backend().SetRenderScale(1);
  const PngImage again = Shoot("full_again");
  EXPECT_EQ(Differing(full, again, 0, 0, kWidth, kHeight), 0) << "back to the full picture";
}

// A renderer that presents to a window draws straight into it at full scale when nothing
// needs a picture of its own; what the window holds is what the offscreen picture held.
TEST_F(RenderScalePictureTest, StraightIntoTheWindowLooksTheSameAsThroughAPicture) {
  BuildScene();
  const PngImage offscreen = Shoot("offscreen");
  std::string error;
  auto windowed = GlRenderBackend::Create(/*presentToWindow=*/true, error);
  ASSERT_TRUE(windowed) << error;
  for (const bool keep : {false, true}) {
    windowed->KeepPicture(keep);
    windowed->DrawFrame(host().engine());
    EXPECT_EQ(windowed->drewToWindow(), !keep && windowed->samples() == 0);
    const PngImage shown = windowed->Capture();
    ASSERT_EQ(shown.width, kWidth);
    ASSERT_EQ(shown.height, kHeight);
    EXPECT_EQ(Differing(offscreen, shown, 0, 0, kWidth, kHeight), 0) << "kept: " << keep;
  }
}

}  // namespace
