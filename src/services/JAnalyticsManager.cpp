/*
 * Sends game events to the installed analytics service and sets up crash reporting, push messages
 * and remote settings. Start begins the dependency checks and schedules two set-up steps, and
 * Update keeps polling the service. The service is looked up again for each use, and sending is
 * skipped when none is installed.
 */
#include "services/JAnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

engine::AnalyticsService* Service() { return engine::AnalyticsService::Installed(); }

void ReportDependencies(const std::string& status) {
  engine::Log::Line("Could not resolve all analytics dependencies: " + status);
}

// A registration token lets a sender reach this device, so only its end is ever shown or logged.
std::string Masked(const std::string& token) {
  // A token of four characters or fewer would be shown whole by its last four, so it is hidden
  // entirely; "abcdef" becomes "****cdef".
  if (token.size() <= 4) return "****";
  return "****" + token.substr(token.size() - 4);
}

}  // namespace

void JAnalyticsManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void JAnalyticsManager::Start() {
  engine::DontDestroyOnLoad(gameObject());
  if (auto* service = Service()) {
    service->CheckDependencies([](const std::string& status) {
      if (status != "available") ReportDependencies(status);
    });
  }
  // Invoke finds these methods by name, so a renamed method must also be changed here and in the
  // header's ENGINE_NAMED_METHODS list.
  Invoke("EnableMessaging", 1.0f);
  Invoke("SetRemoteDefaultValues", 1.0f);
  if (auto* service = Service()) {
    service->CheckDependencies([](const std::string& status) {
      if (status != "available") {
        ReportDependencies(status);
        return;
      }
      // Looked up again because the answer may arrive after the check was started.
      if (auto* s = Service()) s->EnableCrashReporting();
    });
  }
  // Until Start has run, other code finds no adapter here. The push callbacks need `instance`, and
  // they are subscribed only by the delayed step, after it is set.
  instance = this;
}

void JAnalyticsManager::Update() {
  // Unscaled time keeps advancing while the game is paused with a time scale of 0.
  if (auto* service = Service()) service->Poll(engine::Time::unscaledTime);
}

void JAnalyticsManager::AnalyticEvent1() {
  if (auto* s = Service()) s->LogEvent(engine::AnalyticsService::kEventLogin, {});
}

void JAnalyticsManager::AnalyticEventScore(int score) {
  if (auto* s = Service())
    s->LogEvent(engine::AnalyticsService::kEventPostScore,
                {{engine::AnalyticsService::kParamScore, score}});
}

void JAnalyticsManager::AnalyticEventLevelUp(int levelUp) {
  if (auto* s = Service())
    s->LogEvent(engine::AnalyticsService::kEventLevelUp,
                {{engine::AnalyticsService::kParamLevel, levelUp}});
}

void JAnalyticsManager::AnalyticEventProgress(float progressVal) {
  if (auto* s = Service()) s->LogEvent("progress", {{"percent", static_cast<double>(progressVal)}});
}

void JAnalyticsManager::AnalyticEventError(const std::string& error) {
  // The count rises even when no service is installed, so after one unsent error the next one is
  // reported as 2.
  ++errorCount;
  if (auto* s = Service()) s->LogEvent(error, {{"percent", static_cast<long long>(errorCount)}});
}

void JAnalyticsManager::AnalyticEventClaimReward(const std::string& reward) {
  ++inAppFailureCount;
  if (auto* s = Service())
    s->LogEvent(reward, {{"percent", static_cast<long long>(inAppFailureCount)}});
}

void JAnalyticsManager::EnableMessaging() {
  auto* s = Service();
  if (!s) return;
  // The service may outlive this adapter, so its callbacks look the adapter up each time.
  s->SubscribePush(
      [](const std::string& token) {
        if (instance) instance->OnTokenReceived(token);
      },
      [](const std::string& from) {
        if (instance) instance->OnMessageReceived(from);
      });
}

void JAnalyticsManager::SetRemoteDefaultValues() {
  // Filled before the service check, so `defaults` holds this entry even without a service.
  defaults["propertyname_int"] = 3LL;
  auto* s = Service();
  if (!s) return;
  s->SetRemoteDefaults(defaults);
  s->FetchRemote(0.0, [](bool ok) {
    engine::Log::FileLine(ok ? "Completed." : "Faild.");
    if (auto* service = Service()) service->ActivateFetched();
  });
}

void JAnalyticsManager::OnTokenReceived(const std::string& token) {
  engine::Log::FileLine("Received Registration Token: " + Masked(token));
  if (tokenText) tokenText->SetText("Token " + Masked(token));
}

void JAnalyticsManager::OnMessageReceived(const std::string& from) {
  engine::Log::Line("Received a new message from: " + from);
  if (messgeText) messgeText->SetText("Message Text " + from);
}

}  // namespace game
