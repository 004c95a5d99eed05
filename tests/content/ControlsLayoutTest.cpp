// The driving controls are sized for the window and the player's choice: a smaller share of
// a large window, larger on a small one, small < medium < large, and never reaching into the
// middle of the screen where the car and the bay are. The choice is kept in the preferences
// and a level being played follows it at once.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "content/ui/ControlsLayout.h"
#include "driving/PathCamera.h"
#include "engine/host/Host.h"
#include "engine/platform/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "progress/GameData.h"

namespace {

using namespace engine;
using game::ui::ControlsScale;
using game::ui::ControlsSize;

struct WindowShape {
  int width, height;
};
constexpr WindowShape kShipped[] = {{720, 405}, {1280, 720}, {1920, 1080}, {2560, 1440}};

// The wheel's share of the window's height.
float WheelShare(WindowShape w, ControlsSize size) {
  const float perUnit = std::min(w.width / 1280.0f, w.height / 720.0f);
  return 300 * ControlsScale(w.width, w.height, size) * perUnit / static_cast<float>(w.height);
}

TEST(ControlsLayout, LargerWindowsGiveTheControlsASmallerShareAndTheChoiceOrdersThem) {
  for (size_t i = 0; i + 1 < std::size(kShipped); ++i)
    EXPECT_GT(WheelShare(kShipped[i], ControlsSize::Medium),
              WheelShare(kShipped[i + 1], ControlsSize::Medium) + 0.02f)
        << kShipped[i].width << " then " << kShipped[i + 1].width;
  for (const WindowShape w : kShipped) {
    EXPECT_LT(WheelShare(w, ControlsSize::Small), WheelShare(w, ControlsSize::Medium)) << w.width;
    EXPECT_LE(WheelShare(w, ControlsSize::Medium), WheelShare(w, ControlsSize::Large)) << w.width;
    EXPECT_GT(WheelShare(w, ControlsSize::Small), 0.18f) << w.width << ": still easy to hit";
    EXPECT_LT(WheelShare(w, ControlsSize::Large), 0.5f) << w.width;
  }
}

class ControlsInALevel : public ::testing::TestWithParam<WindowShape> {
 protected:
  void SetUp() override {
    Log::SetQuiet(true);
    Screen::width = GetParam().width;
    Screen::height = GetParam().height;
    game::GameData::ResetRunValues();
    game::RegisterScenes();
  }
  void TearDown() override { Screen::Reset(); }

  Rect Where(const std::string& path) {
    GameObject* o = host_.engine().Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<RectTransform>()->WorldRect() : Rect{};
  }
  // Every control lies in the window and outside the middle fifth of its width.
  void ExpectMiddleClear(const std::string& what) {
    const Vec2 canvas = Canvas::size();
    for (const char* path : {"InGameHud/SteeringLeft", "InGameHud/AccelRight",
                             "InGameHud/BrakeRight", "InGameHud/GearSelector"}) {
      const Rect r = Where(path);
      const bool left = r.center().x < canvas.x / 2;
      if (left)
        EXPECT_LE(r.xMax(), canvas.x * 0.4f + 0.5f) << what << " " << path;
      else
        EXPECT_GE(r.x, canvas.x * 0.6f - 0.5f) << what << " " << path;
      EXPECT_GE(r.x, -0.5f) << what << " " << path;
      EXPECT_LE(r.xMax(), canvas.x + 0.5f) << what << " " << path;
      EXPECT_GE(r.y, -0.5f) << what << " " << path;
    }
  }

  Host host_{1.0f / 50.0f};
};

TEST_P(ControlsInALevel, FollowTheSettingAndLeaveTheMiddleClear) {
  ASSERT_TRUE(host_.LoadScene("InGame"));
  host_.Step();
  if (auto* flight = FindObjectOfType<game::PathCamera>()) flight->StartGame();
  host_.StepSeconds(0.5f);
  float last = 0;
  for (ControlsSize size : {ControlsSize::Small, ControlsSize::Medium, ControlsSize::Large}) {
    game::ui::SetControlsSizeSetting(size);
    host_.Step();
    EXPECT_EQ(game::ui::ControlsSizeSetting(), size);
    const std::string what = game::ui::ControlsSizeName(size);
    ExpectMiddleClear(what);
    const float wheel = Where("InGameHud/SteeringLeft").height;
    EXPECT_GE(wheel, last) << what;
    EXPECT_NEAR(wheel, 300 * ControlsScale(Screen::width, Screen::height, size), 0.5f) << what;
    last = wheel;
  }
  // A later level starts with the choice.
  ASSERT_TRUE(host_.LoadScene("InGame"));
  host_.Step();
  if (auto* flight = FindObjectOfType<game::PathCamera>()) flight->StartGame();
  host_.Step();
  EXPECT_NEAR(Where("InGameHud/SteeringLeft").height,
              300 * ControlsScale(Screen::width, Screen::height, ControlsSize::Large), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Windows, ControlsInALevel,
                         ::testing::Values(WindowShape{720, 405}, WindowShape{1280, 720},
                                           WindowShape{2560, 1440}, WindowShape{1024, 768}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
