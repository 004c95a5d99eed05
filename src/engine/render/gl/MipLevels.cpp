/*
 * Builds a picture's chain of smaller levels on the CPU, each averaged from the one before, so
 * that only the first step reads the caller's pixels.
 */
#include "engine/render/gl/MipLevels.h"

#include <algorithm>

namespace engine {

namespace {

// One level down: an odd last column or row is taken twice, as its block has only it.
MipLevel Halve(int width, int height, const uint8_t* in) {
  MipLevel out;
  out.width = std::max(1, width / 2);
  out.height = std::max(1, height / 2);
  out.rgba.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  auto at = [&](int x, int y, int c) {
    return in[(static_cast<size_t>(std::min(y, height - 1)) * static_cast<size_t>(width) +
               static_cast<size_t>(std::min(x, width - 1))) *
                  4 +
              static_cast<size_t>(c)];
  };
  uint8_t* o = out.rgba.data();
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        // The sum is at most 1020, and the 2 added before dividing rounds halves up: 0, 0, 1, 1
        // gives 4 / 4 = 1.
        const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                        at(2 * x + 1, 2 * y + 1, c);
        *o++ = static_cast<uint8_t>((sum + 2) / 4);
      }
  return out;
}

}  // namespace

std::vector<MipLevel> MipLevelsBelow(int width, int height, const uint8_t* rgba) {
  std::vector<MipLevel> levels;
  if (width <= 0 || height <= 0 || !rgba) return levels;
  while (width > 1 || height > 1) {
    // Halve has finished reading the last level before push_back may move the list. A 5 x 3
    // picture gives 2 x 1, then 1 x 1.
    levels.push_back(Halve(width, height, levels.empty() ? rgba : levels.back().rgba.data()));
    width = levels.back().width;
    height = levels.back().height;
  }
  return levels;
}

}  // namespace engine
