#pragma once
// A fixture over testsupport::GlWindow for tests that look at pixels: a 640 x 360 picture and
// a scene host of its own. Without a display (no Xvfb) the tests skip instead of failing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "support/GlWindow.h"

namespace gltest {

using namespace engine;

class GlFixture : public ::testing::Test {
 public:
  static constexpr int kWidth = 640, kHeight = 360;

 protected:
  void SetUp() override {
    if (!gl_.Open(kWidth, kHeight)) GTEST_SKIP() << gl_.error();
  }
  void TearDown() override {
    host_.reset();
    gl_.Close();
  }

  Host& host() {
    if (!host_) host_ = std::make_unique<Host>();
    return *host_;
  }
  // Draws the scene and returns the picture as written to and read back from a PNG file.
  PngImage Shoot(const std::string& name) { return gl_.Shoot(host().engine(), name); }
  GlRenderBackend& backend() { return gl_.backend(); }

 private:
  testsupport::GlWindow gl_;
  std::unique_ptr<Host> host_;
};

inline int Brightness(const PngImage& p, int x, int y) {
  return p.At(x, y, 0) + p.At(x, y, 1) + p.At(x, y, 2);
}

}  // namespace gltest
