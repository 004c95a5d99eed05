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
#include "engine/platform/MainThreadQueue.h"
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

// In the game window, on the main thread.
void ShowInGame(const LocalNotification& n, const std::function<void(bool)>& shown) {
  Toast::ShowNotice(n.title, n.body);
  if (shown) shown(true);
}

// notify-send gets an argument list, never a shell; "--" keeps a title that starts with a
// dash from being read as an option. It runs off the main thread, which never waits for it;
// its answer comes back through the main thread's queue, and a failure shows in the game.
void SendToDesktop(const LocalNotification& n, const std::function<void(bool)>& shown) {
  const std::string title = n.title, body = n.body;
#ifdef __EMSCRIPTEN__
  // The browser has no notify-send (nor threads of ours): reminders show inside the game.
  desktopFailed = true;
  ShowInGame(n, shown);
#else
  std::thread([n, shown, title, body] {
    std::vector<std::string> args = {"notify-send", "--app-name=Zelmorvane Parking", "--", title,
                                     body};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv.data(), environ) != 0) {
      desktopFailed = true;
      Log::Line("notifications: cannot start notify-send; it and later ones show in the game");
      MainThreadQueue::Post([n, shown] { ShowInGame(n, shown); });
      return;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      desktopFailed = true;
      Log::Line("notifications: notify-send failed; it and later ones show in the game");
      MainThreadQueue::Post([n, shown] { ShowInGame(n, shown); });
      return;
    }
    MainThreadQueue::Post([shown] {
      if (shown) shown(true);
    });
  }).detach();
#endif
}

}  // namespace

bool DesktopNotifier::Available() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  return !desktopFailed && bus && *bus && OnPath("notify-send");
}

void DesktopNotifier::Present(const LocalNotification& n, const std::function<void(bool)>& shown) {
  if (Available())
    SendToDesktop(n, shown);
  else
    ShowInGame(n, shown);
}

}  // namespace engine
