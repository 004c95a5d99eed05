#pragma once
// Shows a due notification on the desktop through notify-send (a session D-Bus is needed), or,
// where the desktop has no notification service, inside the game as a notice.
#include <functional>

#include "engine/platform/LocalNotificationService.h"

namespace engine {

class DesktopNotifier {
 public:
  // notify-send is on the PATH and a session bus is there to reach.
  static bool Available();
  // Shows `n` and then calls `shown` on the main thread: true once notify-send exited 0, or
  // once the game's own notice showed it (where notify-send is missing or failed).
  static void Present(const LocalNotification& n, const std::function<void(bool)>& shown);
};

}  // namespace engine
