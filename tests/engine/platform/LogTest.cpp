// The log file: a time stamp on every line, and rotation at a size keeping one old copy.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(::testing::TempDir()) / ("log-test-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    engine::Log::CloseFile();
    engine::Log::SetQuiet(false);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(LogFileTest, EveryLineStartsWithItsTime) {
  const fs::path file = dir_ / "game.log";
  engine::Log::OpenFile(file.string());
  engine::Log::Line("first");
  engine::Log::FileLine("second");
  engine::Log::CloseFile();
  const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (first|second))");
  const auto lines = Lines(file);
  ASSERT_EQ(lines.size(), 2u);
  for (const auto& line : lines) EXPECT_TRUE(std::regex_match(line, stamped)) << line;
}

TEST_F(LogFileTest, AFullFileBecomesTheOneOldCopy) {
  const fs::path file = dir_ / "game.log";
  {
    std::ofstream old(file.string() + ".1");
    old << "the oldest run\n";
  }
  engine::Log::OpenFile(file.string(), /*rotateBytes=*/300);
  for (int i = 0; i < 40; ++i) engine::Log::Line("line " + std::to_string(i) + " of the run");
  engine::Log::CloseFile();
  // Never more than the limit plus one line in either file; the newest lines are kept.
  EXPECT_LE(fs::file_size(file), 300u + 64u);
  EXPECT_LE(fs::file_size(file.string() + ".1"), 300u + 64u);
  EXPECT_FALSE(fs::exists(file.string() + ".2"));
  const auto now = Lines(file), before = Lines(file.string() + ".1");
  ASSERT_FALSE(now.empty());
  ASSERT_FALSE(before.empty());
  EXPECT_NE(now.back().find("line 39 of the run"), std::string::npos);
  EXPECT_EQ(before.front().find("the oldest run"), std::string::npos);
  // The two files hold the last lines without a gap.
  const std::string lastOld = before.back(), firstNew = now.front();
  const int a = std::stoi(lastOld.substr(lastOld.find("line ") + 5));
  const int b = std::stoi(firstNew.substr(firstNew.find("line ") + 5));
  EXPECT_EQ(b, a + 1);
}

}  // namespace
