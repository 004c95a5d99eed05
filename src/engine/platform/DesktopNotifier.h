#pragma once
// Shows a due notification on the desktop through notify-send (a session D-Bus is needed), or,
// where the desktop has no notification service, inside the game as a notice.
#include "engine/platform/LocalNotificationService.h"

namespace engine {

class DesktopNotifier {
 public:
  // notify-send is on the PATH and a session bus is there to reach.
  static bool Available();
  static void Present(const LocalNotification& n);
};

}  // namespace engine
