/*
 * Turns the pending notifications into JSON and back. Load reads the file through ReadSmallFile,
 * checks that it holds a list, and lets FromJson judge each entry; Save builds the whole document
 * with ToJson and swaps it in by rename. The id counter is stored with the list, and Load raises
 * it above the ids it read, so a new notification does not reuse one of them.
 */
#include "engine/platform/NotificationFile.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"

namespace engine {
namespace {

using nlohmann::json;

json ToJson(const LocalNotification& n) {
  json j = {{"id", n.id},
            {"title", n.title},
            {"body", n.body},
            {"channel", n.channelId},
            {"deliveryTime", Clock::Format(n.deliveryTime)},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"reschedule", n.reschedule}};
  // Written only when set, so a notification without a badge reads back as having none rather than
  // 0.
  if (n.badgeNumber) j["badge"] = *n.badgeNumber;
  return j;
}

// False when a field is missing or of the wrong kind.
bool FromJson(const json& j, LocalNotification& n) {
  if (!j.is_object() || !j.contains("id") || !j["id"].is_number_integer()) return false;
  for (const char* field : {"title", "body", "channel", "deliveryTime"})
    if (!j.contains(field) || !j[field].is_string()) return false;
  const auto when = Clock::Parse(j["deliveryTime"].get<std::string>());
  if (!when) return false;
  // The checks that return false all come before this first write, so an entry they refuse leaves
  // n as it was.
  n.id = j["id"].get<int>();
  n.title = j["title"].get<std::string>();
  n.body = j["body"].get<std::string>();
  n.channelId = j["channel"].get<std::string>();
  n.deliveryTime = *when;
  n.smallIcon = j.value("smallIcon", "");
  n.largeIcon = j.value("largeIcon", "");
  n.reschedule = j.value("reschedule", false);
  if (j.contains("badge") && j["badge"].is_number_integer()) n.badgeNumber = j["badge"].get<int>();
  return true;
}

void MoveAside(const std::string& path, const std::string& why) {
  const std::string aside = path + ".bad";
  std::rename(path.c_str(), aside.c_str());
  Log::Line("notifications: " + path + " cannot be read (" + why + "); kept as " + aside +
            ", no notifications are waiting");
}

}  // namespace

NotificationList NotificationFile::Load(const std::string& path) {
  NotificationList list;
  std::string text;
  SmallFileError error;
  constexpr size_t kMaxBytes = 4 * 1024 * 1024;
  if (!ReadSmallFile(path, kMaxBytes, text, error)) {
    // A missing file stays silent, as there may be nothing saved yet; other failures get a line.
    if (!error.missing) Log::Line("notifications: " + path + " " + error.what + ", ignored");
    return list;
  }
  // Bad JSON gives a discarded value here instead of throwing.
  const json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object() || !j.contains("notifications") ||
      !j["notifications"].is_array()) {
    MoveAside(path, j.is_discarded() ? "not JSON" : "no notification list");
    return list;
  }
  int highest = 0;
  for (const json& entry : j["notifications"]) {
    LocalNotification n;
    if (!FromJson(entry, n)) {
      Log::Line("notifications: skipped an unreadable entry in " + path);
      continue;
    }
    highest = std::max(highest, n.id);
    list.pending.push_back(std::move(n));
  }
  const int saved =
      j.contains("nextId") && j["nextId"].is_number_integer() ? j["nextId"].get<int>() : 1;
  // With a saved nextId of 3 and a highest id of 7 this gives 8; with an empty list and no saved
  // value it gives 1.
  list.nextId = std::max(saved, highest + 1);
  return list;
}

bool NotificationFile::Save(const std::string& path, const NotificationList& list) {
  // An explicit array, so an empty list is saved as [] and not as null, which Load would treat as
  // a file without a list.
  json entries = json::array();
  for (const LocalNotification& n : list.pending) entries.push_back(ToJson(n));
  const json j = {{"nextId", list.nextId}, {"notifications", entries}};
  const std::string side = path + ".tmp";
  {
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    out << j.dump(2) << '\n';
    // Flushing here brings out write errors before the check; the end of the block then closes the
    // file before the rename.
    out.flush();
    if (!out) {
      Log::Line("notifications: cannot write " + side);
      std::remove(side.c_str());
      return false;
    }
  }
  if (std::rename(side.c_str(), path.c_str()) != 0) {
    Log::Line("notifications: cannot replace " + path);
    std::remove(side.c_str());
    return false;
  }
  return true;
}

}  // namespace engine
