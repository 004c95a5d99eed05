#pragma once
// The desktop's local-notification service. Scheduled notifications live in a file of the data
// folder, so they outlive the game: one that falls due while the game runs is shown and
// reported delivered; one that fell due while the game was away is shown at the next start
// and reported expired.
#include <string>
#include <vector>

#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/NotificationFile.h"

namespace engine {

class DesktopNotificationService : public LocalNotificationService {
 public:
  using Presenter = std::function<void(const LocalNotification&)>;

  // Reads what earlier runs left in `path`. `presenter` shows a due notification; by default
  // the desktop's notification service, or the game's own notice where there is none.
  explicit DesktopNotificationService(std::string path, Presenter presenter = {});

  void RegisterChannel(const NotificationChannel& channel) override;
  std::optional<LocalNotification> CreateNotification() override;
  int Schedule(const LocalNotification& n) override;
  bool SetReschedule(int id, bool reschedule) override;
  std::vector<LocalNotification> Pending() const override;
  void Poll(const DateTime& now) override;

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  static std::string FileIn(const std::string& dataDir);  // <dir>/notifications.json

 private:
  bool FellDueWhileAway(const LocalNotification& n) const;

  std::string path_;
  Presenter presenter_;
  NotificationList list_;
  std::vector<int> fromEarlierRun_;
  DateTime startedAt_;
  std::vector<NotificationChannel> channels_;
};

}  // namespace engine
