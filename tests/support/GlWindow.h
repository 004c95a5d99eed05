#pragma once
// A hidden window with an OpenGL 3.3 context and the GL renderer, for tests that look at
// pixels. Pictures are drawn at the size asked for, whatever the hidden window reports.
// Without a display (no Xvfb) or without OpenGL 3.3, Open fails and says why: the tests skip.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/PngFile.h"
#include "engine/window/Window.h"
#include "support/PicturePath.h"

namespace testsupport {

struct WindowSize {
  int width = 0, height = 0;
};

class GlWindow {
 public:
  GlWindow() = default;
  GlWindow(const GlWindow&) = delete;
  GlWindow& operator=(const GlWindow&) = delete;
  ~GlWindow() { Close(); }

  // Draws at width x height from now on, in a window of that size or of `window`'s; false
  // when there is no display or no OpenGL 3.3.
  bool Open(int width, int height, WindowSize window = {}) {
    if (window.width == 0) window = {width, height};
    window_ = engine::Window::Open({"test", window.width, window.height, /*hidden=*/true,
                                    /*vsync=*/false},
                                   error_);
    if (!window_) {
      error_ = "no display for OpenGL: " + error_;
      return false;
    }
    engine::Screen::width = width;
    engine::Screen::height = height;
    backend_ = engine::GlRenderBackend::Create(false, error_);
    if (!backend_) error_ = "no OpenGL 3.3: " + error_;
    return backend_ != nullptr;
  }
  // The renderer first, then its context; the screen size goes back to the default.
  void Close() {
    const bool wasOpen = window_ != nullptr;
    backend_.reset();
    window_.reset();
    if (wasOpen) engine::Screen::Reset();
  }

  // Draws the engine's scene and returns the picture as written to and read back from a PNG
  // file named after the test (PicturePath).
  engine::PngImage Shoot(engine::Engine& engine, const std::string& name) {
    backend_->DrawFrame(engine);
    const std::string path = PicturePath(name);
    EXPECT_TRUE(backend_->SaveScreenshot(path)) << path;
    return engine::PngFile::Read(path);
  }

  engine::GlRenderBackend& backend() { return *backend_; }
  const std::string& error() const { return error_; }

 private:
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::GlRenderBackend> backend_;
  std::string error_;
};

}  // namespace testsupport
