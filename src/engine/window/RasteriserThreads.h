#pragma once
// Mesa's software rasteriser (llvmpipe) starts a thread for every core. The game's own thread,
// which also sends every vertex through the driver, and the display server that shows the
// frame run on those same cores, so all of them take turns and each frame's work meets cold
// caches: on a 15-core machine that doubled the renderer's preparation and its longest
// frames. Where there are cores to spare, two are left to those two. Only the software
// rasteriser reads the setting, and a value the player chose stays.
namespace engine {

class RasteriserThreads {
 public:
  // Before the first window: sets the rasteriser's thread count (LP_NUM_THREADS) when unset.
  static void LeaveCoresToTheGame();
  // The threads to ask for on `cores` usable cores; 0 leaves the driver's own choice (with few
  // cores, fewer rasteriser threads cost more than the sharing does).
  static int For(int cores);
  static constexpr int kFewestCores = 6;
};

}  // namespace engine
