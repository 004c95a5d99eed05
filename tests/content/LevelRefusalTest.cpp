// A level whose file is broken never starts half built: the gameplay scene shows why and
// offers the way back to the menu, the run report says it was refused, and a run under the
// autopilot ends at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "content/ContentDir.h"
#include "content/LaunchOptions.h"
#include "content/Scenes.h"
#include "engine/host/Host.h"
#include "engine/host/RunReport.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "level/GameManager.h"
#include "progress/GameData.h"

namespace fs = std::filesystem;

namespace {

// The game's data copied where a test may break it, and used instead of the shipped data
// while the copy lives.
struct ContentCopy {
  fs::path dir = fs::path(::testing::TempDir()) / "refused_content";
  ContentCopy() {
    fs::remove_all(dir);
    fs::copy(game::ContentDir(), dir, fs::copy_options::recursive);
    setenv("ZELMORVANE_CONTENT_DIR", dir.c_str(), 1);
  }
  ~ContentCopy() {
    unsetenv("ZELMORVANE_CONTENT_DIR");
    fs::remove_all(dir);
    game::LaunchOptions::autopilot = false;
  }
};

TEST(LevelRefusal, ABrokenLevelFileIsNotStartedAndThePlayerReadsWhy) {
  ContentCopy copy;
  const fs::path& dir = copy.dir;
  {  // level 4 with a number where its bay belongs
    std::ifstream in(dir / "levels/mode1/04.json");
    nlohmann::json level = nlohmann::json::parse(in);
    level["bay"] = 3;
    std::ofstream(dir / "levels/mode1/04.json") << level.dump();
  }

  engine::Host host;
  engine::Log::SetQuiet(true);
  engine::RunReport::Clear();
  game::GameData::SetMode(1);
  game::GameData::SetLevel(4);
  game::LaunchOptions::autopilot = true;
  game::LaunchOptions::stopRequested = false;
  game::RegisterScenes();
  ASSERT_TRUE(host.LoadScene("InGame"));
  host.Step();

  EXPECT_EQ(game::GameManager::instance, nullptr);  // nothing of the level was built
  engine::GameObject* why = host.engine().Find("LevelError/Why");
  ASSERT_NE(why, nullptr);
  const std::string text = why->GetComponent<engine::Text>()->text();
  EXPECT_NE(text.find("levels/mode1/04.json: bay: expected an object, found 3"), std::string::npos)
      << text;
  EXPECT_NE(host.engine().Find("LevelError/Menu"), nullptr);
  EXPECT_EQ(engine::RunReport::fields()["outcome"], "refused");
  EXPECT_TRUE(game::LaunchOptions::stopRequested);
}

}  // namespace
