// Rebinding keys and controller buttons separately, refusing a name another key has, and
// keeping the table in the settings file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/input/KeyBindings.h"
#include "engine/platform/Log.h"
#include "engine/platform/SettingsFile.h"

using engine::InputDevice;
using engine::Key;
using engine::KeyBindings;
namespace fs = std::filesystem;

namespace {

// The keys the game reads: their names are never taken from them.
const std::vector<Key> kKept = {Key::Left, Key::Right, Key::Up, Key::Down, Key::Alpha1, Key::Enter};

TEST(KeyBindingsFile, AssignKeepsTheOtherDeviceAndRefusesATakenName) {
  KeyBindings b;
  EXPECT_TRUE(b.Assign(Key::Left, "J", kKept));
  EXPECT_EQ(b.KeyFromName("J"), Key::Left);  // the J key, which nothing reads, gave it up
  EXPECT_EQ(b.NameOf(Key::J), "");
  EXPECT_EQ(b.KeyFromName("Left"), std::nullopt);
  EXPECT_EQ(b.NameOf(Key::Left, InputDevice::Pad), "Pad DPLeft");  // the controller's stays
  EXPECT_TRUE(b.Assign(Key::Left, "Pad LeftShoulder", kKept));
  EXPECT_EQ(b.NameOf(Key::Left, InputDevice::Keyboard), "J");
  EXPECT_EQ(b.KeyFromName("Pad DPLeft"), std::nullopt);

  Key holder = Key::Count;
  EXPECT_FALSE(b.Assign(Key::Right, "J", kKept, &holder));  // Steer left has it
  EXPECT_EQ(holder, Key::Left);
  EXPECT_FALSE(b.Assign(Key::Right, "Pad A", kKept, &holder));
  EXPECT_EQ(holder, Key::Alpha1);
  EXPECT_EQ(b.NameOf(Key::Right, InputDevice::Keyboard), "Right");  // refused: no change
  EXPECT_TRUE(b.Assign(Key::Left, "J", kKept));  // its own name again: nothing to do
  EXPECT_FALSE(b.Assign(Key::Left, "", kKept));
}

TEST(KeyBindingsFile, TheTableGoesThroughTheSettingsFileAndBadEntriesAreLeftOut) {
  const fs::path file =
      fs::path(::testing::TempDir()) / ("settings-" + std::to_string(getpid()) + ".json");
  fs::remove(file);
  engine::Log::SetQuiet(true);
  engine::SettingsFile::Open(file.string());
  KeyBindings chosen;
  ASSERT_TRUE(chosen.Assign(Key::Up, "I", kKept));
  ASSERT_TRUE(chosen.Assign(Key::Alpha1, "Pad LeftStick", kKept));
  EXPECT_EQ(chosen.ToJson().size(), 3u);  // only what differs: Up, Gear D and I, now without a key
  ASSERT_TRUE(engine::SettingsFile::Set("keys", chosen.ToJson()));
  engine::SettingsFile::Close();

  engine::SettingsFile::Open(file.string());  // a later run
  KeyBindings loaded;
  std::string problems;
  loaded.FromJson(engine::SettingsFile::Get("keys"), problems);
  EXPECT_EQ(problems, "");
  EXPECT_EQ(loaded.table().size(), chosen.table().size());
  EXPECT_EQ(loaded.KeyFromName("I"), Key::Up);
  EXPECT_EQ(loaded.KeyFromName("Pad LeftStick"), Key::Alpha1);
  EXPECT_EQ(loaded.KeyFromName("Up"), std::nullopt);
  EXPECT_EQ(loaded.KeyFromName("I"), Key::Up);

  const nlohmann::json bad = {{"I", nlohmann::json::array()},
                              {"Up", {"I"}},
                              {"Z", {"I"}},
                              {"NoSuchKey", {"K"}},
                              {"Left", 3}};
  loaded.FromJson(bad, problems);
  EXPECT_NE(problems.find("'I' is bound twice"), std::string::npos) << problems;
  EXPECT_NE(problems.find("NoSuchKey"), std::string::npos) << problems;
  EXPECT_EQ(loaded.KeyFromName("I"), Key::Up);
  EXPECT_EQ(loaded.KeyFromName("Left"), Key::Left);  // a bad entry keeps the default
  engine::SettingsFile::Close();

  // A file that is not JSON is kept aside, and the defaults are used.
  std::ofstream(file) << "{not json";
  engine::SettingsFile::Open(file.string());
  EXPECT_TRUE(engine::SettingsFile::Get("keys").is_null());
  EXPECT_TRUE(fs::exists(file.string() + ".bad"));
  engine::SettingsFile::Close();
  engine::Log::SetQuiet(false);
  fs::remove(file);
  fs::remove(file.string() + ".bad");
}

}  // namespace
