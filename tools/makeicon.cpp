// makeicon OUTDIR: paints the game's icon (a red car parked in a yellow bay under a parking
// sign) at the usual desktop sizes, as OUTDIR/NxN/apps/<APP_ID>.png. The picture is drawn from
// shapes at every size, with 4x4 supersampling, so small icons stay crisp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/ui/Emblem.h"
#include "engine/render/gl/PngFile.h"

namespace {

constexpr const char* kAppId = "com.zelmorvane.Parking";
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

struct Rgba {
  float r, g, b, a;
};

// The colour of one sample point; y grows downwards.
Rgba Sample(float x, float y) {
  const engine::Color c = game::ui::EmblemAt(x, y);
  return {c.r, c.g, c.b, c.a};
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
