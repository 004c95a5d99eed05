// Every level can be parked: its autopilot, driving the car through the player's own
// controls, completes it before the countdown ends and without touching an obstacle, with
// the first vehicle and with the smallest (9), the longest (10), the largest (11) and the
// fastest (12). One test per level and vehicle, so ctest runs them side by side.
#include <gtest/gtest.h>

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "content/level/LevelLoader.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"

using game::GameData;
using game::GameManager;
using game::LaunchOptions;

namespace {

struct Drive {
  int mode, level, vehicle;
};

void PrintTo(const Drive& d, std::ostream* os) {
  *os << "mode " << d.mode << " level " << d.level << " vehicle " << d.vehicle;
}

class AutopilotParks : public ::testing::TestWithParam<Drive> {};

TEST_P(AutopilotParks, TheLevelBeforeTheCountdownEndsWithoutTouchingAnything) {
  const Drive d = GetParam();
  engine::Host host(1.0f / 60.0f);
  engine::Log::SetQuiet(true);
  engine::Input::Reset();
  GameData::ResetRunValues();
  game::JAllCalls::instance = nullptr;
  game::JNotification::instance = nullptr;
  GameData::SetMode(d.mode);
  GameData::SetLevel(d.level);
  GameData::SetVehicleNo(d.vehicle);
  LaunchOptions::autopilot = true;
  LaunchOptions::stopRequested = false;
  game::RegisterScenes();
  ASSERT_TRUE(host.LoadScene("InGame"));
  const float countdown = game::LoadLevel(d.mode, d.level).value().countdown;
  const bool ended = host.StepUntil([] { return LaunchOptions::stopRequested; },
                                    static_cast<int>((countdown + 20) * 60));
  const GameManager* gm = GameManager::instance;
  ASSERT_NE(gm, nullptr);
  ASSERT_TRUE(ended) << "still " << gm->outcome() << " after the countdown";
  EXPECT_EQ(gm->outcome(), "completed");
  EXPECT_FALSE(gm->levelFailed());
  EXPECT_LT(engine::Time::time - gm->_startTime, countdown);
  LaunchOptions::autopilot = false;
}

std::vector<Drive> AllDrives() {
  std::vector<Drive> drives;
  for (int vehicle : {1, 9, 10, 11, 12})
    for (int mode = 1; mode <= game::kModeCount; ++mode)
      for (int level = 1; level <= game::kLevelsPerMode; ++level)
        drives.push_back({mode, level, vehicle});
  return drives;
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutopilotParks, ::testing::ValuesIn(AllDrives()),
                         [](const auto& info) {
                           return "Mode" + std::to_string(info.param.mode) + "Level" +
                                  std::to_string(info.param.level) + "Vehicle" +
                                  std::to_string(info.param.vehicle);
                         });

}  // namespace
