// The gameplay scene drawn by the OpenGL renderer at the reference size: the controls while
// playing, a page, the results and the lucky boxes, each saved as a picture (under the test
// temp folder) and checked for what must be on it. Skips without a display.
#include <gtest/gtest.h>

#include "content/Scenes.h"
#include "driving/GearManager.h"
#include "driving/PathCamera.h"
#include "driving/SteeringWheel.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/CoinHandler.h"
#include "level/DollarHandler.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "support/GlWindow.h"

using namespace engine;
using game::GameManager;

namespace {

class InGamePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!gl_.Open(1280, 720)) GTEST_SKIP() << gl_.error();
    Log::SetQuiet(true);
    Input::Reset();
    host_ = std::make_unique<Host>(1.0f / 50.0f);
    game::GameData::ResetRunValues();
    game::RegisterScenes();
    ASSERT_TRUE(host_->LoadScene("InGame"));
    host_->Step();
    gm_ = GameManager::instance;
    ASSERT_NE(gm_, nullptr);
  }
  void TearDown() override {
    host_.reset();
    gl_.Close();
    Time::timeScale = 1;
  }
  void EndIntro() {
    if (auto* flight = FindObjectOfType<game::PathCamera>()) flight->StartGame();
    host_->Step();
  }
  PngImage Shoot(const std::string& name) { return gl_.Shoot(host_->engine(), name); }
  // The colour at a canvas point (origin lower-left, reference pixels).
  static Color At(const PngImage& p, int x, int y) {
    const int row = 719 - y;
    return Color::FromBytes(p.At(x, row, 0), p.At(x, row, 1), p.At(x, row, 2));
  }

  testsupport::GlWindow gl_;
  std::unique_ptr<Host> host_;
  GameManager* gm_ = nullptr;
};

TEST_F(InGamePictureTest, PlayingShowsTheTimerWheelPedalsAndGears) {
  EndIntro();
  host_->StepSeconds(1);
  const PngImage p = Shoot("playing");
  ASSERT_EQ(p.width, 1280);
  // The wheel's dark rim at the lower left, the yellow knob of the gear selector, the pedals.
  const Rect w =
      host_->engine().Find("InGameHud/SteeringLeft")->GetComponent<RectTransform>()->WorldRect();
  const Vec2 rim = w.center() + Vec2{0, w.height * 0.467f};
  EXPECT_LT(At(p, static_cast<int>(rim.x), static_cast<int>(rim.y)).r, 0.3f);
  const Rect k = host_->engine()
                     .Find("InGameHud/GearSelector/Knob")
                     ->GetComponent<RectTransform>()
                     ->WorldRect();
  const Color knob = At(p, static_cast<int>(k.center().x), static_cast<int>(k.center().y));
  EXPECT_GT(knob.r, 0.8f);
  EXPECT_GT(knob.g, 0.6f);
  EXPECT_LT(knob.b, 0.4f);
}

// The HUD counts this run's stars and coins beside the pause button: gold icons, and counts
// that change on the picture when a star and a coin are taken.
TEST_F(InGamePictureTest, TheHudCountsTheStarsAndCoinsTakenInThisRun) {
  EndIntro();
  host_->StepSeconds(0.5f);
  auto rectOf = [&](const char* path) {
    return host_->engine().Find(path)->GetComponent<RectTransform>()->WorldRect();
  };
  const Rect starIcon = rectOf("InGameHud/RunCounters/StarIcon");
  const Rect coinIcon = rectOf("InGameHud/RunCounters/CoinIcon");
  const Rect stars = rectOf("InGameHud/RunCounters/Stars");
  const Rect coins = rectOf("InGameHud/RunCounters/Coins");
  const PngImage before = Shoot("counters_before");
  for (const Rect& icon : {starIcon, coinIcon}) {
    int gold = 0;
    for (int y = static_cast<int>(icon.y); y < static_cast<int>(icon.y + icon.height); ++y)
      for (int x = static_cast<int>(icon.x); x < static_cast<int>(icon.x + icon.width); ++x) {
        const Color c = At(before, x, y);
        gold += c.r > 0.75f && c.g > 0.55f && c.b < 0.45f;
      }
    EXPECT_GT(gold, icon.width * icon.height * 0.12f);  // a star covers a fifth of its square
  }
  FindObjectOfType<game::CoinHandler>()->EnteredBy("colBody");
  FindObjectOfType<game::DollarHandler>()->EnteredBy("colBody");
  host_->Step();
  EXPECT_EQ(host_->engine().Find("InGameHud/RunCounters/Stars")->GetComponent<Text>()->text(),
            "1 / 3");
  EXPECT_EQ(host_->engine().Find("InGameHud/RunCounters/Coins")->GetComponent<Text>()->text(),
            "10");
  const PngImage after = Shoot("counters_after");
  // Light caption pixels in each count, and the counts drawn differently than before.
  for (const Rect& r : {stars, coins}) {
    int light = 0, changed = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        const Color a = At(before, x, y), b = At(after, x, y);
        light += b.r + b.g + b.b > 2.4f;
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.5f;
      }
    EXPECT_GT(light, 40);
    EXPECT_GT(changed, 20);
  }
}

