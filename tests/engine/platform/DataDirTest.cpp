// Where the player's data folder is, and that it exists once resolved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DataDir.h"

using engine::DataDir;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty temporary root and puts the three environment variables back
// afterwards, since they belong to the whole process. saved_[i] holds the old value of kNames[i],
// so both lists must keep the same order.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmorvane-datadir-XXXXXX";
    // mkdtemp writes the final name over the X's, which is why the pattern is an array that can be
    // changed.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      // The value is copied, because a later setenv may make the pointer from getenv invalid.
      saved_.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    for (size_t i = 0; i < kNames.size(); ++i) Set(kNames[i], saved_[i]);
    fs::remove_all(root_);
  }
  // No value removes the variable, while an empty string sets it to empty; the cases need both.
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  const std::vector<const char*> kNames = {"ZELMORVANE_DATA_DIR", "XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved_;
  std::string root_;
};

struct Choice {
  const char* name;
  std::string override;
  std::optional<std::string> gameEnv, xdg, home;
  std::string expected;  // below the temporary root
};

TEST_F(DataDirTest, ChoosesTheFirstGivenPlaceAndCreatesIt) {
  const std::string r = root_;
  // The order is the flag, the game's variable, XDG_DATA_HOME, then HOME. The first two name the
  // folder itself, the others get a subfolder added. An empty game variable or a relative XDG path
  // is passed over.
  const std::vector<Choice> cases = {
      {"flag wins", r + "/flag", r + "/env", r + "/xdg", r + "/home", "/flag"},
      {"game variable", "", r + "/env", r + "/xdg", r + "/home", "/env"},
      {"xdg", "", std::nullopt, r + "/xdg", r + "/home", "/xdg/zelmorvane"},
      {"empty game variable", "", "", r + "/xdg", r + "/home", "/xdg/zelmorvane"},
      {"home", "", std::nullopt, std::nullopt, r + "/home", "/home/.local/share/zelmorvane"},
      {"relative xdg ignored", "", std::nullopt, "relative/xdg", r + "/home",
       "/home/.local/share/zelmorvane"},
      {"nested flag", r + "/a/b/c/", std::nullopt, std::nullopt, r + "/home", "/a/b/c"},
  };
  for (const Choice& c : cases) {
    SCOPED_TRACE(c.name);
    Set("ZELMORVANE_DATA_DIR", c.gameEnv);
    Set("XDG_DATA_HOME", c.xdg);
    Set("HOME", c.home);
    const std::string dir = DataDir::Resolve(c.override);
    // A path with a slash at its end is not equal to one without, so "/a/b/c/" must come back as
    // "/a/b/c".
    EXPECT_EQ(fs::path(dir), fs::path(r + c.expected).lexically_normal());
    EXPECT_TRUE(fs::is_directory(dir));
  }
}

TEST_F(DataDirTest, FilesLiveInTheFolder) {
  EXPECT_EQ(DataDir::PrefsPath("/data/z"), "/data/z/prefs.sqlite");
  EXPECT_EQ(DataDir::LogPath("/data/z"), "/data/z/zelmorvane.log");
}

}  // namespace
