// libFuzzer target: the services settings reader (data/services.json). The reader takes a
// path, so each input goes through one scratch file in memory.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "services/JAds.h"

namespace {
std::string ScratchPath() {
  static const int fd = memfd_create("services.json", 0);
  return "/proc/self/fd/" + std::to_string(fd);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetQuiet(true), true);
  (void)quiet;
  const std::string path = ScratchPath();
  const int fd = std::stoi(path.substr(path.rfind('/') + 1));
  if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) return 0;
  game::JAds::ReadFile(path);
  game::JAds::Clear();
  return 0;
}
