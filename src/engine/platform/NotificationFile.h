#pragma once
// The desktop notification service's file in the data folder: the notifications still to be
// shown, so they outlive the game. Written whole to a side file and renamed over the old one,
// so a crash mid-write leaves the previous list.
#include <string>
#include <vector>

#include "engine/platform/LocalNotificationService.h"

namespace engine {

struct NotificationList {
  std::vector<LocalNotification> pending;
  int nextId = 1;
};

class NotificationFile {
 public:
  // A missing file is an empty list. A file that cannot be read is moved aside to
  // `path`.bad (a line says so) and the list starts empty; one bad entry is skipped alone.
  static NotificationList Load(const std::string& path);
  // False (with a line) when the file cannot be written.
  static bool Save(const std::string& path, const NotificationList& list);
};

}  // namespace engine
