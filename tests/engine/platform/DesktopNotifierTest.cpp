/*
 * Puts a small script named notify-send first on the PATH, presents one notification and compares
 * the arguments the script wrote down with the texts given. The bus address leads nowhere, so the
 * message has to go through the script. The PATH and the bus address are restored before the
 * results are checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;

namespace {

// A stand-in notify-send on the PATH that writes the arguments it got, one a line.
TEST(DesktopNotifier, NotifySendGetsTheTextsAsArgumentsNeverThroughAShell) {
  char pattern[] = "/tmp/zelmorvane-notifier-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path dir = pattern;
  const fs::path out = dir / "args.txt";
  {
    std::ofstream script(dir / "notify-send");
    // The script writes to a ".part" file and renames it when done, so once args.txt exists it is
    // complete.
    script << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > " << out.string() << ".part\n"
           << "mv " << out.string() << ".part " << out.string() << "\n";
  }
  fs::permissions(dir / "notify-send", fs::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  const char* oldBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string savedBus = oldBus ? oldBus : "";
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);

  EXPECT_TRUE(engine::DesktopNotifier::Available());
  engine::LocalNotification n;
  // A shell would run the touch and create "ran", and the leading dash would read as an option
  // without the "--" before it.
  n.title = "-Today $(touch " + (dir / "ran").string() + ")";
  n.body = "Reward; `is` available";
  engine::DesktopNotifier::Present(n, {});
  // The script runs as its own process: a loaded machine may take seconds to start it.
  for (int i = 0; i < 3000 && !fs::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  setenv("PATH", oldPath.c_str(), 1);
  if (oldBus)
    setenv("DBUS_SESSION_BUS_ADDRESS", savedBus.c_str(), 1);
  else
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  std::ifstream in(out);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "--app-name=Zelmorvane Parking\n--\n" + n.title + "\n" + n.body + "\n");
  EXPECT_FALSE(fs::exists(dir / "ran"));
  fs::remove_all(dir);
}

}  // namespace
