#pragma once
// The picture a frame is drawn into: colour and depth the size of the screen, multisampled
// for smooth edges and resolved into a plain picture at the end of the frame. Drawing
// offscreen first means the last frame can always be read back for a screenshot (a window's
// back buffer is undefined after a swap, and a hidden window has none that can be trusted);
// a windowed run copies the picture to the window before the swap.
#include <cstdint>
#include <vector>

namespace engine {

class GlFrameTarget {
 public:
  // `samples` per pixel for the edges (clamped to what the driver offers; 0 or 1: none).
  explicit GlFrameTarget(int samples = 4) : wantedSamples_(samples) {}
  GlFrameTarget(const GlFrameTarget&) = delete;
  GlFrameTarget& operator=(const GlFrameTarget&) = delete;
  ~GlFrameTarget();

  // Makes it width x height (recreating it when the size changed) and draws into it.
  void Bind(int width, int height);
  // Ends the frame: the drawing becomes the picture that is read back and presented.
  void Resolve();
  // Copies the picture to the window's back buffer.
  void PresentToWindow() const;
  // RGBA rows, top row first. Empty before the first frame.
  std::vector<uint8_t> ReadPixels() const;
  int width() const { return width_; }
  int height() const { return height_; }
  int samples() const { return samples_; }

 private:
  void Create(int width, int height);
  void Free();

  int wantedSamples_;
  int samples_ = 0;
  unsigned drawFbo_ = 0, drawColour_ = 0, drawDepth_ = 0;  // multisampled, when samples_ > 1
  unsigned fbo_ = 0, colour_ = 0, depth_ = 0;              // the resolved picture
  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
