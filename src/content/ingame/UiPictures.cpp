#include "content/ingame/UiPictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <string>

#include "content/LaunchOptions.h"
#include "engine/core/MathUtil.h"

namespace game::ui {

using engine::Color;
using engine::Texture;
using engine::Vec2;

namespace {

// Paints each pixel from a coverage function over the unit square (x right, y up, -1..1),
// two by two samples per pixel for smooth edges. `shade` maps a point to its Color.
template <typename Shade>
std::shared_ptr<Texture> Paint(const std::string& name, int size, const Shade& shade) {
  auto t = std::make_shared<Texture>(name, size, size, Color::clear);
  if (LaunchOptions::nothingShown) return t;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Color sum{0, 0, 0, 0};
      for (int s = 0; s < 4; ++s) {
        const float fx = (x + 0.25f + 0.5f * (s % 2)) / size * 2 - 1;
        const float fy = 1 - (y + 0.25f + 0.5f * (s / 2)) / size * 2;
        const Color c = shade({fx, fy});
        sum = sum + Color{c.r * c.a, c.g * c.a, c.b * c.a, c.a};
      }
      const float a = sum.a / 4;
      t->SetPixel(x, y,
                  a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a} : Color::clear);
    }
  t->Apply();
  return t;
}

// Painting a picture costs milliseconds and every gameplay scene asks for the same few, so
// each is painted once per run and shared. Nobody changes a picture after it is painted. The
// renderer tells a texture that outlived an earlier renderer by its handle (handles are never
// reused) and uploads it afresh. The cache is never destroyed, so the pictures do not hand
// their handles back during program exit.
std::shared_ptr<Texture> Cached(const std::string& key,
                                const std::function<std::shared_ptr<Texture>()>& paint) {
  static auto* pictures = new std::map<std::string, std::shared_ptr<Texture>>;
  static std::mutex lock;
  const std::lock_guard<std::mutex> hold(lock);
  auto& picture = (*pictures)[key];
  if (!picture) picture = paint();
  return picture;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
  return !((d1 < 0 || d2 < 0 || d3 < 0) && (d1 > 0 || d2 > 0 || d3 > 0));
}

