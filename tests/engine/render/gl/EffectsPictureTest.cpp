// Particles (one instance each, drawn from their systems' own storage) and trails on screen.
#include <gtest/gtest.h>

#include "GlFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

using namespace gltest;

namespace {

struct Blob {
  int count = 0;  // pixels where the colour clearly shows
  float x = -1;   // their mean column
  int peak = 0;   // the brightest channel value seen
};

// Pixels where `channel` leads clearly (0 red, 1 green, 2 blue; -1 any bright grey).
Blob Find(const PngImage& p, int channel) {
  Blob b;
  double sum = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const int r = p.At(x, y, 0), g = p.At(x, y, 1), bl = p.At(x, y, 2);
      const int v = channel < 0 ? std::min({r, g, bl}) : p.At(x, y, channel);
      const int others = channel < 0 ? 0 : std::max({r, g, bl}) == v ? (r + g + bl - v) / 2 : 255;
      if (v > 40 && v > 2 * others) {
        ++b.count;
        sum += x;
        b.peak = std::max(b.peak, v);
      }
    }
  if (b.count) b.x = static_cast<float>(sum / b.count);
  return b;
}

class EffectsPictureTest : public GlFixture {
 protected:
  void MakeCamera() {
    GameObject* o = GameObject::Create("Main Camera");
    o->transform().SetPosition({0, 0, -5});
    o->transform().LookAt({0, 0, 0});
    o->AddComponent<Camera>()->clearColor = Color::black;
  }
  // A system that sends each particle straight along +x at `speed`.
  ParticleSystem* MakeSystem(Vec3 at, Color colour, float speed) {
    GameObject* o = GameObject::Create("Sparks");
    o->transform().SetPosition(at);
    o->transform().LookAt(at + Vec3{1, 0, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->spreadAngle = 0;
    ps->startSpeed = speed;
    ps->startSize = 1;
    ps->lifetime = 1;
    ps->startColor = colour;
    return ps;
  }
};

TEST_F(EffectsPictureTest, ParticlesAppearMoveFadeAndDie) {
  ParticleSystem* red = nullptr;
  ParticleSystem* green = nullptr;
  host().Build([&] {
    MakeCamera();
    red = MakeSystem({-1, 0, 0}, Color::red, 1);
    green = MakeSystem({1, 0.8f, 0}, Color::green, 0);
  });
  host().Step();
  EXPECT_EQ(Find(Shoot("particles_none"), 0).count, 0);
  red->Emit(1);
  green->Emit(1);
  const PngImage first = Shoot("particles_first");
  const Blob r0 = Find(first, 0), g0 = Find(first, 1);
  ASSERT_GT(r0.count, 200) << "a particle is a sprite of its size";
  ASSERT_GT(g0.count, 200) << "every system's particles are drawn";
  EXPECT_LT(r0.x, kWidth / 2.0f);
  EXPECT_GT(g0.x, kWidth / 2.0f);
  // A round sprite: its square's corner stays dark while its middle is bright.
  const int cx = static_cast<int>(r0.x), cy = kHeight / 2;
  EXPECT_GT(first.At(cx, cy, 0), 150);
  const int half = static_cast<int>(std::sqrt(static_cast<float>(r0.count)) * 0.5f);
  EXPECT_LT(first.At(cx + half, cy - half, 0), 40);

  host().StepSeconds(0.5f);
  const PngImage later = Shoot("particles_later");
  const Blob r1 = Find(later, 0);
  ASSERT_GT(r1.count, 0);
  EXPECT_GT(r1.x, r0.x + 20) << "it flies to the right";
  EXPECT_LT(r1.peak, r0.peak) << "it fades over its life";

  host().StepSeconds(0.6f);
  const PngImage gone = Shoot("particles_gone");
  EXPECT_EQ(Find(gone, 0).count, 0);
  EXPECT_EQ(Find(gone, 1).count, 0);
}

TEST_F(EffectsPictureTest, ATrailGrowsBehindWhatMoves) {
  GameObject* mover = nullptr;
  host().Build([&] {
    MakeCamera();
    mover = GameObject::Create("Mover");
    mover->transform().SetPosition({-2, 0, 0});
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.3f;
    trail->color = Color::blue;
  });
  host().Step();  // the first point
  int last = 0;
  for (int step = 0; step < 4; ++step) {
    mover->transform().SetPosition({-2 + 0.8f * static_cast<float>(step + 1), 0, 0});
    host().Step();
    const Blob b = Find(Shoot("trail_" + std::to_string(step)), 2);
    EXPECT_GT(b.count, last + 100) << "step " << step;
    last = b.count;
  }
}

// Seen from above, a trail laid along the screen is widest and brightest at its newest end.
TEST_F(EffectsPictureTest, ATrailNarrowsAndFadesTowardsItsOldestPoint) {
  GameObject* mover = nullptr;
  host().Build([&] {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform().SetPosition({0, 8, 0});
    eye->transform().LookAt({0, 0, 0}, {0, 0, 1});
    eye->AddComponent<Camera>()->clearColor = Color::black;
    mover = GameObject::Create("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->time = 0.4f;  // the oldest of the 21 points below is 0.33 s old
    trail->startWidth = 1;
    trail->endWidth = 0.2f;
    trail->color = Color::blue;
  });
  for (int i = 0; i <= 20; ++i) {
    mover->transform().SetPosition({-3 + 0.3f * static_cast<float>(i), 0, 0});
    host().Step();
  }
  const PngImage p = Shoot("trail_narrows");
  // Columns a quarter of the way in from each end of the ribbon.
  auto column = [&](int x) {
    int height = 0, peak = 0;
    for (int y = 0; y < p.height; ++y)
      if (p.At(x, y, 2) > 20) {
        ++height;
        peak = std::max(peak, p.At(x, y, 2));
      }
    return std::pair{height, peak};
  };
  const Blob b = Find(p, 2);
  ASSERT_GT(b.count, 100);
  int left = p.width, right = 0;
  for (int x = 0; x < p.width; ++x)
    if (column(x).first > 0) left = std::min(left, x), right = std::max(right, x);
  const int span = right - left;
  const auto oldEnd = column(left + span / 4), newEnd = column(right - span / 4);
  const bool newestOnTheRight = newEnd.first > oldEnd.first;
  EXPECT_TRUE(newestOnTheRight || oldEnd.first > newEnd.first);
  const auto wide = newestOnTheRight ? newEnd : oldEnd, narrow = newestOnTheRight ? oldEnd : newEnd;
  EXPECT_GT(wide.first, narrow.first * 13 / 10) << "narrower towards the oldest point";
  EXPECT_GT(wide.second, narrow.second) << "fainter towards the oldest point";
}

}  // namespace
