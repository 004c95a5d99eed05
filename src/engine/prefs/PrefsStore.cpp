#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <bit>
#include <climits>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/prefs/PrefsFile.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 5000;  // another copy of the game may hold the file briefly

std::string ColumnText(sqlite3_stmt* s, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : "";
}

void BindText(sqlite3_stmt* s, int index, std::string_view text) {
  // Bound without a copy: the statement is stepped and reset before the text goes away.
  sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void BindValue(sqlite3_stmt* s, int index, const PrefsStore::Value& value) {
  if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(s, index, *i);
  else if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(s, index, *f);
  else BindText(s, index, std::get<std::string>(value));
}

bool SameValue(const PrefsStore::Value& a, const PrefsStore::Value& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a))
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

}  // namespace

PrefsStore::OpenResult PrefsStore::Open(const std::string& path) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(path, ec);
  OpenResult result;
  // A writable connection deletes a side journal it cannot use when it closes, so a file
  // is first judged through a read-only one: a broken store must reach MoveAside whole.
  if (existed && Probe(path, result.error) == Status::kBroken) {
    result.status = Status::kBroken;
    return result;
  }
  std::unique_ptr<PrefsStore> store(new PrefsStore);
  const int code = sqlite3_open_v2(path.c_str(), &store->db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  result.status = code == SQLITE_OK ? store->Setup(result.error) : store->Fail(code, result.error);
  if (result.status == Status::kOk) {
    if (!existed) PrefsFile::SyncFolderOf(path);
    result.store = std::move(store);
  }
  return result;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
  std::unique_ptr<PrefsStore> store(new PrefsStore);
  std::string error;
  if (sqlite3_open(":memory:", &store->db_) != SQLITE_OK || store->Setup(error) != Status::kOk) {
    sqlite3_close(store->db_);  // cache-only from here on
    store->db_ = nullptr;
  }
  return store;
}

PrefsStore::~PrefsStore() {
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

PrefsStore::Status PrefsStore::Probe(const std::string& path, std::string& error) {
  PrefsStore probe;
  const int code = sqlite3_open_v2(path.c_str(), &probe.db_, SQLITE_OPEN_READONLY, nullptr);
  return code == SQLITE_OK ? probe.Validate(error) : probe.Fail(code, error);
}

// Reads the whole file, so garbage or damage shows now and not at some later write.
PrefsStore::Status PrefsStore::Validate(std::string& error) {
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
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
  // WAL with a full sync per commit: each write is on disk when its call returns.
  if ((code = Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK ||
      (code = Exec("PRAGMA synchronous=FULL")) != SQLITE_OK ||
      (code = Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT "
                   "NULL) WITHOUT ROWID")) != SQLITE_OK)
    return Fail(code, error);
  if (Status loaded = LoadCache(error); loaded != Status::kOk) return loaded;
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
  error = columns.empty() ? "it holds no preference table"
                          : "its preference table has another layout";
  return Status::kBroken;
}

PrefsStore::Status PrefsStore::LoadCache(std::string& error) {
  const int code = Exec("SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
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

bool PrefsStore::Finish(sqlite3_stmt* statement, std::string_view what, std::string_view key) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  if (code == SQLITE_DONE) return true;
  Log::Line("The preference \"" + std::string(key) + "\" could not be " + std::string(what) +
            ": " + sqlite3_errmsg(db_));
  return false;
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
  const auto it = cache_.find(key);
  return it == cache_.end() ? nullptr : &it->second;
}

bool PrefsStore::Set(std::string_view key, Value value) {
  auto it = cache_.find(key);
  if (it != cache_.end() && SameValue(it->second, value)) return true;  // already on disk
  if (db_) {
    BindText(set_, 1, key);
    BindValue(set_, 2, value);
    if (!Finish(set_, "saved", key)) return false;
  }
  if (it != cache_.end()) it->second = std::move(value);
  else cache_.emplace(std::string(key), std::move(value));
  return true;
}

// Runs even for keys the cache lacks: a row we could not read still goes.
bool PrefsStore::Delete(std::string_view key) {
  if (db_) {
    BindText(delete_, 1, key);
    if (!Finish(delete_, "deleted", key)) return false;
  }
  if (const auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
  return true;
}

bool PrefsStore::DeleteAll() {
  if (db_ && !Finish(deleteAll_, "deleted", "*")) return false;
  cache_.clear();
  return true;
}

}  // namespace engine
