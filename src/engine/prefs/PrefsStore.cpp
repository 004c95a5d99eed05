#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/StdCompat.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/prefs/PrefsSyncer.h"

namespace engine {
namespace {

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : "";
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  // Bound without a copy: the statement is stepped and reset before the text goes away.
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* s, int index, const PrefsStore::Value& value) {
  if (const int* i = std::get_if<int>(&value))
    sqlite3_bind_int(s, index, *i);
  else if (const float* f = std::get_if<float>(&value))
    sqlite3_bind_double(s, index, *f);
  else
    BindText(s, index, std::get<std::string>(value));
}

// A path as a SQLite URI path: the characters a URI gives a meaning are escaped.
std::string UriPath(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

bool SameValue(const PrefsStore::Value& a, const PrefsStore::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

PrefsStore::OpenResult PrefsStore::Open(const std::string& path, int waitMs) {
  OpenResult result;
  struct stat info {};
  const bool existed = ::stat(path.c_str(), &info) == 0;
  // A FIFO or a device would make SQLite wait or read forever: only files are stores.
  if (existed && !S_ISREG(info.st_mode)) {
    result.status = Status::kUnavailable;
    result.error =
        S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    return result;
  }
  // A writable connection deletes a side journal it cannot use when it closes, so a file
  // is first judged through a read-only one: a broken store must reach MoveAside whole.
  if (existed && Probe(path, waitMs, result.error) == Status::kBroken) {
    result.status = Status::kBroken;
    return result;
  }
  std::unique_ptr<PrefsStore> store(new PrefsStore);
  store->waitMs_ = waitMs;
  const int code = sqlite3_open_v2(path.c_str(), &store->db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  result.status = code == SQLITE_OK ? store->Setup(result.error) : store->Fail(code, result.error);
  if (result.status == Status::kUnavailable && existed) {
    store.reset();
    return OpenReadOnly(path, waitMs, result.error);
  }
  if (result.status != Status::kOk) return result;
  if (sqlite3_db_readonly(store->db_, "main") == 1) {  // SQLite fell back to reading only
    store->readOnly_ = true;
    result.status = Status::kReadOnly;
    result.error = "the save file can only be read";
  } else {
    store->syncer_ = std::make_unique<PrefsSyncer>(path, /*newFile=*/!existed);
  }
  result.store = std::move(store);
  return result;
}

// For a store we may read but not write (a read-only file or folder): the player still sees
// their progress. Without write access to the folder SQLite cannot share the file, so the
// last try reads it as it lies on disk.
PrefsStore::OpenResult PrefsStore::OpenReadOnly(const std::string& path, int waitMs,
                                                std::string why) {
  OpenResult result;
  for (const bool asItLies : {false, true}) {
    std::unique_ptr<PrefsStore> store(new PrefsStore);
    store->readOnly_ = true;
    store->waitMs_ = waitMs;
    const std::string name = asItLies ? "file:" + UriPath(path) + "?immutable=1" : path;
    int code =
        sqlite3_open_v2(name.c_str(), &store->db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::string error;
    Status status = code == SQLITE_OK ? store->Validate(error) : store->Fail(code, error);
    if (status == Status::kOk) status = store->LoadCache(error);
    if (status == Status::kOk) {
      result.store = std::move(store);
      result.status = Status::kReadOnly;
      result.error = why.empty() ? "the save file can only be read" : why;
      return result;
    }
    result.error = why.empty() ? error : why;
  }
  result.status = Status::kUnavailable;
  return result;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
  std::unique_ptr<PrefsStore> store(new PrefsStore);
  std::string error;
  if (sqlite3_open(":memory:", &store->db_) != SQLITE_OK || store->Setup(error) != Status::kOk) {
    sqlite3_close(store->db_);  // view only from here on
    store->db_ = nullptr;
  }
  return store;
}

PrefsStore::~PrefsStore() {
  Commit();         // a last try for what is still pending
  syncer_.reset();  // its flush runs while our connection still holds the log open
  // The last connection to close checkpoints the log into the store: with full flushes.
  if (db_ && !readOnly_) Exec("PRAGMA synchronous=FULL");
  sqlite3_finalize(set_);
  sqlite3_finalize(delete_);
  sqlite3_finalize(deleteAll_);
  sqlite3_close(db_);
}

PrefsStore::Status PrefsStore::Fail(int code, std::string& error) const {
  error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Status::kBroken
                                                               : Status::kUnavailable;
}

int PrefsStore::Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
  sqlite3_stmt* s = nullptr;
  int code = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
  while (code == SQLITE_OK && (code = sqlite3_step(s)) == SQLITE_ROW) {
    if (onRow) onRow(s);
    code = SQLITE_OK;
  }
  sqlite3_finalize(s);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

PrefsStore::Status PrefsStore::Probe(const std::string& path, int waitMs, std::string& error) {
  PrefsStore probe;
  probe.waitMs_ = waitMs;
  const int code = sqlite3_open_v2(path.c_str(), &probe.db_, SQLITE_OPEN_READONLY, nullptr);
  return code == SQLITE_OK ? probe.Validate(error) : probe.Fail(code, error);
}

// Reads the whole file, so garbage or damage shows now and not at some later write.
PrefsStore::Status PrefsStore::Validate(std::string& error) {
  sqlite3_busy_timeout(db_, waitMs_);
  std::string check;
  const int code = Exec("PRAGMA quick_check", [&](sqlite3_stmt* s) {
    if (check.empty()) check = ColumnText(s, 0);
  });
  if (code != SQLITE_OK) return Fail(code, error);
  if (check != "ok") {
    error = check;
    return Status::kBroken;
  }
  return CheckLayout(error);
}

PrefsStore::Status PrefsStore::Setup(std::string& error) {
  if (Status valid = Validate(error); valid != Status::kOk) return valid;
  int code = SQLITE_OK;
  // WAL and no flush on this connection: a commit is in the log (and survives the game
  // being killed) when its call returns, and the frame never waits on the disk. PrefsSyncer
  // alone checkpoints, with full flushes, off the frame; the log's checksums make a log tail
  // that a power cut tore read as never written, so the store itself stays whole.
  if ((code = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK ||
      (code = Exec("PRAGMA synchronous=OFF")) != SQLITE_OK ||
      (code = Exec("PRAGMA wal_autocheckpoint=0")) != SQLITE_OK ||
      (code = Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT "
                   "NULL) WITHOUT ROWID")) != SQLITE_OK)
    return Fail(code, error);
  if (Status loaded = LoadCache(error); loaded != Status::kOk) return loaded;
  // A write never waits for a lock another program holds: it stays pending and is retried.
  sqlite3_busy_timeout(db_, 0);
  return PrepareStatements(error);
}

// An empty file is a new store; anything else must hold our table as we make it.
PrefsStore::Status PrefsStore::CheckLayout(std::string& error) {
  int objects = 0;
  std::vector<std::pair<std::string, int>> columns;
  int code = Exec("SELECT count(*) FROM sqlite_master",
                  [&](sqlite3_stmt* s) { objects = sqlite3_column_int(s, 0); });
  if (code == SQLITE_OK)
    code = Exec("SELECT name, pk FROM pragma_table_info('prefs')", [&](sqlite3_stmt* s) {
      columns.emplace_back(ColumnText(s, 0), sqlite3_column_int(s, 1));
    });
  if (code != SQLITE_OK) return Fail(code, error);
  if (columns.empty() && objects == 0) return Status::kOk;
  const decltype(columns) expected{{"key", 1}, {"value", 0}};
  if (columns == expected) return Status::kOk;
  error =
      columns.empty() ? "it holds no preference table" : "its preference table has another layout";
  return Status::kBroken;
}

PrefsStore::Status PrefsStore::LoadCache(std::string& error) {
  const int code = Exec("SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
    ++rowsAtOpen_;
    std::string key = ColumnText(s, 0);
    switch (sqlite3_column_type(s, 1)) {
      case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(s, 1);
        if (v >= INT_MIN && v <= INT_MAX) cache_.emplace(std::move(key), static_cast<int>(v));
        break;
      }
      case SQLITE_FLOAT:
        cache_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(s, 1)));
        break;
      case SQLITE_TEXT:
        cache_.emplace(std::move(key), ColumnText(s, 1));
        break;
      default:
        break;  // blobs are not ours: such a key reads as missing
    }
  });
  return code == SQLITE_OK ? Status::kOk : Fail(code, error);
}

PrefsStore::Status PrefsStore::PrepareStatements(std::string& error) {
  const auto prepare = [&](const char* sql, sqlite3_stmt** s) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, s, nullptr);
  };
  int code = prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", &set_);
  if (code == SQLITE_OK) code = prepare("DELETE FROM prefs WHERE key = ?1", &delete_);
  if (code == SQLITE_OK) code = prepare("DELETE FROM prefs", &deleteAll_);
  return code == SQLITE_OK ? Status::kOk : Fail(code, error);
}

