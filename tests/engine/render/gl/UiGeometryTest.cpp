// The triangles the UI is drawn with. No OpenGL needed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/TextCache.h"
#include "engine/render/gl/UiGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class UiGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::Reset(); }
  Image* MakeImage(Rect r) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform::Ensure(*canvas);
    GameObject* o = GameObject::Create("Image", canvas);
    RectTransform& rt = RectTransform::Ensure(*o);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({r.width, r.height});
    rt.SetAnchoredPosition({r.x, r.y});
    return o->AddComponent<Image>();
  }
  // Area covered and its centre, in canvas pixels.
  static float Area(const UiGeometry& g, Vec2* centre = nullptr) {
    float total = 0;
    Vec2 weighted{0, 0};
    const auto& v = g.vertices();
    for (size_t i = 0; i + 2 < v.size(); i += 3) {
      const Vec2 a{v[i].position[0], v[i].position[1]},
          b{v[i + 1].position[0], v[i + 1].position[1]},
          c{v[i + 2].position[0], v[i + 2].position[1]};
      const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
      total += area;
      weighted += (a + b + c) / 3.0f * area;
    }
    if (centre && total > 0) *centre = weighted / total;
    return total;
  }
  Host host;
};

TEST_F(UiGeometryTest, RadialFillCoversItsShareFromItsOriginRoundTheRightWay) {
  struct Case {
    int origin;
    bool clockwise;
    float amount;
    Vec2 side;   // where the covered part's centre lies from the rectangle's centre
    float area;  // share of the rectangle: the amount is the share of the turn, not of the area
  };
  const std::vector<Case> cases = {
      {0, true, 0.25f, {-1, -1}, 0.25f},  // bottom, clockwise: the lower left quarter
      {0, false, 0.25f, {1, -1}, 0.25f},  // bottom, anticlockwise: the lower right
      {2, true, 0.5f, {1, 0}, 0.5f},      // top, clockwise: the right half
      {1, true, 0.5f, {0, -1}, 0.5f},     // right, clockwise: the lower half
      {3, true, 0.75f, {1, 1}, 0.75f},    // left, three quarters: all but the lower left
      // 36 degrees from the bottom reach tan(36) of the half width along the bottom edge.
      {0, true, 0.1f, {-1, -1}, 0.0908f},
      {0, true, 0.9f, {0, 0}, 0.9092f},
  };
  const Rect r{100, 100, 400, 200};
  for (const Case& c : cases) {
    Image* image = MakeImage(r);
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    UiGeometry g;
    g.Build(host.engine());
    Vec2 centre{0, 0};
    EXPECT_NEAR(Area(g, &centre) / (r.width * r.height), c.area, 1e-3f)
        << "origin " << c.origin << " amount " << c.amount;
    const Vec2 offset = centre - r.center();
    for (int axis = 0; axis < 2; ++axis) {
      if (c.side[axis] == 0) continue;
      EXPECT_GT(offset[axis] * c.side[axis], 1) << "origin " << c.origin << " axis " << axis;
    }
    Destroy(image->gameObject()->parent());
    host.Step();
  }
}

TEST_F(UiGeometryTest, TurnedParentTurnsItsChildrenAboutItsPivot) {
  Image* image = MakeImage({600, 300, 100, 100});
  RectTransform& rt = *image->GetComponent<RectTransform>();
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition({650, 350});
  GameObject* child = GameObject::Create("Child", image->gameObject());
  RectTransform& crt = RectTransform::Ensure(*child);
  crt.SetAnchors({1, 0.5f}, {1, 0.5f});  // sits at the parent's right edge
  crt.SetSizeDelta({10, 10});
  child->AddComponent<Image>();
  image->transform().SetLocalEulerAngles({0, 0, 90});  // a quarter turn anticlockwise
  UiGeometry g;
  g.Build(host.engine());
  ASSERT_EQ(g.vertices().size(), 12u);
  Vec2 childCentre{0, 0};
  for (size_t i = 6; i < 12; ++i)
    childCentre += Vec2{g.vertices()[i].position[0], g.vertices()[i].position[1]};
  childCentre /= 6.0f;
  EXPECT_NEAR(childCentre.x, 650, 1e-3f);
  EXPECT_NEAR(childCentre.y, 400, 1e-3f) << "the right edge turned to the top";
}

