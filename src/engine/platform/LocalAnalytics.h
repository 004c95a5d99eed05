#pragma once
// The desktop analytics service: each event is one JSON object a line in a file in the data
// folder (bounded: past the size limit the file becomes the one old copy and a new one starts),
// never sent anywhere. Remote values come from a local file when present. There is no push
// server on a desktop: the token is made here, and messages arrive only through Deliver.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsService.h"

namespace engine {

class LocalAnalytics : public AnalyticsService {
 public:
  struct Settings {
    std::string eventsPath;  // <data folder>/analytics.jsonl
    std::string remotePath;  // <data folder>/remote-config.json
    std::uintmax_t maxBytes = 256 * 1024;
  };

  explicit LocalAnalytics(Settings settings);

  void CheckDependencies(std::function<void(const std::string& status)> done) override;
  void EnableCrashReporting() override { crashReporting_ = true; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
  void SetRemoteDefaults(const std::map<std::string, AnalyticsValue>& defaults) override;
  void FetchRemote(double cacheSeconds, std::function<void(bool ok)> done) override;
  void ActivateFetched() override { active_ = fetched_; }
  std::optional<AnalyticsValue> RemoteValue(const std::string& key) const override;
  void SubscribePush(std::function<void(const std::string& token)> onToken,
                     std::function<void(const std::string& from)> onMessage) override;
  void Poll(double now) override;

  // A push message from `from`, as a push server would send it.
  void DeliverMessage(const std::string& from);
  bool crashReporting() const { return crashReporting_; }
  static Settings In(const std::string& dataDir);

 private:
  void Later(std::function<void()> call) { due_.push_back(std::move(call)); }

  Settings settings_;
  bool crashReporting_ = false;
  std::map<std::string, AnalyticsValue> defaults_, fetched_, active_;
  std::function<void(const std::string&)> onMessage_;
  std::string token_;
  std::vector<std::function<void()>> due_;
};

}  // namespace engine
