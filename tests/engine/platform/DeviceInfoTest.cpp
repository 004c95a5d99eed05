// What the game reports about the machine, and the installation's lasting id.
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/Prefs.h"

using engine::DeviceInfo;
using engine::Prefs;

namespace {

TEST(DeviceInfoTest, DescribesSystemAndBuild) {
  utsname u{};
  ASSERT_EQ(uname(&u), 0);
  // The expected text is rebuilt from uname on the spot, so the test holds on whatever machine
  // runs it: sysname "Linux", release "6.1" and machine "x86_64" must give "Linux 6.1 x86_64".
  EXPECT_EQ(DeviceInfo::operatingSystem(),
            std::string(u.sysname) + " " + u.release + " " + u.machine);
  EXPECT_EQ(DeviceInfo::appVersion(), "1.0.0");
  EXPECT_FALSE(DeviceInfo::deviceModel().empty());
}

TEST(DeviceInfoTest, IdIsMadeOnceAndKeptInThePreferences) {
  // mkdtemp writes the real name over the six X's, so this has to be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/zelmorvane-device-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern, path = dir + "/prefs.sqlite";
  Prefs::Open(path);
  const std::string id = DeviceInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), id);
  // Reopening the file shows that the id was stored under its key, and that a later call reads it
  // back instead of making a new one.
  Prefs::Close();
  Prefs::Open(path);
  EXPECT_EQ(Prefs::GetString("engine.deviceId"), id);
  EXPECT_EQ(DeviceInfo::deviceUniqueIdentifier(), id);
  // Another installation gets its own id.
  Prefs::OpenInMemory();
  EXPECT_NE(DeviceInfo::deviceUniqueIdentifier(), id);
  Prefs::Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
