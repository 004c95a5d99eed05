#pragma once
// What the preference file holds right after each transaction: each moment is what a game
// killed just then would find at its next start. Opens a real store file for the test and
// reads it back through a second connection of its own, as the next start would.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace testsupport {

class CommittedMoments {
 public:
  using Moment = std::map<std::string, std::string>;  // key -> value as text ("" when missing)

  // `keys` are read at every moment; `extra` (optional) adds a value of the test's own, such
  // as how many reminders were scheduled by then, under the name "extra".
  CommittedMoments(std::vector<std::string> keys, std::function<std::string()> extra = {})
      : keys_(std::move(keys)), extra_(std::move(extra)) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = ::testing::TempDir() + "moments_" + test->test_suite_name() + "_" + test->name() + "_" +
            std::to_string(::getpid()) + ".sqlite";
    Remove();
    engine::Prefs::Open(path_);
    sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  }
  ~CommittedMoments() {
    engine::Prefs::SetCommitWatcher(nullptr);
    sqlite3_close(db_);
    engine::Prefs::OpenInMemory();
    Remove();
  }
  CommittedMoments(const CommittedMoments&) = delete;
  CommittedMoments& operator=(const CommittedMoments&) = delete;

  // From now on every commit is a moment.
  void Watch() {
    moments_.clear();
    engine::Prefs::SetCommitWatcher([this] { moments_.push_back(Read()); });
  }
  void Stop() { engine::Prefs::SetCommitWatcher(nullptr); }
  const std::vector<Moment>& moments() const { return moments_; }
  // The file as it is now.
  Moment Read() const {
    Moment m;
    for (const std::string& key : keys_) m[key] = Value(key);
    if (extra_) m["extra"] = extra_();
    return m;
  }

 private:
  std::string Value(const std::string& key) const {
    sqlite3_stmt* s = nullptr;
    std::string value;
    if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(s) == SQLITE_ROW)
        if (const unsigned char* text = sqlite3_column_text(s, 0))
          value = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(s);
    return value;
  }
  void Remove() const {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_ + suffix);
  }

  std::vector<std::string> keys_;
  std::function<std::string()> extra_;
  std::string path_;
  sqlite3* db_ = nullptr;
  std::vector<Moment> moments_;
};

// Every moment is `before` or `after`, and the last is `after`: nothing in between is ever
// in the file.
inline void ExpectAllOrNothing(const std::vector<CommittedMoments::Moment>& moments,
                               const CommittedMoments::Moment& before,
                               const CommittedMoments::Moment& after) {
  ASSERT_FALSE(moments.empty()) << "nothing was committed";
  for (size_t i = 0; i < moments.size(); ++i) {
    std::string shown;
    for (const auto& [k, v] : moments[i]) shown += k + "=" + v + " ";
    EXPECT_TRUE(moments[i] == before || moments[i] == after) << "moment " << i << ": " << shown;
  }
  EXPECT_EQ(moments.back(), after);
}

}  // namespace testsupport
