// The desktop's own ads drawn by the OpenGL renderer over the gameplay scene: the banner strip
// at the top, an interstitial card and a rewarded video with its progress bar. Each picture is
// saved under the test temp folder. Skips without a display.
#include <gtest/gtest.h>

#include "ServicesRig.h"
#include "content/Scenes.h"
#include "driving/PathCamera.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "support/GlWindow.h"

using namespace engine;

namespace {

class LocalAdsPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Open(1280, 720)) GTEST_SKIP() << gl_.error();
    Input::Reset();
    LocalAds::settings.fillRate = 1;
    LocalAds::settings.loadSeconds = 0.2f;
    servicestest::AnswerWith(servicestest::ConfigLine(servicestest::AllPages("c"), "0|0"));
    host_ = std::make_unique<Host>(1.0f / 50.0f);
    game::GameData::ResetRunValues();
    game::RegisterScenes();
    ASSERT_TRUE(host_->LoadScene("InGame"));
    host_->Step();
    if (auto* flight = FindObjectOfType<game::PathCamera>()) flight->StartGame();
    host_->StepSeconds(1);
  }
  void TearDown() override {
    host_.reset();
    gl_.Close();
    Time::timeScale = 1;
  }
  PngImage Shoot(const std::string& name) { return gl_.Shoot(host_->engine(), name); }
  // Near a colour (each channel within 12), at a canvas point (origin lower-left).
  static bool Near(const PngImage& p, int x, int y, Color c) {
    const int row = 719 - y;
    const auto close = [](int a, float b) { return std::abs(a - static_cast<int>(b * 255)) <= 12; };
    return close(p.At(x, row, 0), c.r) && close(p.At(x, row, 1), c.g) &&
           close(p.At(x, row, 2), c.b);
  }

  servicestest::ServicesScope scope_;
  testsupport::GlWindow gl_;
  std::unique_ptr<Host> host_;
};

TEST_F(LocalAdsPictureTest, TheBannerIsAStripAtTheTop) {
  game::JAllCalls::instance->ShowBanner();
  host_->StepSeconds(0.5f);
  ASSERT_TRUE(LocalAds::bannerVisible());
  const PngImage p = Shoot("banner");
  EXPECT_TRUE(Near(p, 640 - 300, 714, Color::FromBytes(22, 120, 90)));
  // Canvas y 600 is 119 rows below the top edge, so the strip must have ended before it.
  EXPECT_FALSE(Near(p, 640 - 300, 600, Color::FromBytes(22, 120, 90)));
}

TEST_F(LocalAdsPictureTest, AnInterstitialCardCoversTheGame) {
  game::JAllCalls::instance->ShowAdAt("levelCom", 0, 0);
  host_->Step(2);
  ASSERT_TRUE(LocalAds::onScreen().active);
  const PngImage p = Shoot("interstitial");
  EXPECT_TRUE(Near(p, 640, 180, Color::FromBytes(32, 44, 78))) << "the card";
  EXPECT_TRUE(Near(p, 40, 40, Color::FromBytes(8, 10, 18))) << "the veil over the game";
}

TEST_F(LocalAdsPictureTest, ARewardedVideoShowsItsProgress) {
  game::JAllCalls::instance->GiveRewards();
  // The video length is left at its default here, so changing that default moves the bar's edge.
  // The check is coarse: the edge only has to lie between x 340 and x 940.
  host_->StepSeconds(7.5f);
  ASSERT_TRUE(LocalAds::onScreen().active);
  const PngImage p = Shoot("rewarded");
  EXPECT_TRUE(Near(p, 640 - 300, 260, Color::FromBytes(255, 196, 38))) << "played half";
  EXPECT_FALSE(Near(p, 640 + 300, 260, Color::FromBytes(255, 196, 38))) << "half to go";
}

}  // namespace
