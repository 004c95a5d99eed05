#pragma once
// The analytics, remote-configuration, push-messaging and crash-reporting service. A phone
// build installs the platform's service; the desktop one (LocalAnalytics) keeps events in a
// file in the data folder and never sends anything anywhere. Answers arrive on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using AnalyticsValue = std::variant<long long, double, std::string>;

struct AnalyticsParam {
  std::string name;
  AnalyticsValue value;
};

class AnalyticsService {
 public:
  // The service's standard names for the events every game sends.
  static constexpr const char* kEventLogin = "login";
  static constexpr const char* kEventPostScore = "post_score";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kParamScore = "score";
  static constexpr const char* kParamLevel = "level";

  virtual ~AnalyticsService() = default;

  // `done("available")` when the service can run, another status text when it cannot.
  virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
  virtual void EnableCrashReporting() = 0;
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;

  virtual void SetRemoteDefaults(const std::map<std::string, AnalyticsValue>& defaults) = 0;
  // Fetches remote values no older than `cacheSeconds`; `done(false)` on failure.
  virtual void FetchRemote(double cacheSeconds, std::function<void(bool ok)> done) = 0;
  // The fetched values take effect (over the defaults).
  virtual void ActivateFetched() = 0;
  virtual std::optional<AnalyticsValue> RemoteValue(const std::string& key) const = 0;

  // Push messages: the device's registration token, and the sender of each message.
  virtual void SubscribePush(std::function<void(const std::string& token)> onToken,
                             std::function<void(const std::string& from)> onMessage) = 0;

  // Delivers the answers that are due; `now` is unscaled seconds.
  virtual void Poll(double now) = 0;

  static void Install(std::shared_ptr<AnalyticsService> service);
  static AnalyticsService* Installed();
};

}  // namespace engine
