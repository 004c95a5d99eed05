#pragma once
// Writes and reads PNG pictures (screenshots, and the tests that look at them).
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // top row first

  // Channel c (0 red .. 3 alpha) of pixel (x, y); 0 outside the picture.
  int At(int x, int y, int c) const;
};

class PngFile {
 public:
  static bool Write(const std::string& path, const PngImage& image);
  // An empty image (width 0) when the file is missing or not a picture.
  static PngImage Read(const std::string& path);
};

}  // namespace engine
