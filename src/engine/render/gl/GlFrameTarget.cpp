/*
 * Keeps an offscreen picture, a plain framebuffer with a colour texture, and when smoothing is
 * available a multisampled framebuffer in front of it. Bind makes or remakes both as the size
 * demands and directs drawing to the multisampled one if it exists, and Resolve then averages that
 * into the plain one. Copying and reading back use only the plain picture, so they must come after
 * Resolve to show the frame. The methods leave their framebuffer bindings changed, so bind the
 * wanted target again before drawing elsewhere.
 */
#include "engine/render/gl/GlFrameTarget.h"

#include <algorithm>
#include <cstring>

#include "engine/render/gl/GlApi.h"

namespace engine {

GlFrameTarget::~GlFrameTarget() { Free(); }

// Zero names are ignored by GL, and all names are zeroed afterwards, so calling it twice is
// harmless and the zero fbo_ makes the next Bind create everything anew.
void GlFrameTarget::Free() {
  const GLuint fbos[2] = {drawFbo_, fbo_};
  const GLuint buffers[3] = {drawColour_, drawDepth_, depth_};
  glDeleteFramebuffers(2, fbos);
  glDeleteRenderbuffers(3, buffers);
  if (colour_) glDeleteTextures(1, &colour_);
  drawFbo_ = drawColour_ = drawDepth_ = fbo_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
}

// Builds the plain picture first, as it is needed with or without smoothing. The contents start
// undefined, so the caller has to clear or cover them.
void GlFrameTarget::Create(int width, int height) {
  Free();
  width_ = width;
  height_ = height;
  glGenTextures(1, &colour_);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, and this texture has a single level.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);

  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // Wanting 8 where the driver offers 4 gives 4. A result of 0 or 1 is stored as 0, and drawing
  // then goes straight into fbo_.
  samples_ = std::min(wantedSamples_, static_cast<int>(most));
  if (samples_ <= 1) {
    samples_ = 0;
    return;
  }
  glGenRenderbuffers(1, &drawColour_);
  glBindRenderbuffer(GL_RENDERBUFFER, drawColour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &drawDepth_);
  glBindRenderbuffer(GL_RENDERBUFFER, drawDepth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &drawFbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, drawColour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, drawDepth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    // Some drivers offer samples they cannot draw with; fall back to plain edges.
    const GLuint buffers[2] = {drawColour_, drawDepth_};
    glDeleteRenderbuffers(2, buffers);
    // Deleting the bound framebuffer makes GL fall back to framebuffer 0; Bind binds fbo_ right
    // after Create returns.
    glDeleteFramebuffers(1, &drawFbo_);
    drawFbo_ = drawColour_ = drawDepth_ = 0;
    samples_ = 0;
  }
}

void GlFrameTarget::Bind(int width, int height) {
  // A size of 0, as a minimised window may report, becomes 1. Clamping before the comparison keeps
  // such a window from recreating the target each frame.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width != width_ || height != height_ || !fbo_) Create(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFbo_ ? drawFbo_ : fbo_);
  glViewport(0, 0, width_, height_);
}

// Without a multisampled framebuffer the drawing is already in fbo_. Only colour is resolved:
// after smoothing, depth_ does not hold the frame's depth, so what is drawn after BindPicture
// cannot be tested against it.
void GlFrameTarget::Resolve() {
  if (!drawFbo_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void GlFrameTarget::PresentToWindow() const { CopyTo(nullptr, width_, height_); }

// The target must have been through Bind, since its size and framebuffer are taken from it. The
// copy lands in its plain picture, so a later Resolve of a multisampled target would overwrite it.
void GlFrameTarget::CopyTo(const GlFrameTarget* target, int windowWidth, int windowHeight) const {
  if (!fbo_) return;
  const int w = target ? target->width_ : windowWidth, h = target ? target->height_ : windowHeight;
  // Equal sizes copy pixel for pixel; 640 x 360 onto 1280 x 720 is blended between pixels.
  const GLenum filter = w == width_ && h == height_ ? GL_NEAREST : GL_LINEAR;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target ? target->fbo_ : 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, w, h, GL_COLOR_BUFFER_BIT, filter);
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->fbo_ : 0);
}

void GlFrameTarget::BindPicture() const {
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width_, height_);
}

void GlFrameTarget::BindWindow(int width, int height) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, std::max(width, 1), std::max(height, 1));
}

namespace {

// RGBA rows of the framebuffer `fbo` (0: the window's back buffer), top row first, opaque.
std::vector<uint8_t> ReadFramebuffer(unsigned fbo, int width, int height) {
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> bottomUp(row * static_cast<size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  if (fbo == 0) glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> topDown(bottomUp.size());
  // GL returns the bottom row first: with height 3, output row 0 comes from row 2 and row 2 from
  // row 0.
  for (int y = 0; y < height; ++y)
    std::memcpy(topDown.data() + static_cast<size_t>(y) * row,
                bottomUp.data() + static_cast<size_t>(height - 1 - y) * row, row);
  for (size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;  // the screen is opaque
  return topDown;
}

}  // namespace

std::vector<uint8_t> GlFrameTarget::ReadPixels() const {
  if (!fbo_) return {};
  return ReadFramebuffer(fbo_, width_, height_);
}

std::vector<uint8_t> GlFrameTarget::ReadWindow(int width, int height) {
  // Checked before the sizes are turned into size_t, where a negative one would become enormous.
  if (width <= 0 || height <= 0) return {};
  return ReadFramebuffer(0, width, height);
}

}  // namespace engine
