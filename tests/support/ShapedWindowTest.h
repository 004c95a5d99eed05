#pragma once
// The game's own scenes drawn by the real renderer at a window shape (the test's parameter):
// the picture has the shape's size, drawn from a small hidden window, with the game's scenes
// registered and a host stepping 50 frames a second. Skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/Scenes.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "frontend/Menu.h"
#include "progress/GameData.h"
#include "support/GlWindow.h"

namespace testsupport {

struct WindowShape {
  int width, height;
};

// "1280x720": the parameter's part of the test's name.
inline std::string ShapeName(const ::testing::TestParamInfo<WindowShape>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class ShapedWindowTest : public ::testing::TestWithParam<WindowShape> {
 protected:
  void SetUp() override {
    if (!gl_.Open(GetParam().width, GetParam().height, {640, 360})) GTEST_SKIP() << gl_.error();
    engine::Log::SetQuiet(true);
    host_ = std::make_unique<engine::Host>(1.0f / 50.0f);
    game::Menu::countSBig = 1;  // the menu's first full-screen ad is not offered
    game::GameData::ResetRunValues();
    game::RegisterScenes();
  }
  void TearDown() override {
    host_.reset();
    gl_.Close();
    engine::Time::timeScale = 1;
  }

  engine::GameObject* Find(const std::string& path) {
    engine::GameObject* o = host_->engine().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  engine::PngImage Shoot(const std::string& name) {
    engine::PngImage p = gl_.Shoot(host_->engine(), name);
    EXPECT_EQ(p.width, GetParam().width);
    return p;
  }

  GlWindow gl_;
  std::unique_ptr<engine::Host> host_;
};

}  // namespace testsupport
