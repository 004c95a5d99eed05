#include "content/AppIcon.h"

#include <cmath>

#include "content/ui/Emblem.h"

namespace game {

// The emblem sampled 4x4 times in each pixel and averaged with its alpha, so edges stay
// smooth and no colour bleeds out of the transparent corners.
engine::PngImage PaintAppIcon(int size) {
  constexpr int kSub = 4;
  engine::PngImage image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
  for (int py = 0; py < size; ++py) {
    for (int px = 0; px < size; ++px) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSub; ++sy) {
        for (int sx = 0; sx < kSub; ++sx) {
          const engine::Color s =
              ui::EmblemAt((px + (sx + 0.5f) / kSub) / size, (py + (sy + 0.5f) / kSub) / size);
          r += s.r * s.a;
          g += s.g * s.a;
          b += s.b * s.a;
          a += s.a;
        }
      }
      uint8_t* out = &image.rgba[(static_cast<size_t>(py) * size + px) * 4];
      const auto channel = [&](float premultiplied) {
        return static_cast<uint8_t>(std::lround(a > 0 ? 255 * premultiplied / a : 0));
      };
      out[0] = channel(r);
      out[1] = channel(g);
      out[2] = channel(b);
      out[3] = static_cast<uint8_t>(std::lround(255 * a / (kSub * kSub)));
    }
  }
  return image;
}

}  // namespace game
