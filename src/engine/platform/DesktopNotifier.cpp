/*
 * Shows a due notification through a notify-send process or as an in-game notice, choosing anew
 * for each one. Present asks Available, which wants a session bus address, notify-send on the PATH
 * and no earlier failure. Sending runs on a detached thread, and a failure there sets a shared
 * flag that turns later notifications to the game.
 */
#include "engine/platform/DesktopNotifier.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/Toast.h"

extern char** environ;

namespace engine {
namespace {

// Set by the sending threads and read by Available, hence atomic. Nothing resets it, so one
// failure lasts for the rest of the run.
std::atomic<bool> desktopFailed{false};

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::stringstream dirs(path);
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

// notify-send gets an argument list, never a shell; "--" keeps a title that starts with a
// dash from being read as an option. It runs off the main thread, which never waits for it.
void SendToDesktop(const std::string& title, const std::string& body) {
  std::thread([title, body] {
    std::vector<std::string> args = {"notify-send", "--app-name=Zelmorvane Parking", "--", title,
                                     body};
    // These pointers lead into the strings of args, so args must not change before the spawn; the
    // list has to end in a null pointer.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) != 0) {
      desktopFailed = true;
      Log::Line("notifications: cannot start notify-send; later ones show in the game");
      return;
    }
    int status = 0;
    // Fetches the exit status and reaps the child, which would otherwise stay behind as a zombie.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      desktopFailed = true;
      Log::Line("notifications: notify-send failed; later ones show in the game");
    }
  }).detach();
}

}  // namespace

bool DesktopNotifier::Available() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return !desktopFailed && bus && *bus && OnPath("notify-send");
}

void DesktopNotifier::Present(const LocalNotification& n) {
  if (Available())
    SendToDesktop(n.title, n.body);
  else
    Toast::ShowNotice(n.title, n.body);
}

}  // namespace engine