bool InBox(Vec2 p, Vec2 lo, Vec2 hi) {
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

Vec2 Turn(Vec2 p, float degrees) {
  const float r = degrees * engine::kDeg2Rad, c = std::cos(r), s = std::sin(r);
  return {c * p.x + s * p.y, -s * p.x + c * p.y};  // clockwise on screen
}

const Color kDark = Color::FromBytes(35, 35, 40);
const Color kGrip = Color::FromBytes(60, 60, 66);

std::shared_ptr<Texture> PaintSteeringWheel() {
  return Paint("SteeringWheel", 256, [](Vec2 p) {
    const float r = glm::length(p);
    if (r > 0.97f) return Color::clear;
    if (r > 0.78f) return r > 0.93f || r < 0.82f ? kDark : kGrip;
    if (r < 0.22f) return r < 0.17f ? Color::FromBytes(200, 30, 30) : kDark;
    const bool spoke =
        (std::abs(p.y) < 0.09f && std::abs(p.x) > 0.1f) || (p.y < 0 && std::abs(p.x) < 0.09f);
    return spoke ? kDark : Color::clear;
  });
}

std::shared_ptr<Texture> PaintArrow(float degrees) {
  return Paint("Arrow" + std::to_string(static_cast<int>(degrees)), 128, [degrees](Vec2 p) {
    const Vec2 q = Turn(p, -degrees);
    const bool head = InTriangle(q, {0, 0.9f}, {-0.7f, 0.1f}, {0.7f, 0.1f});
    const bool shaft = InBox(q, {-0.28f, -0.85f}, {0.28f, 0.12f});
    return head || shaft ? Color::FromBytes(255, 210, 40) : Color::clear;
  });
}

std::shared_ptr<Texture> PaintStar() {
  // Ten corners, alternately on the outer and the inner circle; the star is their fan.
  std::vector<Vec2> corners;
  for (int k = 0; k < 10; ++k) {
    const float a = k * 36 * engine::kDeg2Rad;
    const float r = k % 2 ? 0.4f : 0.95f;
    corners.push_back({r * std::sin(a), r * std::cos(a)});
  }
  return Paint("Star", 128, [corners](Vec2 p) {
    for (size_t k = 0; k < corners.size(); ++k)
      if (InTriangle(p, {0, 0}, corners[k], corners[(k + 1) % corners.size()]))
        return Color::FromBytes(255, 200, 20);
    return Color::clear;
  });
}

std::shared_ptr<Texture> PaintHand() {
  // Pointing left: the finger reaches out to the left of the fist.
  return Paint("Hand", 128, [](Vec2 p) {
    const bool finger = InBox(p, {-0.95f, 0.0f}, {0.0f, 0.26f});
    const bool fist = InBox(p, {-0.1f, -0.6f}, {0.75f, 0.3f});
    const bool thumb = InTriangle(p, {-0.1f, -0.05f}, {-0.35f, -0.35f}, {-0.1f, -0.45f});
    return finger || fist || thumb ? Color::FromBytes(255, 225, 190) : Color::clear;
  });
}

// Pushed down, the pad sits lower and shorter, darker, with a lit rim in the pedal's colour
// (green for the accelerator, red for the brake), so a held pedal shows at a glance.
std::shared_ptr<Texture> PaintPedal(bool accelerator, bool pressed) {
  const std::string name =
      std::string(accelerator ? "Accelerator" : "Brake") + (pressed ? "Down" : "");
  return Paint(name, 128, [accelerator, pressed](Vec2 p) {
    Vec2 half = accelerator ? Vec2{0.55f, 0.95f} : Vec2{0.9f, 0.7f};
    Vec2 centre{0, 0};
    if (pressed) {
      centre.y = -half.y * 0.12f;
      half = {half.x * 0.94f, half.y * 0.86f};
    }
    const Vec2 q = p - centre;
    if (!InBox(q, -half, half)) return Color::clear;
    const float rim = 0.09f;
    if (pressed && (std::abs(q.x) > half.x - rim || std::abs(q.y) > half.y - rim))
      return accelerator ? Color::FromBytes(70, 220, 110) : Color::FromBytes(235, 70, 60);
    const bool groove =
        std::fmod(std::abs(q.y) + 0.05f, 0.3f) < 0.08f && std::abs(q.x) < half.x - 0.15f;
    if (groove) return Color::FromBytes(25, 25, 28);
    return pressed ? Color::FromBytes(62, 62, 70) : Color::FromBytes(90, 90, 98);
  });
}

std::shared_ptr<Texture> PaintRing() {
  return Paint("Ring", 128, [](Vec2 p) {
    const float r = glm::length(p);
    return r <= 0.96f && r >= 0.72f ? Color::white : Color::clear;
  });
}

std::shared_ptr<Texture> PaintCircle() {
  return Paint("Circle", 64,
               [](Vec2 p) { return glm::length(p) <= 0.96f ? Color::white : Color::clear; });
}

}  // namespace

std::shared_ptr<Texture> SteeringWheelPicture() {
  return Cached("SteeringWheel", [] { return PaintSteeringWheel(); });
}

std::shared_ptr<Texture> ArrowPicture(float degrees) {
  return Cached("Arrow" + std::to_string(degrees), [degrees] { return PaintArrow(degrees); });
}

std::shared_ptr<Texture> StarPicture() {
  return Cached("Star", [] { return PaintStar(); });
}

std::shared_ptr<Texture> HandPicture() {
  return Cached("Hand", [] { return PaintHand(); });
}

std::shared_ptr<Texture> PedalPicture(bool accelerator, bool pressed) {
  return Cached(std::string(accelerator ? "Accelerator" : "Brake") + (pressed ? "Down" : ""),
                [accelerator, pressed] { return PaintPedal(accelerator, pressed); });
}

std::shared_ptr<Texture> RingPicture() {
  return Cached("Ring", [] { return PaintRing(); });
}

std::shared_ptr<Texture> CirclePicture() {
  return Cached("Circle", [] { return PaintCircle(); });
}

std::vector<std::shared_ptr<Texture>> DirectionPictures() {
  return {ArrowPicture(0),   ArrowPicture(90),  ArrowPicture(180),
          ArrowPicture(270), ArrowPicture(315), ArrowPicture(45)};
}

}  // namespace game::ui
