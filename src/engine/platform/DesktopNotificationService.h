#pragma once
// The desktop's local-notification service. Scheduled notifications live in a file of the data
// folder, so they outlive the game: one that falls due while the game runs is shown and
// reported delivered; one that fell due while the game was away is shown at the next start
// and reported expired. A notification leaves the file only once it was shown: a reminder is
// never lost to a notifier that failed or to the game ending while it showed.
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/NotificationFile.h"

namespace engine {

class DesktopNotificationService : public LocalNotificationService {
 public:
  // Shows a due notification and then says, on the main thread, whether it was shown.
  using Shown = std::function<void(bool shown)>;
  using Presenter = std::function<void(const LocalNotification&, Shown)>;
  // A presenter that shows at once and always succeeds.
  using PlainPresenter = std::function<void(const LocalNotification&)>;

  // Reads what earlier runs left in `path`. By default a due notification goes to the
  // desktop's notification service, or to the game's own notice where there is none or it
  // failed.
  explicit DesktopNotificationService(std::string path);
  DesktopNotificationService(std::string path, Presenter presenter);
  DesktopNotificationService(std::string path, PlainPresenter presenter);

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
  void Presented(const LocalNotification& n, bool shown);

  std::string path_;
  Presenter presenter_;
  NotificationList list_;
  std::vector<int> fromEarlierRun_;
  DateTime startedAt_;
  std::vector<NotificationChannel> channels_;
  std::set<int> showing_;  // handed to the presenter, not yet reported shown
  // Answers that arrive after the service has gone find this expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
