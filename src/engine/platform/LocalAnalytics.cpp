/*
 * Writes events straight to a file, but answers requests that carry a callback later: the calls
 * are queued and run in the next Poll, never inside the request. Remote values pass through three
 * maps: FetchRemote fills the fetched ones, ActivateFetched copies them over the active ones, and
 * RemoteValue looks in the active ones before the defaults. A fetched value is therefore not seen
 * until it is activated.
 */
#include "engine/platform/LocalAnalytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/platform/Clock.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"

namespace engine {
namespace {

constexpr size_t kMaxRemoteBytes = 64 * 1024;

nlohmann::json ToJson(const AnalyticsValue& v) {
  return std::visit([](const auto& x) { return nlohmann::json(x); }, v);
}

std::string RandomToken() {
  std::random_device device;
  std::string token;
  for (int i = 0; i < 32; ++i) token += "0123456789abcdef"[device() % 16];
  return token;
}

}  // namespace

LocalAnalytics::LocalAnalytics(Settings settings) : settings_(std::move(settings)) {}

LocalAnalytics::Settings LocalAnalytics::In(const std::string& dataDir) {
  return {dataDir + "/analytics.jsonl", dataDir + "/remote-config.json"};
}

void LocalAnalytics::CheckDependencies(std::function<void(const std::string& status)> done) {
  Later([done] {
    if (done) done("available");
  });
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
  // An empty path turns event logging off.
  if (settings_.eventsPath.empty()) return;
  nlohmann::json line = {
      {"time", Clock::Format(Clock::Now())}, {"event", name}, {"params", nlohmann::json::object()}};
  for (const auto& p : params) line["params"][p.name] = ToJson(p.value);
  // Event names can carry any text the game passes; bad UTF-8 is repaired, never thrown on.
  const std::string text =
      line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::error_code error;
  const auto size = std::filesystem::file_size(settings_.eventsPath, error);
  // A missing file sets `error` and needs no renaming. With the limit at 262144, a file of 262100
  // bytes that is to get a line of 60 is moved aside first, replacing an earlier .old copy, and
  // the line starts the new file.
  if (!error && size + text.size() > settings_.maxBytes)
    std::filesystem::rename(settings_.eventsPath, settings_.eventsPath + ".old", error);
  std::ofstream out(settings_.eventsPath, std::ios::app | std::ios::binary);
  out << text;
}

void LocalAnalytics::SetRemoteDefaults(const std::map<std::string, AnalyticsValue>& defaults) {
  defaults_ = defaults;
}

void LocalAnalytics::FetchRemote(double /*cacheSeconds*/, std::function<void(bool ok)> done) {
  // No file: the "server" has nothing new, which is a successful fetch of no values.
  bool ok = true;
  std::string text;
  SmallFileError error;
  std::string why;
  if (ReadSmallFile(settings_.remotePath, kMaxRemoteBytes, text, error)) {
    const auto json = ParseJsonText(text, why);
    ok = json.is_object();
    // ParseJsonText has already given the reason for a discarded value; only valid JSON of another
    // kind, such as a list, needs one here.
    if (!json.is_discarded() && !ok) why = "is not a JSON object";
    if (ok) {
      // The whole set is replaced, so a key taken out of the file is gone after the next
      // activation. A file that fails to read or parse leaves the earlier set.
      fetched_.clear();
      for (const auto& [key, value] : json.items()) {
        // Integers are tested first, as is_number is true for them too: 3 stays whole, 3.5 becomes
        // a double. Booleans, nulls, lists and objects are left out.
        if (value.is_number_integer())
          fetched_[key] = value.get<long long>();
        else if (value.is_number())
          fetched_[key] = value.get<double>();
        else if (value.is_string())
          fetched_[key] = value.get<std::string>();
      }
    }
  } else {
    ok = error.missing;
    why = error.what;
  }
  if (!ok)
    Log::Line("analytics: the remote values file " + settings_.remotePath + " " + why +
              "; the values stay as they were");
  Later([done, ok] {
    if (done) done(ok);
  });
}

std::optional<AnalyticsValue> LocalAnalytics::RemoteValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}

void LocalAnalytics::SubscribePush(std::function<void(const std::string& token)> onToken,
                                   std::function<void(const std::string& from)> onMessage) {
  onMessage_ = std::move(onMessage);
  // Made once per object, so subscribing again gives the same token; it is not saved, and a new
  // run makes another.
  if (token_.empty()) token_ = RandomToken();
  Later([onToken, token = token_] {
    if (onToken) onToken(token);
  });
}

void LocalAnalytics::DeliverMessage(const std::string& from) {
  // The handler is looked up when Poll runs the call, so the message goes to the latest
  // subscriber, or nowhere when there is none.
  Later([this, from] {
    if (onMessage_) onMessage_(from);
  });
}

void LocalAnalytics::Poll(double /*now*/) {
  // The queue is moved out first, because a callback may queue another call and grow the vector
  // during the loop. That call waits for the next Poll.
  auto calls = std::move(due_);
  due_.clear();
  for (auto& call : calls) call();
}

}  // namespace engine
