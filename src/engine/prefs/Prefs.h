#pragma once
// The player's preferences: 32-bit integers, floats and strings under text keys, kept in one
// SQLite file. Every write is on disk when the call returns; reads come from a memory cache.
//
// Each key holds one kind of value, the kind of its last write. Reading it as another kind
// (GetInt of a key written with SetString, say) returns the caller's default, as does a key
// that is missing. There is one process-wide store; until Open() is called, or after Close(),
// calls use a fresh in-memory store, so nothing ever fails for want of a file.
//
// A file that is damaged or not a preference store is never overwritten: it is renamed to
// "<file>.broken-YYYYMMDD-HHMMSS", the player is told in one log line, and a fresh store starts.
#include <string>
#include <string_view>

namespace engine {

class Prefs {
 public:
  // Opens (or creates) the store at filePath, replacing the current one.
  static void Open(const std::string& filePath);
  static void OpenInMemory();
  static void Close();

  static int GetInt(std::string_view key, int def = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float def = 0);
  // NaN cannot be kept; such a call changes nothing and logs a line.
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view def = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // What went wrong at the last Open() (a store moved aside or not reachable), or empty.
  static std::string lastProblem();
};

}  // namespace engine
