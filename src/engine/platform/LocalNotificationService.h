#pragma once
// The device's local-notification service: channels, notifications scheduled for a local
// date-time, and reports when one is delivered (it fell due while the game ran) or expired (it
// fell due while the game was away and is shown late). A phone build puts its platform's
// service behind this; the desktop one keeps its notifications in the data folder.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  int id = 0;  // given by Schedule
  std::string title;
  std::string body;
  std::string channelId;
  DateTime deliveryTime;
  std::string smallIcon;
  std::string largeIcon;
  std::optional<int> badgeNumber;
  bool reschedule = false;
};

class LocalNotificationService {
 public:
  using Listener = std::function<void(const LocalNotification&)>;

  virtual ~LocalNotificationService() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // A blank notification to fill in and schedule, or none when the service cannot make one.
  virtual std::optional<LocalNotification> CreateNotification() = 0;
  // Keeps `n` until its delivery time; the id of the scheduled entry, 0 when refused.
  virtual int Schedule(const LocalNotification& n) = 0;
  virtual bool SetReschedule(int id, bool reschedule) = 0;
  virtual std::vector<LocalNotification> Pending() const = 0;
  // Shows every notification whose time has come and reports it.
  virtual void Poll(const DateTime& now) = 0;

  // Listeners hear the reports of Poll; the handle removes them again.
  int AddDeliveredListener(Listener listener);
  int AddExpiredListener(Listener listener);
  void RemoveListener(int handle);
  size_t listenerCount() const { return listeners_.size(); }

  // The process's service (none until the app installs one).
  static LocalNotificationService* Installed();
  static void Install(std::shared_ptr<LocalNotificationService> service);
  // Polls the installed service about once a second of real time (the engine host calls this
  // every frame).
  static void PollInstalled(double unscaledTime);

 protected:
  void ReportDelivered(const LocalNotification& n);
  void ReportExpired(const LocalNotification& n);

 private:
  struct Registered {
    int handle;
    bool delivered;
    Listener listener;
  };
  void Report(const LocalNotification& n, bool delivered);
  std::vector<Registered> listeners_;
  int nextHandle_ = 1;
  double lastPoll_ = -1;
};

}  // namespace engine
