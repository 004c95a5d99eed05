// The executable with a window, without a display, and saving pictures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "RunProgram.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/gl/PngFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testrun::RunGame;

// A file that cannot be opened gives an empty string; parsing that as JSON throws, so a missing
// report still fails the test.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class WindowedRunTest : public ::testing::Test {
 protected:
  testsupport::TempFolder folder{"zelmorvane window"};
  const fs::path& dir = folder;
  std::string DataDir() const { return (dir / "data").string(); }
};

TEST_F(WindowedRunTest, WithoutADisplayItSaysSoInOneLine) {
  // The names with a minus are taken out of the child's environment. SDL_VIDEODRIVER goes too,
  // since it could select a driver that needs no display, and the run would then succeed.
  const auto r = RunGame({"--frames", "1", "--data-dir", DataDir()},
                         {"-DISPLAY", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"});
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  // The one line must also point the player to the option that works without a display.
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST_F(WindowedRunTest, WindowRunSavesItsLastFrame) {
  // Only DISPLAY is looked at, so the test is also skipped in a session that offers Wayland alone.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run the tests under xvfb-run)";
  const fs::path shot = dir / "window.png";
  const auto r = RunGame({"--frames", "5", "--screenshot", shot.string(), "--data-dir", DataDir()});
  ASSERT_EQ(r.code, 0) << r.output;
  const engine::PngImage p = engine::PngFile::Read(shot.string());
  EXPECT_GT(p.width, 0);
  EXPECT_GT(p.height, 0);
}

TEST_F(WindowedRunTest, HeadlessRunDrawsItsLastFrameOffscreen) {
  const fs::path shot = dir / "headless.png";
  const auto r = RunGame(
      {"--headless", "--frames", "3", "--screenshot", shot.string(), "--data-dir", DataDir()});
  // Drawing offscreen still needs OpenGL. Exit code 1 together with this message means the machine
  // has none, which skips the test; any other failure goes on to the assertion below.
  if (r.code == 1 && r.output.find("cannot draw") != std::string::npos)
    GTEST_SKIP() << "no OpenGL here: " << r.output;
  ASSERT_EQ(r.code, 0) << r.output;
  const engine::PngImage p = engine::PngFile::Read(shot.string());
  // With no window to take a size from, the picture has the fixed size of 1280 by 720.
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 720);
}

// The window comes back at the size and in the full-screen state of the last run, and a
// size larger than the screen is brought onto it.
TEST_F(WindowedRunTest, TheWindowRemembersItsSizeAndFullScreen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run the tests under xvfb-run)";
  const fs::path report = dir / "run.json";
  auto run = [&] {
    const auto r = RunGame({"--frames", "3", "--report", report.string(), "--data-dir", DataDir()});
    EXPECT_EQ(r.code, 0) << r.output;
    return nlohmann::json::parse(ReadFile(report));
  };
  // The settings file (in the data folder, which --data-dir makes the only folder).
  auto remember = [&](int width, int height, bool fullscreen) {
    std::ofstream((dir / "data" / "settings.json").string())
        << nlohmann::json{{"window",
                           {{"width", width}, {"height", height}, {"fullscreen", fullscreen}}}}
               .dump();
  };
  const nlohmann::json first = run();  // a fresh store: the default size, on the screen
  EXPECT_EQ(first["fullscreen"], false);
  EXPECT_GT(first["windowWidth"].get<int>(), 0);
  remember(900, 500, false);
  const nlohmann::json second = run();
  EXPECT_EQ(second["windowWidth"], 900);
  EXPECT_EQ(second["windowHeight"], 500);
  remember(900, 500, true);
  const nlohmann::json third = run();
  EXPECT_EQ(third["fullscreen"], true);
  EXPECT_EQ(third["windowWidth"], 900);  // the size it goes back to
  remember(6000, 3000, false);
  const nlohmann::json fourth = run();
  EXPECT_LT(fourth["windowWidth"].get<int>(), 6000);
  EXPECT_NEAR(fourth["windowWidth"].get<float>() / fourth["windowHeight"].get<float>(), 2.0f,
              0.02f);
}

// The report's start-up timeline names every phase from main to the first frame shown, in
// order, and its last mark is the run's first-frame figure.
TEST_F(WindowedRunTest, TheReportTellsWhereTheStartSpentItsTime) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run the tests under xvfb-run)";
  const fs::path report = dir / "run.json";
  const auto r = RunGame(
      {"--scene", "Menu", "--frames", "2", "--report", report.string(), "--data-dir", DataDir()});
  ASSERT_EQ(r.code, 0) << r.output;
  const nlohmann::json j = nlohmann::json::parse(ReadFile(report));
  std::vector<std::string> phases;
  double last = 0;
  for (const auto& mark : j["startupMs"]) {
    phases.push_back(mark["phase"]);
    EXPECT_GE(mark["ms"].get<double>(), last) << phases.back();
    last = mark["ms"].get<double>();
  }
  const std::vector<std::string> expected{"main",   "store",           "settings",
                                          "window", "drawing",         "audio",
                                          "scene",  "firstFrameDrawn", "firstFrameShown"};
  EXPECT_EQ(phases, expected);
  // Both count from the process start; only the moment between the two readings differs.
  EXPECT_NEAR(last, j["perf"]["firstFrameMs"].get<double>(), 20.0);
}

}  // namespace
