#pragma once
// Size of the drawable area in screen pixels. The window layer writes it when the window
// opens or is resized; headless runs keep the reference size. Screen positions throughout
// the engine (pointer, UI events, camera rays) are pixels with the origin at the top-left
// corner and y growing downwards, the way windows report them.

namespace engine {

struct Screen {
  static inline int width = 1280;
  static inline int height = 720;

  static void Reset() {
    width = 1280;
    height = 720;
  }
};

}  // namespace engine
