/*
 * Checks where a RectTransform ends up in canvas space, whose origin is the lower-left corner with
 * y up, and how the canvas maps to screens of other sizes. A rectangle comes from the parent's
 * rectangle, the anchors, the pivot, the size delta and the anchored position, and is then scaled
 * with its ancestors. The expected numbers assume the 1280 x 720 reference screen unless a test
 * changes Screen, which is static and therefore reset around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/host/Host.h"
#include "engine/render/Screen.h"

using namespace engine;
using namespace uitest;

namespace {

// The tolerance absorbs float rounding from the scaling; the text tells which case failed.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class RectTransformTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  // Some tests change the screen size, which would otherwise leak into whatever test runs next.
  void TearDown() override { Screen::Reset(); }
  Host host;
};

TEST_F(RectTransformTest, WorldRectFollowsAnchorsPivotSizeAndPosition) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect expected;
  };
  // The size is the anchor span plus sizeDelta: the margin case gives 1280 - 40 = 1240 by 720 - 20
  // = 700, and its centred pivot leaves 20 and 10 on each side. The position moves the pivot away
  // from the anchor: in the upper-right case the right edge is at 1280 - 10 = 1270, so x is 1270 -
  // 100 = 1170.
  const std::vector<Case> cases = {
      {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0}, {540, 310, 200, 100}},
      {"centre anchor, corner pivot",
       {.5f, .5f},
       {.5f, .5f},
       {0, 0},
       {200, 100},
       {10, 20},
       {650, 380, 200, 100}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {5, 5}, {5, 5, 100, 50}},
      {"upper-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -10}, {1170, 660, 100, 50}},
      {"fills", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}, {0, 0, 1280, 720}},
      {"fills with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {-40, -20}, {0, 0}, {20, 10, 1240, 700}},
      {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 80}, {0, 0}, {0, 640, 1280, 80}},
      {"filled and moved", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {100, -50}, {100, -50, 1280, 720}},
  };
  GameObject* canvas = MakeCanvas("Canvas");
  for (const Case& c : cases) {
    GameObject* o = GameObject::Create(c.what, canvas);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.position);
    ExpectRect(rt->WorldRect(), c.expected, c.what);
  }
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirParentAndItsScale) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas);
  RectTransform& p = Place(panel, 100, 100, 400, 200);
  GameObject* inner = GameObject::Create("Inner", panel);
  RectTransform& in = RectTransform::Ensure(*inner);
  in.Stretch();
  // On a stretched element a negative delta shrinks it: 400 - 20 = 380 wide, with 10 left on each
  // side.
  in.SetSizeDelta({-20, -20});
  ExpectRect(in.WorldRect(), {110, 110, 380, 180}, "inside the panel");

  panel->transform().SetLocalScale({0.5f, 0.5f, 1});  // scales about the panel's pivot (its corner)
  ExpectRect(p.WorldRect(), {100, 100, 200, 100}, "scaled panel");
  // Inner's offset of 10 from the panel's corner halves to 5, giving 105, and its 380 x 180 halves
  // to 190 x 90.
  ExpectRect(in.WorldRect(), {105, 105, 190, 90}, "child of the scaled panel");
  ExpectRect(in.rect(), {-190, -90, 380, 180}, "own space is unscaled, around the pivot");
}

TEST_F(RectTransformTest, ObjectsWithoutRectTransformAreSkippedAndTheRootFillsTheCanvas) {
  GameObject* canvas = MakeCanvas("Canvas");
  Place(canvas, 300, 300, 10, 10);  // the canvas's own rectangle always fills the screen
  ExpectRect(canvas->GetComponent<RectTransform>()->WorldRect(), {0, 0, 1280, 720}, "canvas");
  GameObject* group = GameObject::Create("Group", canvas);  // plain object, no RectTransform
  GameObject* item = GameObject::Create("Item", group);
  RectTransform& rt = RectTransform::Ensure(*item);
  // Both anchors sit on the lower-right corner of the nearest rectangle above. Group has none, so
  // that is the canvas, and x becomes 1280 - 50 = 1230.
  rt.SetAnchors({1, 0}, {1, 0});
  rt.SetPivot({1, 0});
  rt.SetSizeDelta({50, 50});
  ExpectRect(rt.WorldRect(), {1230, 0, 50, 50}, "laid out in the canvas");
}

TEST_F(RectTransformTest, AnchoredPositionIsTheLocalPositionSoTweensMovePanels) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* panel = GameObject::Create("Panel", canvas);
  RectTransform& rt = Place(panel, 0, 0, 100, 100);
  // Writing the transform directly must show up in the layout at once, because both are views of
  // one position.
  panel->transform().SetLocalPosition({30, 40, 5});
  EXPECT_EQ(rt.anchoredPosition(), Vec2(30, 40));
  ExpectRect(rt.WorldRect(), {30, 40, 100, 100}, "moved by localPosition");
  rt.SetAnchoredPosition({-10, 0});
  EXPECT_EQ(panel->transform().localPosition(), Vec3(-10, 0, 5));  // z is left alone
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceDesignToFitTheScreen) {
  struct Case {
    int w, h;
    float scale;
    Vec2 size;
  };
  // The scale is the smaller of width / 1280 and height / 720, so the whole design fits and the
  // other axis gains room. For 1024 x 768 that is 0.8 against about 1.07, and the canvas becomes
  // 1280 x 960; for 2560 x 1080 it is 1.5 against 2, and the canvas grows in width.
  for (const Case& c : std::vector<Case>{{1280, 720, 1, {1280, 720}},
                                         {1920, 1080, 1.5f, {1280, 720}},
                                         {640, 360, 0.5f, {1280, 720}},
                                         {1024, 768, 0.8f, {1280, 960}},
                                         {2560, 1080, 1.5f, {2560 / 1.5f, 720}}}) {
    Screen::width = c.w;
    Screen::height = c.h;
    EXPECT_FLOAT_EQ(Canvas::scaleFactor(), c.scale) << c.w << "x" << c.h;
    EXPECT_NEAR(Canvas::size().x, c.size.x, 1e-3f) << c.w << "x" << c.h;
    EXPECT_NEAR(Canvas::size().y, c.size.y, 1e-3f) << c.w << "x" << c.h;
  }
  Screen::width = 1920;
  Screen::height = 1080;
  // The scale here is 1.5 and y is flipped between the two spaces, so screen y 0 is canvas y 720.
  EXPECT_EQ(Canvas::ScreenToCanvas({0, 0}), Vec2(0, 720));  // top-left of the screen
  EXPECT_EQ(Canvas::ScreenToCanvas({960, 540}), Vec2(640, 360));
  EXPECT_EQ(Canvas::CanvasToScreen({1280, 0}), Vec2(1920, 1080));
}

TEST_F(RectTransformTest, RightAnchoredElementsFollowTheEdgeOfAWideScreen) {
  Screen::width = 2560;
  Screen::height = 1080;
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* pause = GameObject::Create("Pause", canvas);
  RectTransform& rt = RectTransform::Ensure(*pause);
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetPivot({1, 1});
  rt.SetSizeDelta({80, 80});
  EXPECT_NEAR(rt.WorldRect().xMax(), 2560 / 1.5f, 1e-3f);
  // At scale 1.5 this point is about (1700, 713) on the canvas, inside the 80-pixel square that
  // starts near x 1627. Screen x 1900 is only about 1267.
  EXPECT_TRUE(rt.ContainsScreenPoint({2550, 10}));
  EXPECT_FALSE(rt.ContainsScreenPoint({1900, 10}));  // where the right edge of 1280 x 720 would be
}

}  // namespace
