#pragma once
// One open preference store: a SQLite connection, its reused statements, and the session's
// view of every value. A write changes the view at once and is then committed; a commit that
// fails (a read-only file, a full disk, a lock held by another program) leaves the change
// pending, to be retried, so the session never loses a value it was given. Writes inside a
// batch are committed together in one transaction.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsSyncer;

class PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  enum class Status {
    kOk,
    kReadOnly,     // readable only: the saved values are there, changes stay in this session
    kBroken,       // damaged, not SQLite, or not laid out as a preference store
    kUnavailable,  // could not be reached (permissions, locked, not a file): left alone
  };
  struct OpenResult {
    std::unique_ptr<PrefsStore> store;  // set when status is kOk or kReadOnly
    Status status = Status::kOk;
    std::string error;
  };

  // `waitMs` is how long a lock held by another program is waited for: a while at start,
  // never when the game reopens the store during play.
  static OpenResult Open(const std::string& path, int waitMs = kStartWaitMs);
  static constexpr int kStartWaitMs = 5000;  // a backup tool may hold the file briefly
  // Never fails: without SQLite memory it keeps values in the view alone.
  static std::unique_ptr<PrefsStore> OpenInMemory();
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  const Value* Find(std::string_view key) const;
  // Each returns false (and logs why, once per failing spell) when the store refused the
  // change; the view keeps the change either way and it stays pending.
  bool Set(std::string_view key, Value value);
  bool Delete(std::string_view key);
  bool DeleteAll();

  // Writes between BeginBatch and the matching EndBatch commit together at the end.
  void BeginBatch() { ++batchDepth_; }
  bool EndBatch();
  // Commits what is pending; true when nothing is left pending.
  bool Commit();
  bool hasPending() const { return deleteAllPending_ || !pending_.empty(); }
  // Why the last commit failed, in words for the player; empty after a good one.
  const std::string& writeProblem() const { return writeProblem_; }
  int commits() const { return commits_; }  // transactions committed so far
  bool readOnly() const { return readOnly_; }
  // True when the store's file held rows when it was opened (saved progress).
  bool heldRows() const { return rowsAtOpen_ > 0; }
  // Takes over a session that ran on `from` while this store's file could not be used: all
  // of from's values (`wholeView`, for a session that never saw the file) or only the
  // changes it has not committed (a session that read this file). One transaction; true
  // when it is committed.
  bool CarryOver(const PrefsStore& from, bool wholeView);
  // Closes a read-only store's file and keeps its view and changes: a writable connection
  // to the same file in this process cannot share the read-only one's state.
  void ReleaseFile();
  // Runs right after each commit (tests: what a kill at that moment would leave).
  static inline std::function<void()> afterCommit;

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  PrefsStore() = default;
  static Status Probe(const std::string& path, int waitMs, std::string& error);
  static OpenResult OpenReadOnly(const std::string& path, int waitMs, std::string why);
  Status Validate(std::string& error);
  Status Setup(std::string& error);
  Status CheckLayout(std::string& error);
  Status LoadCache(std::string& error);
  Status PrepareStatements(std::string& error);
  Status Fail(int code, std::string& error) const;
  int Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {});
  int Step(sqlite3_stmt* statement);
  int WritePending();
  bool Changed();
  void Failed(int code);

  sqlite3* db_ = nullptr;
  bool readOnly_ = false;
  int waitMs_ = kStartWaitMs;
  int rowsAtOpen_ = 0;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache_;
  // Changes not yet committed: a value to write, or nullopt for a key to delete.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool deleteAllPending_ = false;
  int batchDepth_ = 0;
  int commits_ = 0;
  std::string writeProblem_;
  std::unique_ptr<PrefsSyncer> syncer_;
};

}  // namespace engine
