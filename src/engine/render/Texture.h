#pragma once
// An RGBA8 picture in memory: made by content code or decoded from a download.
// Row 0 is the top row of the picture. The renderer uploads it and keeps the GPU handle in
// `gpuId`; after changing pixels, call Apply() so the next frame uploads them again.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };

class Texture {
 public:
  // A width x height picture filled with `fill`.
  Texture(std::string name, int width, int height, Color fill = Color::white);
  // Takes width * height * 4 bytes of RGBA; a wrong size leaves the picture filled white.
  Texture(std::string name, int width, int height, std::vector<uint8_t> rgba);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // A 1x1 texture of one colour.
  static std::shared_ptr<Texture> Solid(std::string name, Color color);

  const std::string& name() const { return name_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }

  // Out-of-range coordinates are ignored (Set) or read as clear (Get).
  void SetPixel(int x, int y, Color c);
  Color GetPixel(int x, int y) const;
  void Apply() { ++revision_; }
  unsigned revision() const { return revision_; }

  TextureWrap wrap = TextureWrap::Repeat;
  bool filterLinear = true;
  // With filterLinear: blend the two nearest of its smaller copies (smoothest), or read the
  // nearest one alone, which costs a software rasteriser half as much per pixel: for the large
  // surfaces of the world, whose grain hides the step between copies.
  bool blendMipLevels = true;

  // Renderer bookkeeping.
  mutable unsigned gpuId = 0;
  mutable unsigned gpuRevision = 0;

 private:
  std::string name_;
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  unsigned revision_ = 0;
};

}  // namespace engine
