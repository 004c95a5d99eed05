/*
 * Keeps scheduled notifications in a list that is saved to a file after each change, and hands
 * those that are due to a presenter. Poll picks the due ones and marks them as showing; the
 * presenter's answer comes back to Presented, which removes the entry and reports it as delivered
 * or expired. Nothing is shown unless Poll is called.
 */
#include "engine/platform/DesktopNotificationService.h"

#include <algorithm>

#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/Log.h"

namespace engine {

DesktopNotificationService::DesktopNotificationService(std::string path)
    : DesktopNotificationService(std::move(path), Presenter(&DesktopNotifier::Present)) {}

DesktopNotificationService::DesktopNotificationService(std::string path, PlainPresenter presenter)
    : DesktopNotificationService(
          std::move(path),
          Presenter([show = std::move(presenter)](const LocalNotification& n, const Shown& done) {
            show(n);
            done(true);
          })) {}

// The other constructors end here. An empty presenter is replaced by the desktop one, and path_ is
// declared before list_, so it is set when the file is loaded.
DesktopNotificationService::DesktopNotificationService(std::string path, Presenter presenter)
    : path_(std::move(path)),
      presenter_(presenter ? std::move(presenter) : Presenter(&DesktopNotifier::Present)),
      list_(NotificationFile::Load(path_)),
      startedAt_(Clock::Now()) {
  // Noted before anything new can be scheduled, so these ids mark exactly what was loaded.
  for (const LocalNotification& n : list_.pending) fromEarlierRun_.push_back(n.id);
}

std::string DesktopNotificationService::FileIn(const std::string& dataDir) {
  return dataDir + "/notifications.json";
}

void DesktopNotificationService::RegisterChannel(const NotificationChannel& channel) {
  auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
  std::erase_if(channels_, same);
  channels_.push_back(channel);
}

std::optional<LocalNotification> DesktopNotificationService::CreateNotification() {
  return LocalNotification{};
}

int DesktopNotificationService::Schedule(const LocalNotification& n) {
  LocalNotification entry = n;
  // The caller's id is ignored; the returned one is what SetReschedule looks for.
  entry.id = list_.nextId++;
  list_.pending.push_back(entry);
  NotificationFile::Save(path_, list_);
  Log::Line("notifications: \"" + entry.title + "\" waits for " +
            Clock::Format(entry.deliveryTime));
  return entry.id;
}

bool DesktopNotificationService::SetReschedule(int id, bool reschedule) {
  for (LocalNotification& n : list_.pending)
    if (n.id == id) {
      n.reschedule = reschedule;
      NotificationFile::Save(path_, list_);
      return true;
    }
  return false;
}

std::vector<LocalNotification> DesktopNotificationService::Pending() const { return list_.pending; }

bool DesktopNotificationService::FellDueWhileAway(const LocalNotification& n) const {
  const bool earlier =
      std::find(fromEarlierRun_.begin(), fromEarlierRun_.end(), n.id) != fromEarlierRun_.end();
  // With a start at 10:00, a loaded entry due at 09:00 counts as missed, one due at 10:05 does
  // not. An entry scheduled in this run never does, even with a past time.
  return earlier && n.deliveryTime <= startedAt_;
}

void DesktopNotificationService::Poll(const DateTime& now) {
  // Copies, because a presenter may answer at once and Presented then erases from the pending
  // list.
  std::vector<LocalNotification> due;
  for (const LocalNotification& n : list_.pending)
    if (n.deliveryTime <= now && !showing_.contains(n.id)) due.push_back(n);
  if (due.empty()) return;
  std::sort(due.begin(), due.end(), [](const LocalNotification& a, const LocalNotification& b) {
    return a.deliveryTime < b.deliveryTime;
  });
  for (const LocalNotification& n : due) {
    // Marked before the call: an immediate answer erases the mark, and marking afterwards would
    // leave it behind.
    showing_.insert(n.id);
    std::weak_ptr<bool> alive = alive_;
    presenter_(n, [this, alive, n](bool shown) {
      if (alive.lock()) Presented(n, shown);
    });
  }
}

// Off the file only now that the player has seen it. One that could not be shown stays in
// the file for the next run (and is not tried again in this one).
void DesktopNotificationService::Presented(const LocalNotification& n, bool shown) {
  if (!shown) {
    Log::Line("notifications: \"" + n.title + "\" could not be shown; it waits for the next start");
    // The id stays in showing_, which is what keeps Poll from picking it again.
    return;
  }
  showing_.erase(n.id);
  std::erase_if(list_.pending, [&](const LocalNotification& p) { return p.id == n.id; });
  NotificationFile::Save(path_, list_);
  if (FellDueWhileAway(n))
    ReportExpired(n);
  else
    ReportDelivered(n);
}

}  // namespace engine
