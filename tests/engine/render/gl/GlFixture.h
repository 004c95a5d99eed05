#pragma once
// A fixture over testsupport::GlWindow for tests that look at pixels: a 640 x 360 picture and
// a scene host of its own. Without a display (no Xvfb) the tests skip instead of failing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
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

  // The main camera at `at`, looking at `lookAt`.
  static Camera* MakeCamera(Vec3 at, Vec3 lookAt) {
    GameObject* o = GameObject::Create("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition(at);
    o->transform().LookAt(lookAt);
    return o->AddComponent<Camera>();
  }
  // The sun, shining along the direction `euler` turns it to (90, 0, 0: straight down).
  static Light* MakeSun(Vec3 euler) {
    GameObject* o = GameObject::Create("Sun");
    o->transform().SetEulerAngles(euler);
    return o->AddComponent<Light>();
  }

 private:
  testsupport::GlWindow gl_;
  std::unique_ptr<Host> host_;
};

inline int Brightness(const PngImage& p, int x, int y) {
  return p.At(x, y, 0) + p.At(x, y, 1) + p.At(x, y, 2);
}

}  // namespace gltest
