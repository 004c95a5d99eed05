/*
 * Turns reminders given as a delay into device notifications at a fixed time, and shows toasts.
 * ScheduleReminder hands a reminder to the living adapter, or queues it while there is none;
 * InitializeNotification registers the channels and then sends the queue. The paths that schedule
 * reminders check the configuration switch first and all end in SendNotification.
 */
#include "services/JNotification.h"

#include "crosspromo/AdsDataHelper.h"
#include "engine/platform/LocalNotificationService.h"
#include "engine/platform/Toast.h"
#include "engine/prefs/Prefs.h"

namespace game {

using engine::Clock;
using engine::LocalNotification;
using engine::LocalNotificationService;

bool JNotification::NotificationsAllowed() {
  return AdsDataHelper::instance && AdsDataHelper::instance->showNotification;
}

void JNotification::Awake() {
  instance = this;
  // A service set beforehand is kept; the installed one is only the default.
  if (!manager) manager = LocalNotificationService::Installed();
}

void JNotification::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void JNotification::OnEnable() {
  // A listener id of 0 means not attached, so enabling twice does not register the listeners
  // twice.
  if (!manager || deliveredListener_) return;
  deliveredListener_ =
      manager->AddDeliveredListener([this](const LocalNotification& n) { OnDelivered(n); });
  expiredListener_ = manager->AddExpiredListener([](const LocalNotification&) {});
}

void JNotification::OnDisable() {
  if (!manager) return;
  manager->RemoveListener(deliveredListener_);
  manager->RemoveListener(expiredListener_);
  // Back to 0, so that the next OnEnable attaches again.
  deliveredListener_ = expiredListener_ = 0;
}

void JNotification::InitializeNotification() {
  // The flag stays false while notifications are off or there is no service, so a later call can
  // still register the channels.
  if (!isInitialize && NotificationsAllowed() && manager) {
    manager->RegisterChannel({rewardID, "Rewards", "Reward Notification"});
    manager->RegisterChannel({engageMentID, "Default", "Default Notification"});
    isInitialize = true;
  }
  // The queue is sent on every call, and after the registration, so that the channels exist before
  // the queued reminders use them.
  SendQueued();
}

void JNotification::ScheduleReminder(int hours, int minute, int seconds, const std::string& title,
                                     const std::string& msg, const std::string& notificationId) {
  if (instance) {  // the adapter wakes with the other services
    instance->SetNotification(hours, minute, seconds, title, msg, notificationId);
    return;
  }
  // For 1 hour, 30 minutes and 15 seconds this gives 1800 + 3600 + 15 = 5415 seconds.
  const long long offset = minute * 60LL + hours * 3600LL + seconds;
  // The due time is stored, not the delay: a one-hour reminder queued at 10:00 and sent at 10:05
  // is still due at 11:00.
  queued_.push_back({Clock::AddSeconds(Clock::Now(), offset), title, msg, notificationId});
}

size_t JNotification::QueuedReminders() { return queued_.size(); }
void JNotification::ClearQueued() { queued_.clear(); }

void JNotification::SendQueued() {
  // The queue is emptied before the switch is checked, so reminders waiting while notifications
  // are off are dropped, not kept for later.
  std::vector<Queued> waiting = std::move(queued_);
  queued_.clear();
  if (!NotificationsAllowed()) return;  // the configuration has them off
  for (const Queued& q : waiting)
    SendNotification(q.title, q.msg, q.at, std::nullopt, false, q.channelId);
}

void JNotification::SendNotification(const std::string& title, const std::string& body,
                                     const engine::DateTime& deliveryTime,
                                     std::optional<int> badgeNumber, bool reschedule,
                                     const std::string& channelId, const std::string& smallIcon,
                                     const std::string& largeIcon) {
  if (!manager) return;
  std::optional<LocalNotification> n = manager->CreateNotification();
  if (!n) return;
  n->title = title;
  n->body = body;
  // Without a channel the notification goes to the rewards channel.
  n->channelId = channelId.empty() ? rewardID : channelId;
  n->deliveryTime = deliveryTime;
  n->smallIcon = smallIcon;
  n->largeIcon = largeIcon;
  if (badgeNumber) n->badgeNumber = badgeNumber;
  const int scheduled = manager->Schedule(*n);
  // An id of 0 from Schedule is taken as nothing scheduled, so there is nothing to mark.
  if (scheduled) manager->SetReschedule(scheduled, reschedule);
}

void JNotification::SetNotification(int hours, int minute, int seconds, const std::string& title,
                                    const std::string& msg, const std::string& notificationId) {
  if (!NotificationsAllowed()) return;
  // Called each time, not just the first, so reminders still queued go out before this one.
  InitializeNotification();
  const long long offset = minute * 60LL + hours * 3600LL + seconds;
  SendNotification(title, msg, Clock::AddSeconds(Clock::Now(), offset), std::nullopt, false,
                   notificationId);
}

void JNotification::SetEngagementNotification() {
  if (!NotificationsAllowed()) return;
  if (!isInitialize) InitializeNotification();
  // The stored mark keeps the two reminders from being scheduled again on later starts. The switch
  // is checked earlier, so a start with notifications off does not use up the mark.
  if (engine::Prefs::GetInt("IsNotificationSet", 0) != 0) return;
  engine::Prefs::SetInt("IsNotificationSet", 1);
  SendNotification("More Levels!", "More Levels to Finish", Clock::AddSeconds(Clock::Now(), 3600),
                   std::nullopt, false, engageMentID);
  // Due after 3 * 3600 = 10800 seconds, two hours after the first reminder.
  SendNotification("Get More Reward!", "Play now to get more rewards",
                   Clock::AddSeconds(Clock::Now(), 3 * 3600), std::nullopt, false, engageMentID);
}

void JNotification::ToastMessage(const std::string& msg) {
  engine::Toast::Show(msg, engine::Toast::kShortSeconds);
}

void JNotification::OnDelivered(const LocalNotification&) { StartRoutine(AfterDelivery()); }

engine::Routine JNotification::AfterDelivery() { co_await engine::NextFrame{}; }

}  // namespace game
