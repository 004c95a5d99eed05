/*
 * Loads and saves the local service's records as one JSON file and reads the achievement
 * catalogue. Both loaders go through ReadJson, which gives an object or a discarded value, and
 * then check the type of what they take, so a wrong field is skipped or left at its default.
 * Loaded scores pass through Record, which gives a board from disk the same order and size as one
 * built by direct calls.
 */
#include "engine/platform/GamesServiceRecords.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"
#include "engine/platform/SmallFile.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

constexpr size_t kMaxFileBytes = 1 << 20;

// A file that is there but cannot be used is never written over: it is kept beside with a
// time stamp, as a damaged store is, and the player is told.
void KeepDamaged(const std::string& path, const std::string& why) {
  std::string error;
  const std::optional<std::string> kept = PrefsFile::MoveAside(path, error);
  if (!kept) {
    Log::Line("games service: " + path + " " + why + " and could not be moved aside (" + error +
              ")");
    return;
  }
  Log::Line("games service: " + path + " " + why + "; kept as " + *kept + ", starting afresh");
  Prefs::AddNotice("Your leaderboard and achievements were damaged; they were kept as " +
                   std::filesystem::path(*kept).filename().string() +
                   " and fresh ones were started.");
}

// The file's JSON object, or a discarded value when it is missing or unusable. The player's
// records, when unusable, are kept aside (`keepDamaged`); the shipped catalogue is only read.
nlohmann::json ReadJson(const std::string& path, bool keepDamaged) {
  std::string text;
  SmallFileError error;
  std::string why;
  nlohmann::json json;
  if (!ReadSmallFile(path, kMaxFileBytes, text, error)) {
    // A missing file is an ordinary case, such as a first run, so it causes no log line and no
    // notice.
    if (error.missing) return nlohmann::json::value_t::discarded;
    why = error.what;
  } else {
    json = ParseJsonText(text, why);
    if (json.is_object()) return json;
    // Text can parse and still not be an object, for instance a bare array; this reason is used
    // when the parser gave none.
    if (why.empty()) why = "holds no records";
  }
  if (keepDamaged) {
    KeepDamaged(path, why);
  } else {
    Log::Line("games service: " + path + " " + why + ", ignored");
  }
  return nlohmann::json::value_t::discarded;
}

// Gives an empty string for an absent key or another type. The key is tested first because
// operator[] on a const json requires it to exist.
std::string Str(const nlohmann::json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
}

}  // namespace

// A player has at most one entry per board. With A at 50 and B at 40, recording 60 for B erases
// the 40, appends the 60 and sorts to B 60, A 50; recording 30 for B changes nothing.
void GamesServiceRecords::Record(const std::string& board, const LeaderboardEntry& entry) {
  auto& entries = boards[board];
  auto own = std::find_if(entries.begin(), entries.end(),
                          [&](const LeaderboardEntry& e) { return e.player == entry.player; });
  if (own != entries.end()) {
    // An equal score also returns here, so the earlier entry keeps its time.
    if (own->score >= entry.score) return;
    entries.erase(own);
  }
  entries.push_back(entry);
  // The new entry is last before the sort, and the sort is stable, so on a tie whoever was already
  // there stays ahead.
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const LeaderboardEntry& a, const LeaderboardEntry& b) { return a.score > b.score; });
  // The entry just added can be the one cut: a 90 joining ten scores of 100 lands eleventh and is
  // dropped.
  if (entries.size() > kMaxEntries) entries.resize(kMaxEntries);
}

GamesServiceRecords GamesServiceRecords::Load(const std::string& path) {
  GamesServiceRecords records;
  const nlohmann::json json = ReadJson(path, /*keepDamaged=*/true);
  if (!json.is_object()) return records;
  records.playerName = Str(json, "player");
  records.signedIn =
      json.contains("signedIn") && json["signedIn"].is_boolean() && json["signedIn"].get<bool>();
  if (json.contains("boards") && json["boards"].is_object()) {
    for (const auto& [board, list] : json["boards"].items()) {
      if (!list.is_array()) continue;
      for (const auto& e : list) {
        // A score such as 12.5 or "12" is not an integer in JSON, so that entry is skipped and the
        // rest of the list still loads.
        if (!e.is_object() || !e.contains("score") || !e["score"].is_number_integer()) continue;
        records.Record(board, {Str(e, "player"), e["score"].get<long long>(), Str(e, "when")});
      }
    }
  }
  if (json.contains("unlocked") && json["unlocked"].is_object()) {
    for (const auto& [id, when] : json["unlocked"].items())
      if (when.is_string()) records.unlocked[id] = when.get<std::string>();
  }
  return records;
}

bool GamesServiceRecords::Save(const std::string& path) const {
  nlohmann::json json = {{"player", playerName},
                         {"signedIn", signedIn},
                         {"boards", nlohmann::json::object()},
                         {"unlocked", unlocked}};
  for (const auto& [board, entries] : boards) {
    auto& list = json["boards"][board] = nlohmann::json::array();
    for (const auto& e : entries)
      list.push_back({{"player", e.player}, {"score", e.score}, {"when", e.when}});
  }
  // Written beside and renamed over, so a crash never leaves half a file.
  const std::string temp = path + ".tmp";
  {
    // The braces around the stream close it before the rename below.
    std::ofstream out(temp, std::ios::trunc);
    out << json.dump(1) << '\n';
    if (!out) return false;
  }
  // With an error code the rename reports failure instead of throwing, and the caller gets false.
  std::error_code error;
  std::filesystem::rename(temp, path, error);
  return !error;
}

std::vector<AchievementInfo> LoadAchievementCatalogue(const std::string& path) {
  std::vector<AchievementInfo> list;
  const nlohmann::json json = ReadJson(path, /*keepDamaged=*/false);
  if (!json.is_object() || !json.contains("achievements") || !json["achievements"].is_array())
    return list;
  for (const auto& a : json["achievements"])
    if (a.is_object()) list.push_back({Str(a, "id"), Str(a, "name"), Str(a, "description")});
  return list;
}

}  // namespace engine
