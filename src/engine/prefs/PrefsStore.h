#pragma once
// One open preference store: a SQLite connection, its reused statements, and a read cache
// that always holds exactly what the store holds (a failed write changes neither).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  enum class Status {
    kOk,
    kBroken,       // damaged, not SQLite, or not laid out as a preference store
    kUnavailable,  // could not be reached (permissions, locked, disk): the file is left alone
  };
  struct OpenResult {
    std::unique_ptr<PrefsStore> store;  // set only when status is kOk
    Status status = Status::kOk;
    std::string error;
  };

  static OpenResult Open(const std::string& path);
  // Never fails: without SQLite memory it keeps values in the cache alone.
  static std::unique_ptr<PrefsStore> OpenInMemory();
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  const Value* Find(std::string_view key) const;
  // Each returns false (and logs why) when the store refused the change.
  bool Set(std::string_view key, Value value);
  bool Delete(std::string_view key);
  bool DeleteAll();

 private:
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };

  PrefsStore() = default;
  static Status Probe(const std::string& path, std::string& error);
  Status Validate(std::string& error);
  Status Setup(std::string& error);
  Status CheckLayout(std::string& error);
  Status LoadCache(std::string& error);
  Status PrepareStatements(std::string& error);
  Status Fail(int code, std::string& error) const;
  int Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& onRow = {});
  bool Finish(sqlite3_stmt* statement, std::string_view what, std::string_view key);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* deleteAll_ = nullptr;
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> cache_;
};

}  // namespace engine
