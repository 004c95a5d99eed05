/*
 * Holds an RGBA8 picture whose sides are at least 1, so the pixel buffer is never empty and stays
 * width x height x 4 bytes. The pixel accessors check bounds and address it row by row, and the
 * destructor passes an uploaded picture's handle to GpuRelease.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/GpuRelease.h"

namespace engine {

namespace {
uint8_t ToByte(float v) {
  // Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(std::string name, int width, int height, Color fill)
    : name_(std::move(name)), width_(std::max(width, 1)), height_(std::max(height, 1)) {
  const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  const uint8_t pixel[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  pixels_.resize(count * 4);  // zeros: a clear picture is done here
  if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0 && pixel[3] == 0) return;
  for (size_t i = 0; i < count; ++i) std::memcpy(&pixels_[i * 4], pixel, 4);
}

Texture::Texture(std::string name, int width, int height, std::vector<uint8_t> rgba)
    : Texture(std::move(name), width, height) {
  // The size is compared after the sides were raised to 1, so a 0 x 0 request matches only 4
  // bytes.
  if (rgba.size() == pixels_.size()) pixels_ = std::move(rgba);
}

Texture::~Texture() {
  // A zero gpuId means there is nothing to release, and the release hook may be unset.
  if (gpuId != 0 && GpuRelease::texture) GpuRelease::texture(gpuId);
}

std::shared_ptr<Texture> Texture::Solid(std::string name, Color color) {
  return std::make_shared<Texture>(std::move(name), 1, 1, color);
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // In a picture 4 wide, x 1 and y 2 give (2 * 4 + 1) * 4 = 36.
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  pixels_[i] = ToByte(c.r);
  pixels_[i + 1] = ToByte(c.g);
  pixels_[i + 2] = ToByte(c.b);
  pixels_[i + 3] = ToByte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear;
  const size_t i =
      (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return Color::FromBytes(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

}  // namespace engine
