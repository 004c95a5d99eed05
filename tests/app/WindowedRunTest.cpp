// The executable with a window, without a display, and saving pictures.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "RunProgram.h"
#include "engine/render/gl/PngFile.h"

namespace fs = std::filesystem;

namespace {

using testrun::RunGame;

class WindowedRunTest : public ::testing::Test {
 protected:
  fs::path dir =
      fs::temp_directory_path() / ("zelmorvane window-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  std::string DataDir() const { return (dir / "data").string(); }
};

TEST_F(WindowedRunTest, WithoutADisplayItSaysSoInOneLine) {
  const auto r = RunGame({"--frames", "1", "--data-dir", DataDir()},
                         {"-DISPLAY", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"});
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
  EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
}

TEST_F(WindowedRunTest, WindowRunSavesItsLastFrame) {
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
  if (r.code == 1 && r.output.find("cannot draw") != std::string::npos)
    GTEST_SKIP() << "no OpenGL here: " << r.output;
  ASSERT_EQ(r.code, 0) << r.output;
  const engine::PngImage p = engine::PngFile::Read(shot.string());
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 720);
}

}  // namespace
