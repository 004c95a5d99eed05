// The draw calls of real scenes drawn by the OpenGL renderer (skipped without a display): a
// few levels of each kind (the lot by day with standing water, kerbs, the largest lot, a dusk
// street, the largest street) driven by their autopilot from the intro to the park, and the
// menu, stay within 60 a frame at the 99th percentile. Every few game frames are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "content/level/LevelLoader.h"
#include "engine/host/Host.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "level/GameManager.h"
#include "progress/GameData.h"
#include "services/JAllCalls.h"
#include "services/JNotification.h"
#include "support/GlWindow.h"

using namespace engine;
using game::GameData;
using game::LaunchOptions;

namespace {

constexpr int kMostDrawCalls = 60;
constexpr int kDrawEvery = 8;  // game frames between two drawn ones

struct SceneRun {
  const char* name;
  int mode, level;  // level 0: the menu
};

void PrintTo(const SceneRun& r, std::ostream* os) { *os << r.name; }

class LevelDrawCalls : public ::testing::TestWithParam<SceneRun> {
 protected:
  void SetUp() override {
    if (!gl_.Open(640, 360)) GTEST_SKIP() << gl_.error();
    Log::SetQuiet(true);
    Input::Reset();
    GameData::ResetRunValues();
    game::JAllCalls::instance = nullptr;
    game::JNotification::instance = nullptr;
    LaunchOptions::stopRequested = false;
    game::RegisterScenes();
  }
  void TearDown() override {
    LaunchOptions::autopilot = false;
    gl_.Close();
  }

  // Steps `frames` game frames (or until the level's outcome), drawing every few of them;
  // the draw calls of each drawn frame.
  std::vector<int> Run(Host& host, int frames) {
    std::vector<int> calls;
    for (int i = 0; i < frames && !LaunchOptions::stopRequested; ++i) {
      host.Step();
      if (i % kDrawEvery) continue;
      gl_.backend().DrawFrame(host.engine());
      calls.push_back(gl_.backend().stats().drawCalls);
    }
    return calls;
  }

  testsupport::GlWindow gl_;
};

TEST_P(LevelDrawCalls, StayWithinTheGoalAtThe99thPercentile) {
  const SceneRun r = GetParam();
  Host host(1.0f / 60.0f);
  int frames = 600;  // the menu: ten seconds
  if (r.level > 0) {
    GameData::SetMode(r.mode);
    GameData::SetLevel(r.level);
    GameData::SetVehicleNo(1);
    LaunchOptions::autopilot = true;
    frames = static_cast<int>((game::LoadLevel(r.mode, r.level).value().countdown + 20) * 60);
  }
  ASSERT_TRUE(host.LoadScene(r.level > 0 ? "InGame" : "Menu"));
  std::vector<int> calls = Run(host, frames);
  ASSERT_GT(calls.size(), 30u) << "frames drawn";
  if (r.level > 0) {
    ASSERT_NE(game::GameManager::instance, nullptr);
    EXPECT_EQ(game::GameManager::instance->outcome(), "completed") << "driven to the park";
  }
  // The last frame, to look at.
  gl_.Shoot(host.engine(), std::string("draw_calls_") + r.name);
  std::sort(calls.begin(), calls.end());
  const int p99 = calls[calls.size() * 99 / 100];
  RecordProperty("draw_calls_p50", calls[calls.size() / 2]);
  RecordProperty("draw_calls_p99", p99);
  RecordProperty("draw_calls_max", calls.back());
  EXPECT_LE(p99, kMostDrawCalls) << "median " << calls[calls.size() / 2] << ", most "
                                 << calls.back() << " over " << calls.size() << " frames";
  EXPECT_GT(calls.front(), 0) << "every frame draws";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, LevelDrawCalls,
    ::testing::Values(SceneRun{"menu", 0, 0}, SceneRun{"lot_with_water", 1, 3},
                      SceneRun{"lot_with_kerbs", 1, 10}, SceneRun{"largest_lot", 1, 16},
                      SceneRun{"dusk_street", 2, 10}, SceneRun{"largest_street", 2, 16}),
    [](const ::testing::TestParamInfo<SceneRun>& info) { return std::string(info.param.name); });

}  // namespace
