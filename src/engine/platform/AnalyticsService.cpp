/*
 * Keeps the installed service in one function-local static that setter and getter share; it is
 * null until Install is called.
 */
#include "engine/platform/AnalyticsService.h"

namespace engine {
namespace {
std::shared_ptr<AnalyticsService>& Slot() {
  static std::shared_ptr<AnalyticsService> service;
  return service;
}
}  // namespace

void AnalyticsService::Install(std::shared_ptr<AnalyticsService> service) {
  Slot() = std::move(service);
}
AnalyticsService* AnalyticsService::Installed() { return Slot().get(); }

}  // namespace engine
