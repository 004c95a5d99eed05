// makeicon OUTDIR: paints the game's icon (a red car parked in a yellow bay under a parking
// sign) at the usual desktop sizes, as OUTDIR/NxN/apps/<APP_ID>.png. The picture is drawn from
// shapes at every size, with 4x4 supersampling, so small icons stay crisp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/gl/PngFile.h"

namespace {

constexpr const char* kAppId = "com.zelmorvane.Parking";
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

struct Rgba {
  float r, g, b, a;
};

// Signed distance to a box with rounded corners, in icon units (0..1 across).
float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius) {
  const float qx = std::fabs(x - cx) - hw + radius;
  const float qy = std::fabs(y - cy) - hh + radius;
  const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Ring(float x, float y, float cx, float cy, float radius, float thickness) {
  return std::fabs(std::hypot(x - cx, y - cy) - radius) - thickness;
}

// The colour of one sample point; y grows downwards.
Rgba Sample(float x, float y) {
  Rgba c{0, 0, 0, 0};
  if (RoundedBox(x, y, 0.5f, 0.5f, 0.47f, 0.47f, 0.18f) > 0) return c;
  const float shade = 0.75f + 0.25f * (1 - y);
  c = {0.16f * shade, 0.19f * shade, 0.24f * shade, 1};  // asphalt
  // The bay: a yellow U around the lower half.
  const bool bay = RoundedBox(x, y, 0.27f, 0.68f, 0.035f, 0.22f, 0.02f) <= 0 ||
                   RoundedBox(x, y, 0.73f, 0.68f, 0.035f, 0.22f, 0.02f) <= 0 ||
                   RoundedBox(x, y, 0.5f, 0.88f, 0.265f, 0.035f, 0.02f) <= 0;
  if (bay) c = {1.0f, 0.82f, 0.1f, 1};
  // The car from above, nose up: body, windscreen, rear window.
  if (RoundedBox(x, y, 0.5f, 0.64f, 0.15f, 0.2f, 0.07f) <= 0) c = {0.9f, 0.16f, 0.14f, 1};
  if (RoundedBox(x, y, 0.5f, 0.56f, 0.11f, 0.045f, 0.03f) <= 0) c = {0.55f, 0.8f, 0.95f, 1};
  if (RoundedBox(x, y, 0.5f, 0.76f, 0.1f, 0.03f, 0.02f) <= 0) c = {0.45f, 0.65f, 0.8f, 1};
  // The parking sign: a blue plate with a white P.
  if (RoundedBox(x, y, 0.5f, 0.24f, 0.17f, 0.15f, 0.05f) <= 0) {
    c = {0.12f, 0.42f, 0.86f, 1};
    const bool stem = RoundedBox(x, y, 0.445f, 0.24f, 0.028f, 0.105f, 0.01f) <= 0;
    const bool bowl = Ring(x, y, 0.505f, 0.2f, 0.048f, 0.024f) <= 0 && x >= 0.445f;
    if (stem || bowl) c = {1, 1, 1, 1};
  }
  return c;
}

engine::PngImage Paint(int size) {
  constexpr int kSub = 4;
  engine::PngImage image{size, size, std::vector<uint8_t>(size * size * 4)};
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      Rgba sum{0, 0, 0, 0};
      for (int sy = 0; sy < kSub; ++sy) {
        for (int sx = 0; sx < kSub; ++sx) {
          const Rgba s = Sample((px + (sx + 0.5f) / kSub) / size, (py + (sy + 0.5f) / kSub) / size);
          sum = {sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a};
        }
      }
      uint8_t* out = &image.rgba[(py * size + px) * 4];
      const float alpha = sum.a / (kSub * kSub);
      const auto channel = [&](float premultiplied) {
        return static_cast<uint8_t>(std::lround(sum.a > 0 ? 255 * premultiplied / sum.a : 0));
      };
      out[0] = channel(sum.r);
      out[1] = channel(sum.g);
      out[2] = channel(sum.b);
      out[3] = static_cast<uint8_t>(std::lround(255 * alpha));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makeicon OUTDIR\n");
    return 2;
  }
  for (int size : kSizes) {
    const auto dir = std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    const auto file = dir / (std::string(kAppId) + ".png");
    if (!engine::PngFile::Write(file.string(), Paint(size))) {
      std::fprintf(stderr, "makeicon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
