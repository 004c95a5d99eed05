#pragma once
// The player's preferences: 32-bit integers, floats and strings under text keys, kept in one
// SQLite file. Reads come from the session's view; a write changes the view at once and is
// committed to the store's log before the call returns (it survives the game being killed,
// and a thread of the store flushes it to the disk a moment later, off the frame).
//
// Each key holds one kind of value, the kind of its last write. Reading it as another kind
// (GetInt of a key written with SetString, say) returns the caller's default, as does a key
// that is missing. There is one process-wide store; until Open() is called, or after Close(),
// calls use a fresh in-memory store, so nothing ever fails for want of a file.
//
// A file that is damaged or not a preference store is never overwritten: it is renamed to
// "<file>.broken-YYYYMMDD-HHMMSS", the player is told, and a fresh store starts. A store that
// can be read but not written is opened for reading: the player sees their progress. A write
// the store refuses (read-only, disk full, a lock held elsewhere) never waits: the change
// stays in the session and is retried (RetryPending, each frame). The player is told once.
// A store that cannot be written at start is opened again while the game runs.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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
  // True while some change of this session is not in the store yet.
  static bool hasPendingWrites();
  // Transactions the current store has committed (tests: which writes went together).
  static int commitCount();
  // Tests: `watcher` runs right after each transaction is committed, with the store locked (it
  // reads the file itself, not Prefs): each call is a moment a kill could stop the game.
  static void SetCommitWatcher(std::function<void()> watcher);
  // Tries the pending changes again, at most once every kRetryFrames calls (one per frame),
  // and a store that could not be written since start (a full disk, say) once every
  // kReopenFrames: the session then saves to it, but never over progress it did not load.
  static void RetryPending();
  static constexpr int kRetryFrames = 60;
  static constexpr int kReopenFrames = 300;
  // Messages for the player about their saved progress (moved aside, cannot be saved and
  // why), each given out once; the caller shows them on screen.
  static std::vector<std::string> TakeNotices();
  // A message about other saved progress (the games service's records), shown the same way.
  static void AddNotice(std::string text);

 private:
  friend class PrefsBatch;
  static void BeginBatch();
  static void EndBatch();
};

// Writes made while one is alive commit together in one transaction when the outermost one
// ends: a kill between them leaves all or none in the store.
class PrefsBatch {
 public:
  PrefsBatch() { Prefs::BeginBatch(); }
  ~PrefsBatch() { Prefs::EndBatch(); }
  PrefsBatch(const PrefsBatch&) = delete;
  PrefsBatch& operator=(const PrefsBatch&) = delete;
};

}  // namespace engine
