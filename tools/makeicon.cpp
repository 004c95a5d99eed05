// makeicon OUTDIR: paints the game's icon (content/AppIcon) at the usual desktop sizes, as
// OUTDIR/NxN/apps/<app id>.png.
#include <cstdio>
#include <filesystem>
#include <string>

#include "content/AppIcon.h"

namespace {
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makeicon OUTDIR\n");
    return 2;
  }
  for (int size : kSizes) {
    const auto dir = std::filesystem::path(argv[1]) /
                     (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    const auto file = dir / (std::string(game::kAppId) + ".png");
    if (!engine::PngFile::Write(file.string(), game::PaintAppIcon(size))) {
      std::fprintf(stderr, "makeicon: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
