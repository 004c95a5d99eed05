#include "engine/window/RasteriserThreads.h"

#include <sched.h>

#include <cstdlib>
#include <string>
#include <thread>

namespace engine {

namespace {

// The cores this process may run on (fewer than the machine's under taskset or a container).
int UsableCores() {
#ifdef __EMSCRIPTEN__
  return 1;  // the browser draws; there is no software rasteriser of ours to size
#else
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
  return static_cast<int>(std::thread::hardware_concurrency());
#endif
}

}  // namespace

int RasteriserThreads::For(int cores) { return cores >= kFewestCores ? cores - 2 : 0; }

void RasteriserThreads::LeaveCoresToTheGame() {
  const int threads = For(UsableCores());
  if (threads > 0) setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), /*overwrite=*/0);
}

}  // namespace engine
