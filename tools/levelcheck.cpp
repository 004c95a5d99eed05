// levelcheck [CONTENT_DIR]: checks every level file and the vehicle list. Prints one line per
// problem and exits with 1 when there is any, so a broken level never ships.
#include <cstdio>
#include <string>

#include "content/ContentDir.h"
#include "content/level/ContentCheck.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
    std::fprintf(stderr, "usage: levelcheck [CONTENT_DIR]\n");
    return 2;
  }
  const std::string dir = argc == 2 ? argv[1] : game::ContentDir();
  const game::ContentReport report = game::CheckContent(dir);
  for (const auto& line : report.problems) std::printf("%s\n", line.c_str());
  if (!report.problems.empty()) {
    std::fprintf(stderr, "levelcheck: %zu problem(s) in %s\n", report.problems.size(), dir.c_str());
    return 1;
  }
  std::printf("levelcheck: %d levels and %d vehicles in %s are fine\n", report.levelsChecked,
              report.vehiclesChecked, dir.c_str());
  return 0;
}