// Parked panels wait off the canvas for their slide in; they cost no triangles, and their
// texts are neither fitted nor rendered, while anything reaching the canvas is drawn whole.
TEST_F(UiGeometryTest, WhatLiesWhollyOffTheCanvasIsNotDrawn) {
  struct Case {
    const char* what;
    Rect r;
    bool drawn;
  } cases[] = {
      {"on the canvas", {100, 100, 50, 50}, true},
      {"over the left edge", {-40, 100, 50, 50}, true},
      {"over the top right corner", {1270, 710, 50, 50}, true},
      {"left of it", {-60, 100, 50, 50}, false},
      {"right of it, touching", {1280, 100, 50, 50}, false},
      {"above it", {100, 730, 50, 50}, false},
      {"below it", {100, -300, 50, 50}, false},
      {"far off, as a parked panel", {1000 + 1280, 40, 700, 300}, false},
  };
  for (const Case& c : cases) {
    Image* image = MakeImage(c.r);
    UiGeometry g;
    g.Build(host.engine());
    EXPECT_EQ(g.vertices().size(), c.drawn ? 6u : 0u) << c.what;
    EXPECT_EQ(g.graphics(), 1) << c.what << ": still counted as prepared";
    Destroy(image->gameObject()->parent());
    host.Step();
  }
}

TEST_F(UiGeometryTest, APopUpScaledToNothingIsNotDrawnUntilItGrows) {
  Image* image = MakeImage({500, 300, 200, 100});
  image->transform().SetLocalScale({0, 0, 1});
  UiGeometry hidden;
  hidden.Build(host.engine());
  EXPECT_TRUE(hidden.vertices().empty());
  image->transform().SetLocalScale({0.1f, 0.1f, 1});
  UiGeometry growing;
  growing.Build(host.engine());
  EXPECT_EQ(growing.vertices().size(), 6u);
}

TEST_F(UiGeometryTest, AChildTurnedOntoTheCanvasIsDrawn) {
  Image* image = MakeImage({1240, 300, 20, 20});
  RectTransform& rt = *image->GetComponent<RectTransform>();
  rt.SetPivot({0.5f, 0.5f});
  GameObject* child = GameObject::Create("Child", image->gameObject());
  RectTransform& crt = RectTransform::Ensure(*child);
  crt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  crt.SetAnchoredPosition({100, 0});  // right of the canvas until the parent turns
  crt.SetSizeDelta({10, 10});
  child->AddComponent<Image>();
  UiGeometry unturned;
  unturned.Build(host.engine());
  EXPECT_EQ(unturned.vertices().size(), 6u) << "only the parent";
  image->transform().SetLocalEulerAngles({0, 0, 180});  // the child swings to the left
  UiGeometry turned;
  turned.Build(host.engine());
  EXPECT_EQ(turned.vertices().size(), 12u);
}

TEST_F(UiGeometryTest, OffCanvasTextsAreNotRenderedButOneReachingTheCanvasIs) {
  TextCache cache;
  auto label = [&](Rect r, const std::string& words, bool bestFit) {
    Image* holder = MakeImage(r);
    GameObject* o = holder->gameObject();
    o->GetComponent<Image>()->SetEnabled(false);
    Text* t = o->AddComponent<Text>();
    t->SetText(words);
    t->SetFontSize(30);
    t->SetAlignment(TextAnchor::MiddleCenter);
    t->SetResizeTextForBestFit(bestFit);
    return t;
  };
  Text* right = label({1500, 300, 200, 60}, "PLAY", true);
  Text* above = label({100, 1100, 200, 60}, "GARAGE", true);
  // A caption fitted to its box stays in it: just below the canvas is far enough.
  Text* below = label({30, -100, 180, 60}, "BACK", true);
  UiGeometry parked(&cache);
  parked.Build(host.engine());
  EXPECT_TRUE(parked.vertices().empty());
  EXPECT_EQ(cache.cached(), 0) << "no text was fitted or rendered";
  for (Text* t : {right, above, below}) Destroy(t->gameObject()->parent());
  host.Step();
  // A box of no width just off the right edge: its centred line overflows onto the canvas.
  label({1300, 300, 0, 60}, "A LONG CAPTION", false);
  UiGeometry reaching(&cache);
  reaching.Build(host.engine());
  ASSERT_FALSE(reaching.vertices().empty());
  float left = 1e9f;
  for (const auto& v : reaching.vertices()) left = std::min(left, v.position[0]);
  EXPECT_LT(left, 1280) << "the picture shows on the canvas";
}

}  // namespace
