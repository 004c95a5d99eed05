// The triangles the UI is drawn with. No OpenGL needed.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/UiGeometry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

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
    rt.anchorMin = rt.anchorMax = rt.pivot = {0, 0};
    rt.sizeDelta = {r.width, r.height};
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
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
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
  rt.pivot = {0.5f, 0.5f};
  rt.SetAnchoredPosition({650, 350});
  GameObject* child = GameObject::Create("Child", image->gameObject());
  RectTransform& crt = RectTransform::Ensure(*child);
  crt.anchorMin = crt.anchorMax = {1, 0.5f};  // sits at the parent's right edge
  crt.sizeDelta = {10, 10};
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

}  // namespace