int PrefsStore::Step(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

int PrefsStore::WritePending() {
  int code = deleteAllPending_ ? Step(deleteAll_) : SQLITE_OK;
  for (auto it = pending_.begin(); code == SQLITE_OK && it != pending_.end(); ++it) {
    sqlite3_stmt* statement = it->second ? set_ : delete_;
    BindText(statement, 1, it->first);
    if (it->second) BindValue(statement, 2, *it->second);
    code = Step(statement);
  }
  return code;
}

bool PrefsStore::Commit() {
  if (!hasPending()) return true;
  if (!db_ && !readOnly_) {  // a view without SQLite: nothing to commit to
    pending_.clear();
    deleteAllPending_ = false;
    return true;
  }
  if (readOnly_) {
    Failed(SQLITE_READONLY);
    return false;
  }
  int code = Exec("BEGIN IMMEDIATE");
  if (code == SQLITE_OK) code = WritePending();
  if (code == SQLITE_OK) code = Exec("COMMIT");
  if (code != SQLITE_OK) {
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    Failed(code);
    return false;
  }
  pending_.clear();
  deleteAllPending_ = false;
  ++commits_;
  if (afterCommit) afterCommit();
  if (!writeProblem_.empty()) Log::Line("The saved preferences are written again.");
  writeProblem_.clear();
  if (syncer_) syncer_->Wrote();
  return true;
}

void PrefsStore::Failed(int code) {
  const std::string before = writeProblem_;
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      writeProblem_ = "another program is using the save file";
      break;
    case SQLITE_FULL:
      writeProblem_ = "the disk is full";
      break;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      writeProblem_ = "the save file can only be read";
      break;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
      writeProblem_ = "the disk refused to write the save file";
      break;
    default:
      writeProblem_ = sqlite3_errstr(code);
  }
  // One line per spell of failures, not one per write.
  if (writeProblem_ != before)
    Log::Line("The saved preferences could not be written (" + writeProblem_ +
              "); the game keeps the changes and tries again.");
}

