/*
 * Reads and writes PNG files through stb, with pixels held as four bytes each, row after row
 * without padding.
 */
#include "engine/render/gl/PngFile.h"

// Private copies of the stb functions, so another file may include them its own way.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace engine {

int PngImage::At(int x, int y, int c) const {
  // Outside the picture or the four channels the answer is 0, the same as a stored 0.
  if (x < 0 || y < 0 || x >= width || y >= height || c < 0 || c > 3) return 0;
  return rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 +
              static_cast<size_t>(c)];
}

bool PngFile::Write(const std::string& path, const PngImage& image) {
  // stb trusts the sizes it is given, so a buffer of another length is refused before it is read.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
    return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4) != 0;
}

PngImage PngFile::Read(const std::string& path) {
  PngImage out;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds, which the size computed below relies on.
  unsigned char* data = stbi_load(path.c_str(), &out.width, &out.height, &channels, 4);
  if (!data) return {};
  out.rgba.assign(data,
                  data + static_cast<size_t>(out.width) * static_cast<size_t>(out.height) * 4);
  stbi_image_free(data);
  return out;
}

}  // namespace engine
