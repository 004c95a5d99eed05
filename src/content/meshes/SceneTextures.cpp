#include "content/meshes/SceneTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "content/LaunchOptions.h"

namespace game {

namespace {

constexpr int kSize = 128;

// A repeatable pseudo-random value in 0..1 for a lattice point (wrapped to `period`).
float Lattice(int x, int y, int period, uint32_t seed) {
  x = ((x % period) + period) % period;
  y = ((y % period) + period) % period;
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Smooth noise with `cells` cells across the tile, seamless at its edges.
float Noise(float u, float v, int cells, uint32_t seed) {
  const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float a = Lattice(x0, y0, cells, seed), b = Lattice(x0 + 1, y0, cells, seed);
  const float c = Lattice(x0, y0 + 1, cells, seed), d = Lattice(x0 + 1, y0 + 1, cells, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// A run that shows nothing keeps the tile's size and leaves it blank.
template <class Shade>
std::shared_ptr<engine::Texture> Paint(const char* name, Shade shade) {
  if (LaunchOptions::nothingShown) return std::make_shared<engine::Texture>(name, kSize, kSize);
  std::vector<uint8_t> rgba(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const engine::Color c = shade((static_cast<float>(x) + 0.5f) / kSize,
                                    (static_cast<float>(y) + 0.5f) / kSize, x, y);
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4];
      const float channels[4] = {c.r, c.g, c.b, c.a};
      for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(std::clamp(channels[i], 0.0f, 1.0f) * 255 + 0.5f);
    }
  auto texture = std::make_shared<engine::Texture>(name, kSize, kSize, std::move(rgba));
  texture->blendMipLevels = false;  // they cover most of the picture: the cheaper reading
  return texture;
}

engine::Color Grey(float v) { return {v, v, v, 1}; }

}  // namespace

std::shared_ptr<engine::Texture> SceneTextures::Asphalt() {
  static const auto texture = Paint("Asphalt", [](float u, float v, int x, int y) {
    const float grit = Lattice(x, y, kSize, 1) - 0.5f;  // pixel-fine stones
    const float stain = Noise(u, v, 4, 2);              // large worn and darker patches
    const float mottle = Noise(u, v, 16, 3) - 0.5f;
    float g = 0.93f + grit * 0.10f + mottle * 0.06f;
    if (stain > 0.68f) g -= (stain - 0.68f) * 0.55f;
    // A thin tar seam across the tile where the surface was patched.
    const float seam = std::abs(v - 0.62f - 0.05f * std::sin(u * 6.2831853f));
    if (seam < 0.006f) g -= 0.12f;
    return Grey(g);
  });
  return texture;
}

std::shared_ptr<engine::Texture> SceneTextures::Grass() {
  static const auto texture = Paint("Grass", [](float u, float v, int x, int y) {
    const float clump = Noise(u, v, 8, 11) - 0.5f;
    const float blade = Lattice(x, y, kSize, 12) - 0.5f;
    const float tint = Noise(u, v, 3, 13) - 0.5f;
    const float g = 0.92f + clump * 0.16f + blade * 0.10f;
    // Drier patches lean yellow, lush ones bluer.
    return engine::Color{g * (1 + tint * 0.12f), g, g * (1 - tint * 0.18f), 1};
  });
  return texture;
}

std::shared_ptr<engine::Texture> SceneTextures::WornPaint() {
  static const auto texture = Paint("WornPaint", [](float u, float v, int x, int y) {
    const float wear = Noise(u, v, 12, 21);
    const float grit = Lattice(x, y, kSize, 22);
    float g = 1 - (grit > 0.93f ? 0.12f : 0.0f);
    if (wear > 0.7f) g -= (wear - 0.7f) * 0.9f;  // scuffed, the asphalt shows through a little
    return Grey(g);
  });
  return texture;
}

std::shared_ptr<engine::Texture> SceneTextures::WindowSheen() {
  static const auto texture = [] {
    // Row 0 is the top of the picture: the pane's top edge (v = 1 there).
    auto t = Paint("WindowSheen", [](float u, float v, int, int) {
      const float up = 1 - v;
      float g = 0.5f + 0.5f * up * up;
      const float glint = std::abs(u * 0.7f + up * 0.5f - 0.62f);
      if (glint < 0.07f) g += (0.07f - glint) * 2.2f;
      return Grey(g);
    });
    t->wrap = engine::TextureWrap::Clamp;
    return t;
  }();
  return texture;
}

std::shared_ptr<engine::Texture> SceneTextures::LightPool() {
  static const auto texture = [] {
    auto t = Paint("LightPool", [](float u, float v, int, int) {
      const float across = std::abs(u - 0.5f) * 2;  // 0 in the middle, 1 at the sides
      const float side = 1 - std::clamp((across - 0.55f) / 0.45f, 0.0f, 1.0f);
      const float ahead = std::clamp(v, 0.0f, 1.0f);
      const float near = std::clamp(ahead / 0.12f, 0.0f, 1.0f);  // soft start at the bumper
      const float fade = (1 - ahead) * (1 - ahead);
      const float a = side * side * (3 - 2 * side) * near * fade;
      return engine::Color{1, 0.97f, 0.86f, a};
    });
    t->wrap = engine::TextureWrap::Clamp;
    return t;
  }();
  return texture;
}

std::shared_ptr<engine::Texture> SceneTextures::Puddle() {
  static const auto texture = [] {
    auto t = Paint("Puddle", [](float u, float v, int, int) {
      const float x = u * 2 - 1, y = v * 2 - 1;
      const float a = std::atan2(y, x);
      // The water's edge: a circle pushed in and out by a few slow waves, and a little grit.
      const float edge = 0.72f + 0.07f * std::sin(2 * a + 0.6f) + 0.05f * std::sin(3 * a + 2.1f) +
                         0.03f * std::sin(5 * a + 4.0f);
      const float s = std::sqrt(x * x + y * y) / edge + (Noise(u, v, 8, 31) - 0.5f) * 0.08f;
      const auto step = [](float from, float to, float t) {
        const float k = std::clamp((t - from) / (to - from), 0.0f, 1.0f);
        return k * k * (3 - 2 * k);
      };
      // The sky's sheen, a touch brighter towards one side, with ripples across it.
      const float ripple =
          (Noise(u, v, 6, 32) - 0.5f) * 0.10f + (Noise(u, v, 24, 33) - 0.5f) * 0.04f;
      const float sheen = 0.52f + 0.10f * (0.5f - v) + ripple;
      const engine::Color water{sheen * 0.92f, sheen, sheen * 1.14f, 0.78f};
      const engine::Color wet{0.13f, 0.14f, 0.16f, 0.55f};
      const float shore = step(0.84f, 0.98f, s);  // from the water to the wet ground
      const float fade = 1 - step(0.98f, 1.16f, s);
      const auto mix = [shore](float w, float g) { return w + (g - w) * shore; };
      return engine::Color{mix(water.r, wet.r), mix(water.g, wet.g), mix(water.b, wet.b),
                           mix(water.a, wet.a) * fade};
    });
    t->wrap = engine::TextureWrap::Clamp;
    return t;
  }();
  return texture;
}

}  // namespace game
