// No test reaches the desktop's real address opener (it would start a browser): before any
// test runs, the test program puts a stand-in `xdg-open` first on PATH for itself and every
// game process it starts. The stand-in only appends the address to opened.txt beside it.
// A test that checks the real spawn path puts its own stand-in before this one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path StandInFolder() {
  return fs::temp_directory_path() / ("zelmorvane-opener-" + std::to_string(::getpid()));
}

class NoRealOpener : public ::testing::Environment {
 public:
  void SetUp() override {
    const fs::path dir = StandInFolder();
    fs::create_directories(dir);
    {
      std::ofstream script(dir / "xdg-open");
      script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (dir / "opened.txt").string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* path = std::getenv("PATH");
    setenv("PATH", (dir.string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(StandInFolder(), ignored);
  }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new NoRealOpener);  // gtest owns it

TEST(NoRealOpener, TheOpenerOnThePathIsTheStandIn) {
  const char* path = std::getenv("PATH");
  ASSERT_NE(path, nullptr);
  const std::string first = std::string(path).substr(0, std::string(path).find(':'));
  EXPECT_EQ(fs::path(first), StandInFolder());
  EXPECT_TRUE(fs::exists(StandInFolder() / "xdg-open"));
}

}  // namespace
