#pragma once
// The smaller copies of a picture that smooth minified drawing (mipmaps), made on the CPU:
// each level half the one before (rounded down, at least 1), every pixel the mean of the
// 2 x 2 pixels it covers. Asking the GL driver for them instead costs a software
// rasteriser a compile of its own blit shaders the first time, a frame-long stall.
#include <cstdint>
#include <vector>

namespace engine {

struct MipLevel {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Levels 1 and down of a width x height RGBA picture (not level 0 itself), to 1 x 1.
std::vector<MipLevel> MipLevelsBelow(int width, int height, const uint8_t* rgba);

}  // namespace engine
