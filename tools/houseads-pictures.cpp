// houseads-pictures [DIR]: paints the pictures of the maker's other games that the house-ad
// server hands out and writes them as JPEG files into DIR (data/houseads/pictures by default).
#include <cstdio>
#include <filesystem>
#include <string>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "content/ContentDir.h"
#include "content/promo/PromoArt.h"

namespace {

bool WriteJpeg(const std::string& path, const engine::Texture& t) {
  return stbi_write_jpg(path.c_str(), t.width(), t.height(), 4, t.pixels().data(), 88) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
    std::fprintf(stderr, "usage: houseads-pictures [DIR]\n");
    return 2;
  }
  const std::string dir = argc == 2 ? argv[1] : game::ContentPath("houseads/pictures");
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  int written = 0;
  for (const auto& g : game::promo::PromoGames())
    for (auto kind : game::promo::kAllPromoPictures) {
      const auto picture = game::promo::PaintPromoPicture(g, kind);
      const std::string path = dir + "/" + picture->name();
      if (!WriteJpeg(path, *picture)) {
        std::fprintf(stderr, "houseads-pictures: cannot write %s\n", path.c_str());
        return 1;
      }
      ++written;
    }
  std::printf("houseads-pictures: %d pictures in %s\n", written, dir.c_str());
  return 0;
}