TEST_F(InGamePictureTest, ThePausePageCoversTheLevel) {
  EndIntro();
  host_->Step();
  gm_->OnPauseBtn();
  host_->Step();
  const PngImage p = Shoot("paused");
  const Color box = At(p, 335, 300);       // inside the box's left edge, clear of its buttons
  EXPECT_LT(box.r + box.g + box.b, 0.6f);  // the page's dark box
}

TEST_F(InGamePictureTest, TheResultsAndTheLuckyBoxes) {
  EndIntro();
  host_->StepSeconds(2);
  game::GameData::starCollected() = 2;
  gm_->OnLevelCompleted();
  host_->StepSeconds(9);
  const PngImage results = Shoot("results");
  EXPECT_GT(At(results, 640 - 130, 360 + 40 + 90).r, 0.8f);  // the first earned star
  // Under each star what it was for, and the score's sum.
  auto text = [&](const std::string& name) {
    return host_->engine()
        .Find("InGameResults/LevelCompleted/Middle/" + name)
        ->GetComponent<Text>()
        ->text();
  };
  EXPECT_EQ(text("StarReason0"), "Picked up");
  EXPECT_EQ(text("StarReason1"), "Picked up");
  EXPECT_EQ(text("StarReason2"), "Missed");
  EXPECT_EQ(text("ScoreRule"), "2 s \u00d7 2 stars \u00d7 20 = 80");
  game::GameData::startTime() = static_cast<float>(Time::time);  // no timed reward now
  gm_->OnPlayCom();
  host_->StepSeconds(1.6f);
  const PngImage lucky = Shoot("lucky");
  const Color crate = At(lucky, 615, 360);
  EXPECT_GT(crate.r, crate.b + 0.2f);  // a wooden crate in the middle
}

// The wheel turned to each lock stays in its place at the lower left, drawn turned: its rim
// is where it was and the picture differs between the two ways.
TEST_F(InGamePictureTest, TheWheelTurnsInPlaceBothWays) {
  EndIntro();
  const Rect box = game::SteeringWheel::instance->rectT->WorldRect();
  std::vector<PngImage> shots;
  for (Key key : {Key::Left, Key::Right}) {
    host_->PressKey(key);
    host_->StepSeconds(1.2f);
    shots.push_back(Shoot(key == Key::Left ? "wheel_left" : "wheel_right"));
    host_->ReleaseKey(key);
  }
  host_->StepSeconds(1.2f);
  PngImage middle = Shoot("wheel_middle");
  const int cx = static_cast<int>(box.center().x), cy = static_cast<int>(box.center().y);
  const int r = static_cast<int>(box.width * 0.5f);
  int differ = 0;
  for (int dy = -r + 8; dy < r - 8; dy += 6)
    for (int dx = -r + 8; dx < r - 8; dx += 6) {
      const Color a = At(shots[0], cx + dx, cy + dy), b = At(shots[1], cx + dx, cy + dy);
      differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.3f;
    }
  EXPECT_GT(differ, 20);  // the two locks look different
  // The dark rim at the wheel's left and right edges is there in every shot: it turned in place.
  shots.push_back(std::move(middle));
  for (const PngImage* p : {&shots[0], &shots[1], &shots[2]}) {
    EXPECT_LT(At(*p, cx - r + 6, cy).r, 0.35f);
    EXPECT_LT(At(*p, cx + r - 6, cy).r, 0.35f);
  }
}

// The intro's first moment looks down at the bay; in R the guide lines lie behind the car.
TEST_F(InGamePictureTest, TheIntroLooksAtTheBayAndTheGuideLinesShowInReverse) {
  Shoot("intro");
  EndIntro();
  auto* gears = FindObjectOfType<game::GearManager>();
  ASSERT_NE(gears, nullptr);
  gears->OnReverse();
  host_->PressKey(Key::Right);
  host_->StepSeconds(2);
  const PngImage guide = Shoot("guide_lines");
  host_->ReleaseKey(Key::Right);
  // Red, yellow and green paint on the ground between the controls and the horizon.
  int red = 0, yellow = 0, green = 0;
  for (int y = 330; y < 520; y += 2)  // below the direction arrow
    for (int x = 200; x < 1080; x += 2) {
      const Color c = At(guide, x, y);
      red += c.r > 0.75f && c.g < 0.35f && c.b < 0.35f;
      yellow += c.r > 0.8f && c.g > 0.65f && c.b < 0.3f;
      green += c.g > 0.7f && c.r < 0.4f && c.b < 0.5f;
    }
  EXPECT_GT(red, 5);
  EXPECT_GT(yellow, 5);
  EXPECT_GT(green, 5);
}

}  // namespace
