#pragma once
// The notification adapter: schedules the game's local notifications (the daily reward's
// reminder, the engagement reminders) through the device's local-notification service, and
// shows every toast of the game. Scheduling only happens while the house-ad configuration
// switches notifications on; toasts always show.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/platform/Clock.h"
#include "engine/routine/Routine.h"

namespace engine {
class LocalNotificationService;
struct LocalNotification;
}  // namespace engine

namespace game {

class JNotification : public engine::Component {
 public:
  static inline JNotification* instance = nullptr;
  static constexpr const char* rewardID = "game_reward";
  static constexpr const char* engageMentID = "game_engagement";

  // The local-notification service; the process's installed one unless the scene sets another.
  engine::LocalNotificationService* manager = nullptr;
  bool isInitialize = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InitializeNotification();
  void SendNotification(const std::string& title, const std::string& body,
                        const engine::DateTime& deliveryTime,
                        std::optional<int> badgeNumber = std::nullopt, bool reschedule = false,
                        const std::string& channelId = "", const std::string& smallIcon = "",
                        const std::string& largeIcon = "");
  void SetNotification(int hours, int minute, int seconds, const std::string& title,
                       const std::string& msg, const std::string& notificationId);
  void SetEngagementNotification();
  // A reminder `hours`, `minute` and `seconds` from now. Asked for before the services have
  // started (only the house-ad configuration says whether reminders are on), it waits for
  // them and keeps its time.
  static void ScheduleReminder(int hours, int minute, int seconds, const std::string& title,
                               const std::string& msg, const std::string& notificationId);
  static size_t QueuedReminders();
  static void ClearQueued();
  // Virtual so that tests can record toasts.
  virtual void ToastMessage(const std::string& msg);

  // The house-ad configuration's showNotification switch (off while there is none).
  static bool NotificationsAllowed();

 private:
  struct Queued {
    engine::DateTime at;
    std::string title, msg, channelId;
  };
  static inline std::vector<Queued> queued_;
  void SendQueued();
  void OnDelivered(const engine::LocalNotification& n);
  engine::Routine AfterDelivery();
  int deliveredListener_ = 0;
  int expiredListener_ = 0;
};

}  // namespace game
