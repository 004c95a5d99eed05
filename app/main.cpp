// zelmorvane: the car-parking game. With no options it opens a window at the splash.
#include <cstdio>

#include "Options.h"
#include "Run.h"
#include "engine/host/StartupTimeline.h"
#include "engine/platform/DeviceInfo.h"

int main(int argc, char** argv) {
  engine::StartupTimeline::Mark("main");
  std::string error;
  auto options = ParseOptions(argc, argv, error);
  if (!options) {
    std::fprintf(stderr, "zelmorvane: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(OptionsHelp().c_str(), stdout);
    return 0;
  }
  if (options->version) {
    std::printf("zelmorvane %s\n", engine::DeviceInfo::appVersion().c_str());
    return 0;
  }
  return RunGame(*options);
}