void PrefsStore::ReleaseFile() {
  if (!readOnly_) return;
  for (sqlite3_stmt** s : {&set_, &delete_, &deleteAll_}) {
    sqlite3_finalize(*s);
    *s = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

bool PrefsStore::CarryOver(const PrefsStore& from, bool wholeView) {
  BeginBatch();
  if (wholeView) {
    for (const auto& [key, value] : from.cache_) Set(key, value);
  } else {
    if (from.deleteAllPending_) DeleteAll();
    for (const auto& [key, value] : from.pending_) value ? Set(key, *value) : Delete(key);
  }
  return EndBatch();
}

bool PrefsStore::Changed() { return batchDepth_ > 0 || Commit(); }

bool PrefsStore::EndBatch() {
  if (batchDepth_ > 0) --batchDepth_;
  return Changed();
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
  const auto it = cache_.find(key);
  return it == cache_.end() ? nullptr : &it->second;
}

bool PrefsStore::Set(std::string_view key, Value value) {
  auto it = cache_.find(key);
  if (it != cache_.end() && SameValue(it->second, value) && !pending_.contains(key))
    return true;  // already in the store
  pending_.insert_or_assign(std::string(key), value);
  if (it != cache_.end())
    it->second = std::move(value);
  else
    cache_.emplace(std::string(key), std::move(value));
  return Changed();
}

// Runs even for keys the view lacks: a row we could not read still goes.
bool PrefsStore::Delete(std::string_view key) {
  if (const auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
  pending_.insert_or_assign(std::string(key), std::nullopt);
  return Changed();
}

bool PrefsStore::DeleteAll() {
  cache_.clear();
  pending_.clear();
  deleteAllPending_ = true;
  return Changed();
}

}  // namespace engine
