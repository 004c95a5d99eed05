// Where the game keeps its files: progress and the lock in the data folder, the settings in
// the config folder, the log in the state folder, pictures in the cache folder; the files of an
// earlier version's single folder moved once, nothing lost; --data-dir keeps it all together.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "engine/prefs/Prefs.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

class FolderLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::path(::testing::TempDir()) /
           ("folders-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root / "home");
  }
  void TearDown() override { fs::remove_all(root); }

  // A headless run with its own home and XDG folders (none of the game's overrides).
  testrun::ProgramResult Run(std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {ZELMORVANE_BINARY, "--headless", "--frames", "30",
                                     "--scene",         "Menu"};
    args.insert(args.end(), extra.begin(), extra.end());
    return testrun::RunProgram(
        args, {"HOME=" + (root / "home").string(), "XDG_DATA_HOME=" + (root / "data").string(),
               "XDG_CONFIG_HOME=" + (root / "config").string(),
               "XDG_STATE_HOME=" + (root / "state").string(),
               "XDG_CACHE_HOME=" + (root / "cache").string(), "-ZELMORVANE_DATA_DIR"});
  }

  fs::path root;
};

TEST_F(FolderLayoutTest, EachKindOfFileGoesToItsXdgFolder) {
  const auto r = Run();
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(fs::is_regular_file(root / "data/zelmorvane/prefs.sqlite"));
  EXPECT_TRUE(fs::is_regular_file(root / "state/zelmorvane/zelmorvane.log"));
  EXPECT_FALSE(fs::exists(root / "data/zelmorvane/zelmorvane.log"));
  EXPECT_TRUE(fs::is_directory(root / "config/zelmorvane"));
  EXPECT_TRUE(fs::is_directory(root / "cache/zelmorvane/pictures"));
  EXPECT_FALSE(fs::exists(root / "home/.local"));  // nothing beside the XDG folders
  // The online services' stand-ins talk to the log, not to the terminal.
  for (const char* chatter :
       {"event received", "Subscribed Event", "not downloaded", "Registration Token"})
    EXPECT_EQ(r.output.find(chatter), std::string::npos) << chatter << " in " << r.output;
  EXPECT_NE(ReadFile(root / "state/zelmorvane/zelmorvane.log").find("Subscribed Event"),
            std::string::npos);
}

// An earlier version's folder: progress, the window in the store, and the log beside them.
TEST_F(FolderLayoutTest, AnOldSaveIsMovedOnceAndNothingIsLost) {
  const fs::path old = root / "data/zelmorvane";
  fs::create_directories(old);
  engine::Prefs::Open((old / "prefs.sqlite").string());
  engine::Prefs::SetInt("Coins", 4321);
  engine::Prefs::SetInt("WindowWidth", 1000);
  engine::Prefs::SetInt("WindowHeight", 600);
  engine::Prefs::SetInt("WindowFullscreen", 1);
  engine::Prefs::Close();
  std::ofstream(old / "zelmorvane.log") << "a line of the old log\n";
  std::ofstream(old / "zelmorvane.log.1") << "an older line\n";

  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    const auto r = Run();
    ASSERT_EQ(r.code, 0) << r.output;
    engine::Prefs::Open((old / "prefs.sqlite").string());
    EXPECT_EQ(engine::Prefs::GetInt("Coins", 0), 4321);
    EXPECT_FALSE(engine::Prefs::HasKey("WindowWidth"));
    engine::Prefs::Close();
    const auto settings = nlohmann::json::parse(ReadFile(root / "config/zelmorvane/settings.json"));
    EXPECT_EQ(settings["window"]["width"], 1000);
    EXPECT_EQ(settings["window"]["height"], 600);
    EXPECT_EQ(settings["window"]["fullscreen"], true);
    const std::string log = ReadFile(root / "state/zelmorvane/zelmorvane.log");
    EXPECT_EQ(log.find("a line of the old log"), 0u);
    EXPECT_NE(log.find("zelmorvane " ZELMORVANE_VERSION " starting"), std::string::npos);
    EXPECT_EQ(ReadFile(root / "state/zelmorvane/zelmorvane.log.1"), "an older line\n");
    EXPECT_FALSE(fs::exists(old / "zelmorvane.log"));
    EXPECT_FALSE(fs::exists(old / "zelmorvane.log.1"));
  }
}

// A log already in the state folder is never overwritten by the old one: both stay.
TEST_F(FolderLayoutTest, AnOldLogNeverReplacesANewOne) {
  fs::create_directories(root / "data/zelmorvane");
  fs::create_directories(root / "state/zelmorvane");
  std::ofstream(root / "data/zelmorvane/zelmorvane.log") << "old\n";
  std::ofstream(root / "state/zelmorvane/zelmorvane.log") << "new\n";
  ASSERT_EQ(Run().code, 0);
  EXPECT_EQ(ReadFile(root / "data/zelmorvane/zelmorvane.log"), "old\n");
  EXPECT_EQ(ReadFile(root / "state/zelmorvane/zelmorvane.log").find("new\n"), 0u);
}

TEST_F(FolderLayoutTest, DataDirKeepsEverythingInOneFolder) {
  const fs::path one = root / "one";
  const auto r = Run({"--data-dir", one.string()});
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(fs::is_regular_file(one / "prefs.sqlite"));
  EXPECT_TRUE(fs::is_regular_file(one / "zelmorvane.log"));
  EXPECT_TRUE(fs::is_directory(one / "cache/pictures"));
  for (const char* xdg : {"data", "config", "state", "cache"})
    EXPECT_FALSE(fs::exists(root / xdg)) << xdg;
}

}  // namespace
