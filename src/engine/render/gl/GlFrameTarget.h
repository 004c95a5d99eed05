#pragma once
// The picture a frame is drawn into: colour and depth the size of the screen, multisampled
// for smooth edges and resolved into a plain picture at the end of the frame. Drawing
// offscreen first means the last frame can always be read back for a screenshot (a window's
// back buffer is undefined after a swap, and a hidden window has none that can be trusted);
// a windowed run copies the picture to the window before the swap. A window can also be drawn
// into directly (see BindWindow), which saves the copy where no smoothing needs the target.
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
  // Copies the picture over the whole of `target` (smoothly scaled when the sizes differ),
  // or of the window's back buffer `windowWidth` x `windowHeight` when `target` is null.
  void CopyTo(const GlFrameTarget* target, int windowWidth = 0, int windowHeight = 0) const;
  // Draws into the picture again after Resolve (without smoothing: over the resolved picture).
  void BindPicture() const;
  // Frees the GPU memory; the next Bind makes it anew.
  void Release() {
    if (fbo_) Free();
  }
  // RGBA rows, top row first. Empty before the first frame.
  std::vector<uint8_t> ReadPixels() const;

  // Draws into the window's back buffer, width x height.
  static void BindWindow(int width, int height);
  // The window's back buffer as RGBA rows, top row first (only until the next swap).
  static std::vector<uint8_t> ReadWindow(int width, int height);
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
