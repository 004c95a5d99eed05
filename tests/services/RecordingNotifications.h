/*
 * Scheduled notifications go into a plain list under ids counted up from 1, and Poll takes the due
 * ones out and reports them as delivered.
 */
#pragma once
// A local-notification service that keeps what it is asked in memory, for the adapter tests.
#include <algorithm>
#include <vector>

#include "engine/platform/LocalNotificationService.h"

struct RecordingNotifications : engine::LocalNotificationService {
  std::vector<engine::NotificationChannel> channels;
  std::vector<engine::LocalNotification> scheduled;
  bool canCreate = true;
  int nextId = 1;

  void RegisterChannel(const engine::NotificationChannel& c) override { channels.push_back(c); }
  std::optional<engine::LocalNotification> CreateNotification() override {
    if (!canCreate) return std::nullopt;
    return engine::LocalNotification{};
  }
  int Schedule(const engine::LocalNotification& n) override {
    scheduled.push_back(n);
    scheduled.back().id = nextId;
    return nextId++;
  }
  bool SetReschedule(int id, bool reschedule) override {
    for (auto& n : scheduled)
      if (n.id == id) n.reschedule = reschedule;
    return true;
  }
  std::vector<engine::LocalNotification> Pending() const override { return scheduled; }
  void Poll(const engine::DateTime& now) override {
    std::vector<engine::LocalNotification> due;
    for (const auto& n : scheduled)
      if (n.deliveryTime <= now) due.push_back(n);
    // Due entries are copied and erased before any is reported, so a listener that schedules again
    // during delivery neither upsets the loop nor loses its new entry.
    std::erase_if(scheduled, [&](const auto& n) { return n.deliveryTime <= now; });
    for (const auto& n : due) ReportDelivered(n);
  }
};
