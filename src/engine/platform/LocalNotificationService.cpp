/*
 * Keeps the listeners of a notification service and the slot holding the one installed for the
 * process. PollInstalled is driven by real time but passes the current Clock time to the service's
 * own Poll, whose reports come back through ReportDelivered or ReportExpired and go through Report
 * to the listeners of that kind.
 */
#include "engine/platform/LocalNotificationService.h"

#include <algorithm>

namespace engine {
namespace {
std::shared_ptr<LocalNotificationService>& InstalledService() {
  static std::shared_ptr<LocalNotificationService> service;
  return service;
}
constexpr double kPollSeconds = 1.0;
}  // namespace

int LocalNotificationService::AddDeliveredListener(Listener listener) {
  listeners_.push_back({nextHandle_, true, std::move(listener)});
  return nextHandle_++;
}

int LocalNotificationService::AddExpiredListener(Listener listener) {
  listeners_.push_back({nextHandle_, false, std::move(listener)});
  return nextHandle_++;
}

// Both kinds draw handles from one counter, so no kind is needed here; an unknown handle removes
// nothing.
void LocalNotificationService::RemoveListener(int handle) {
  std::erase_if(listeners_, [handle](const Registered& r) { return r.handle == handle; });
}

void LocalNotificationService::ReportDelivered(const LocalNotification& n) { Report(n, true); }
void LocalNotificationService::ReportExpired(const LocalNotification& n) { Report(n, false); }

void LocalNotificationService::Report(const LocalNotification& n, bool delivered) {
  // A listener may remove itself (or others) while it runs: call a copy.
  const std::vector<Registered> now = listeners_;
  // A listener removed during this loop is still called if its turn comes, and one added now waits
  // for the next report.
  for (const Registered& r : now)
    if (r.delivered == delivered && r.listener) r.listener(n);
}

LocalNotificationService* LocalNotificationService::Installed() { return InstalledService().get(); }

void LocalNotificationService::Install(std::shared_ptr<LocalNotificationService> service) {
  InstalledService() = std::move(service);
}

void LocalNotificationService::PollInstalled(double unscaledTime) {
  LocalNotificationService* s = Installed();
  if (!s) return;
  // A new run restarts the real-time clock: poll at once then too.
  if (s->lastPoll_ >= 0 && unscaledTime >= s->lastPoll_ &&
      unscaledTime < s->lastPoll_ + kPollSeconds)
    return;
  // With a last poll at 10.0, a call at 10.5 has returned above, while 11.0 or a restarted 0.2
  // gets here; the initial -1 lets the first call through.
  s->lastPoll_ = unscaledTime;
  s->Poll(Clock::Now());
}

}  // namespace engine
