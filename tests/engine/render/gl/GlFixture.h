#pragma once
// A hidden window with an OpenGL context and the GL renderer, for tests that look at
// pixels. Without a display (no Xvfb) the tests skip instead of failing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/GlRenderBackend.h"
#include "engine/render/gl/PngFile.h"
#include "engine/window/Window.h"
#include "support/PicturePath.h"

namespace gltest {

using namespace engine;

class GlFixture : public ::testing::Test {
 public:
  static constexpr int kWidth = 640, kHeight = 360;

 protected:
  void SetUp() override {
    std::string error;
    window_ = Window::Open({"test", kWidth, kHeight, /*hidden=*/true, /*vsync=*/false}, error);
    if (!window_) GTEST_SKIP() << "no display for OpenGL: " << error;
    // A hidden window may report another drawable size; the tests draw at a known one.
    Screen::width = kWidth;
    Screen::height = kHeight;
    backend_ = GlRenderBackend::Create(false, error);
    if (!backend_) GTEST_SKIP() << "no OpenGL 3.3: " << error;
  }
  void TearDown() override {
    host_.reset();
    backend_.reset();
    window_.reset();
    Screen::Reset();
  }

  Host& host() {
    if (!host_) host_ = std::make_unique<Host>();
    return *host_;
  }
  // Draws the scene and returns the picture as written to and read back from a PNG file.
  PngImage Shoot(const std::string& name) {
    backend_->DrawFrame(host().engine());
    const std::string path = testsupport::PicturePath(name);
    EXPECT_TRUE(backend_->SaveScreenshot(path));
    return PngFile::Read(path);
  }
  GlRenderBackend& backend() { return *backend_; }

 private:
  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderBackend> backend_;
  std::unique_ptr<Host> host_;
};

inline int Brightness(const PngImage& p, int x, int y) {
  return p.At(x, y, 0) + p.At(x, y, 1) + p.At(x, y, 2);
}

}  // namespace gltest
