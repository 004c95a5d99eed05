// levelcheck [CONTENT_DIR]: checks every level file and the vehicle list. Prints one line per
// problem and exits with 1 when there is any, so a broken level never ships.
#include <cstdio>
#include <string>

#include "content/ContentDir.h"
#include "content/level/ContentCheck.h"
#include "engine/platform/PrintableText.h"

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && std::string(argv[1]).rfind("-", 0) == 0)) {
    std::fprintf(stderr, "usage: levelcheck [CONTENT_DIR]\n");
    return 2;
  }
  const std::string dir = argc == 2 ? argv[1] : game::ContentDir();
  const std::string shownDir = engine::PrintableText(dir);
  game::ContentReport report;
  try {
    report = game::CheckContent(dir);
  } catch (const std::exception& e) {
    // A check must report, never abort: whatever went wrong is one more problem.
    report.problems.push_back(shownDir +
                              ": the check stopped early: " + engine::PrintableText(e.what()));
  }
  for (const auto& line : report.problems) std::printf("%s\n", line.c_str());
  if (!report.problems.empty()) {
    std::fprintf(stderr, "levelcheck: %zu problem(s) in %s\n", report.problems.size(),
                 shownDir.c_str());
    return 1;
  }
  std::printf("levelcheck: %d levels and %d vehicles in %s are fine\n", report.levelsChecked,
              report.vehiclesChecked, shownDir.c_str());
  return 0;
}
