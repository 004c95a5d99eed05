/*
 * Draws small interface scenes through the GL fixture and checks the pixels of the resulting
 * picture. A test builds a canvas and its elements inside host().Build, calls Shoot for the
 * picture, then turns the same canvas rectangle into a ScreenBox to know which pixels to probe.
 * Layout counts y upwards from the bottom while picture rows run downwards from the top, so
 * expected positions pass through that flip. Changes to the scene or the screen size must come
 * before Shoot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GlFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace gltest;

namespace {

// The fixture's screen is half the reference size, so one canvas pixel is half a screen
// pixel: a rectangle at canvas (x, y, w, h) covers screen pixels x/2 .. (x+w)/2, measured
// from the bottom.
struct ScreenBox {
  int x0, y0, x1, y1;  // screen pixels, top-left origin, exclusive ends
  // Flips y, so the rectangle's upper edge gives y0 and its lower edge y1. With k = 0.5, canvas
  // (200, 200, 400, 200) becomes x 100 to 300 and y kHeight - 200 to kHeight - 100.
  static ScreenBox OfCanvas(Rect r) {
    const float k = Canvas::scaleFactor();
    return {static_cast<int>(r.x * k), static_cast<int>(GlFixture::kHeight - (r.y + r.height) * k),
            static_cast<int>((r.x + r.width) * k), static_cast<int>(GlFixture::kHeight - r.y * k)};
  }
  bool Contains(int x, int y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

class UiPictureTest : public GlFixture {
 protected:
  GameObject* Canvas() {
    GameObject* o = GameObject::Create("Canvas");
    // Qualified because inside this class the plain name finds the method Canvas(), not the
    // component.
    o->AddComponent<engine::Canvas>();
    RectTransform::Ensure(*o);
    return o;
  }
  static GameObject* Element(GameObject* parent, Rect r) {
    GameObject* o = GameObject::Create("Element", parent);
    RectTransform& rt = RectTransform::Ensure(*o);
    // With both anchors and the pivot at the lower left, the size delta is the element's size and
    // the anchored position its lower left corner, so r passes through unchanged.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({r.width, r.height});
    rt.SetAnchoredPosition({r.x, r.y});
    return o;
  }
  // Brightness is 765 for white, so a threshold of 60 ignores faint edge pixels but accepts full
  // green.
  static bool Lit(const PngImage& p, int x, int y) { return Brightness(p, x, y) > 60; }
};

TEST_F(UiPictureTest, HalfFilledImageCoversHalfItsRectangleOnTheOriginSide) {
  struct Case {
    Image::FillMethod method;
    int origin;
    Vec2 filledProbe, emptyProbe;  // fractions of the rectangle
  };
  const std::vector<Case> cases = {
      {Image::FillMethod::Horizontal, 0, {0.25f, 0.5f}, {0.75f, 0.5f}},
      {Image::FillMethod::Horizontal, 1, {0.75f, 0.5f}, {0.25f, 0.5f}},
      {Image::FillMethod::Vertical, 0, {0.5f, 0.25f}, {0.5f, 0.75f}},
      {Image::FillMethod::Vertical, 1, {0.5f, 0.75f}, {0.5f, 0.25f}},
      // From the bottom, clockwise: past the left side up to the top.
      {Image::FillMethod::Radial360, 0, {0.25f, 0.5f}, {0.75f, 0.5f}},
  };
  const Rect r{200, 200, 400, 200};
  for (const Case& c : cases) {
    Image* image = nullptr;
    host().Build([&] {
      image = Element(Canvas(), r)->AddComponent<Image>();
      image->SetColor(Color::green);
      image->SetType(Image::Type::Filled);
      image->SetFillMethod(c.method);
      image->SetFillOrigin(c.origin);
      image->SetFillAmount(0.5f);
    });
    const PngImage p = Shoot("fill");
    const ScreenBox box = ScreenBox::OfCanvas(r);
    // The box is 200 by 100 pixels, so the 0.02 tolerance allows 400 of its 20000 pixels to
    // differ, room for the edge of the fill.
    int lit = 0, total = 0;
    for (int y = box.y0; y < box.y1; ++y)
      for (int x = box.x0; x < box.x1; ++x, ++total) lit += Lit(p, x, y);
    EXPECT_NEAR(static_cast<double>(lit) / total, 0.5, 0.02)
        << static_cast<int>(c.method) << c.origin;
    // Takes fractions from the rectangle's lower left, hence the count back from y1 - 1, the last
    // row inside. The probes catch a fill of the right size on the wrong side, which the share
    // alone would pass.
    auto probe = [&](Vec2 f) {
      return Lit(p, box.x0 + static_cast<int>((box.x1 - box.x0) * f.x),
                 box.y1 - 1 - static_cast<int>((box.y1 - box.y0) * f.y));
    };
    EXPECT_TRUE(probe(c.filledProbe)) << static_cast<int>(c.method) << c.origin;
    EXPECT_FALSE(probe(c.emptyProbe)) << static_cast<int>(c.method) << c.origin;
    EXPECT_EQ(p.At(box.x0 - 3, box.y0 + 5, 1), 0) << "nothing outside the rectangle";
    // Removes the whole canvas, and the step lets the destruction take effect, so the next case is
    // not drawn over this one.
    engine::Destroy(image->gameObject()->parent());
    host().Step();
  }
}

TEST_F(UiPictureTest, TextDrawsInsideItsRectangleAndNowhereElse) {
  const Rect r{300, 300, 600, 120};
  host().Build([&] {
    Text* t = Element(Canvas(), r)->AddComponent<Text>();
    t->SetText("Park here");
    t->SetFontSize(60);
    t->SetColor(Color::white);
    t->SetAlignment(TextAnchor::MiddleCenter);
  });
  const PngImage p = Shoot("text");
  const ScreenBox box = ScreenBox::OfCanvas(r);
  // Any brightness above 0 counts, so even one faint smoothed pixel beyond the box fails the test.
  int inside = 0, outside = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (Brightness(p, x, y) > 0) (box.Contains(x, y) ? inside : outside)++;
  EXPECT_GT(inside, 200) << "the glyphs are drawn";
  EXPECT_EQ(outside, 0);
}

TEST_F(UiPictureTest, DisabledAndPressedButtonsLookDifferentFromANormalOne) {
  Button *normal = nullptr, *pressed = nullptr, *disabled = nullptr;
  const Rect rects[3] = {{100, 300, 200, 100}, {500, 300, 200, 100}, {900, 300, 200, 100}};
  host().Build([&] {
    GameObject* canvas = Canvas();
    // Pointers to the outer variables let the loop fill all three, which the test needs after the
    // build.
    Button** buttons[3] = {&normal, &pressed, &disabled};
    for (int i = 0; i < 3; ++i) {
      GameObject* o = Element(canvas, rects[i]);
      o->AddComponent<Image>()->SetColor(Color::white);
      *buttons[i] = o->AddComponent<Button>();
    }
  });
  disabled->SetInteractable(false);
  pressed->OnPointerDown({});
  const PngImage p = Shoot("buttons");
  auto centre = [&](int i) {
    const ScreenBox b = ScreenBox::OfCanvas(rects[i]);
    return Brightness(p, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
  };
  // An untinted white button keeps full brightness, 255 in each of three channels; the other two
  // are judged relative to their neighbours, so exact tints may change.
  EXPECT_EQ(centre(0), 3 * 255);
  EXPECT_LT(centre(1), centre(0) - 60) << "pressed is darker";
  EXPECT_LT(centre(2), centre(1) - 60) << "disabled is faded towards the background";
}

TEST_F(UiPictureTest, PicturesAreShownTheRightWayUp) {
  const Rect r{400, 200, 400, 400};
  host().Build([&] {
    auto picture = std::make_shared<Texture>("flag", 2, 2, Color::blue);
    picture->SetPixel(0, 0, Color::red);  // row 0 is the top row
    picture->SetPixel(1, 0, Color::red);
    // Without smoothing the two rows meet in a hard edge, and each colour fills half the height,
    // 100 screen pixels.
    picture->filterLinear = false;
    Element(Canvas(), r)->AddComponent<Image>()->SetSprite(picture);
  });
  const PngImage p = Shoot("flag");
  const ScreenBox box = ScreenBox::OfCanvas(r);
  const int x = (box.x0 + box.x1) / 2;
  EXPECT_GT(p.At(x, box.y0 + 5, 0), 200) << "red at the top";
  EXPECT_GT(p.At(x, box.y1 - 5, 2), 200) << "blue at the bottom";
}

TEST_F(UiPictureTest, ResizedScreenGivesAPictureOfItsSizeWithTheUiScaledToIt) {
  host().Build([&] { Element(Canvas(), {0, 0, 640, 720})->AddComponent<Image>(); });  // left half
  Screen::width = 400;
  Screen::height = 300;  // taller than 16:9 in proportion: the canvas gains height
  const PngImage p = Shoot("resized");
  ASSERT_EQ(p.width, 400);
  ASSERT_EQ(p.height, 300);
  const float k = Canvas::scaleFactor();  // 400 / 1280
  // The element ends at 640 * 0.3125 = 200 pixels, so columns 197 and 203 lie on either side of
  // its edge. It is 225 pixels high from the bottom, so row 150 crosses it.
  EXPECT_GT(Brightness(p, static_cast<int>(640 * k) - 3, 150), 700);
  EXPECT_EQ(Brightness(p, static_cast<int>(640 * k) + 3, 150), 0);
}

}  // namespace
