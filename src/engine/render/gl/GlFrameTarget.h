#pragma once
// The picture a frame is drawn into: a colour texture and a depth buffer the size of the
// screen. Drawing offscreen first means the last frame can always be read back for a
// screenshot (a window's back buffer is undefined after a swap, and a hidden window has
// none that can be trusted); a windowed run copies it to the window before the swap.
#include <cstdint>
#include <vector>

namespace engine {

class GlFrameTarget {
 public:
  GlFrameTarget() = default;
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;
  ~GlFrameTarget();

  // Makes it width x height (recreating it when the size changed) and draws into it.
  void Bind(int width, int height);
  // Copies the picture to the window's back buffer.
  void PresentToWindow() const;
  // RGBA rows, top row first. Empty before the first frame.
  std::vector<uint8_t> ReadPixels() const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  void Create(int width, int height);
  void Free();

  unsigned fbo_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
