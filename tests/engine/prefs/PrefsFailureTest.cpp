// A store that refuses writes, can only be read, or is not a file at all: the session keeps
// every value, the frame never waits, and the player is told once.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;
namespace fs = std::filesystem;

namespace {

class PrefsFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmorvane-failure-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/prefs.sqlite";
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    Prefs::Close();
    engine::Log::SetQuiet(false);
    fs::permissions(dir_, fs::perms::all);
    fs::remove_all(dir_);
  }
  void RetryAsFramesWould() {
    for (int i = 0; i < Prefs::kRetryFrames; ++i) Prefs::RetryPending();
  }
  static void ReopenAsFramesWould() {
    for (int i = 0; i < Prefs::kReopenFrames; ++i) Prefs::RetryPending();
  }
  std::string dir_, path_;
};

// Another program holding the write lock, as `sqlite3 prefs.sqlite` with BEGIN EXCLUSIVE would.
struct LockHolder {
  sqlite3* db = nullptr;
  explicit LockHolder(const std::string& path) {
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  }
  // Release sets db to null, so running it in a test and again here does no harm: the commit is
  // skipped and sqlite3_close accepts null.
  ~LockHolder() { Release(); }
  void Release() {
    if (db) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    db = nullptr;
  }
  // Reads through this second connection, past the values that Prefs holds in memory. -1 means
  // that no row was found.
  int Read(const char* key) {
    sqlite3_stmt* s = nullptr;
    int value = -1;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
    // SQLITE_STATIC makes SQLite use the caller's characters without a copy. They only have to
    // last until the statement is finalized below.
    sqlite3_bind_text(s, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(s) == SQLITE_ROW) value = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    return value;
  }
};

TEST_F(PrefsFailureTest, AHeldLockNeitherBlocksNorLosesWritesAndThePlayerIsToldOnce) {
  Prefs::Open(path_);
  // This write reaches the file before the lock is taken, so the later ones are the first to be
  // refused.
  Prefs::SetInt("Coins", 20);
  LockHolder other(path_);
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 1; i <= 4; ++i) Prefs::SetInt("Coins", 20 + i);  // once: 5 s of waiting each
  // Well under a single wait, with room for a loaded machine.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::milliseconds(4500));
  EXPECT_EQ(Prefs::GetInt("Coins"), 24);
  EXPECT_TRUE(Prefs::hasPendingWrites());
  // Taking the notices also empties the list. Four refused writes gave one notice, and the fifth
  // below adds none.
  const auto notices = Prefs::TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0],
            "Progress cannot be saved: another program is using the save file. It is kept until "
            "you quit.");
  Prefs::SetInt("Coins", 30);
  EXPECT_TRUE(Prefs::TakeNotices().empty());

  other.Release();
  RetryAsFramesWould();
  EXPECT_FALSE(Prefs::hasPendingWrites());
  // Closing and reopening drops the values held in memory, so the 30 must come from the file.
  Prefs::Close();
  Prefs::Open(path_);
  EXPECT_EQ(Prefs::GetInt("Coins"), 30);
}

TEST_F(PrefsFailureTest, ABatchCommitsAllItsWritesTogether) {
  Prefs::Open(path_);
  Prefs::SetInt("Coins", 500);
  // The view and its lock last only for one call, so they are gone again before the batch commits.
  const auto stored = [&](const char* key) {
    LockHolder view(path_);  // a second look at the file, as a later run would see it
    return view.Read(key);
  };
  {
    // The batch ends with its scope: inside the braces the file still holds 500, and after them it
    // holds 100 together with the unlock.
    engine::PrefsBatch purchase;
    Prefs::SetInt("Coins", 100);
    Prefs::SetString("IsVehicleUnlock4InApp", "true");
    EXPECT_EQ(Prefs::GetInt("Coins"), 100);  // the session sees it at once
    EXPECT_EQ(stored("Coins"), 500);         // the file not yet
  }
  EXPECT_EQ(stored("Coins"), 100);
  Prefs::Close();
  Prefs::Open(path_);
  EXPECT_EQ(Prefs::GetString("IsVehicleUnlock4InApp"), "true");
}

TEST_F(PrefsFailureTest, APathThatIsNotAFileNeverHangsTheStart) {
  // Opening a named pipe for reading normally blocks until somebody opens it for writing.
  ASSERT_EQ(mkfifo(path_.c_str(), 0600), 0);
  Prefs::Open(path_);  // once: waited for a writer forever
  EXPECT_NE(Prefs::lastProblem().find("not a regular file"), std::string::npos);
  // The pipe is left where it was, not moved aside as a damaged store would be.
  EXPECT_TRUE(fs::is_fifo(path_));
  const auto notices = Prefs::TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].rfind("Progress cannot be saved: ", 0), 0u) << notices[0];
  Prefs::SetInt("Coins", 5);
  EXPECT_EQ(Prefs::GetInt("Coins"), 5);

  const std::string device = dir_ + "/device.sqlite";
  // The link has an ordinary file name but leads to an endless device, so the check has to look at
  // what the link points to.
  fs::create_symlink("/dev/zero", device);
  Prefs::Open(device);
  EXPECT_NE(Prefs::lastProblem().find("not a regular file"), std::string::npos);
}

TEST_F(PrefsFailureTest, AStoreMovedAsideIsToldOnScreen) {
  { std::ofstream(path_) << "not a store at all, just some text that is long enough"; }
  Prefs::Open(path_);
  const auto notices = Prefs::TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(
      notices[0].rfind("Your saved progress was damaged; it was kept as prefs.sqlite.broken-", 0),
      0u)
      << notices[0];
}

// Runs `check` as a user without root's power over file modes, so read-only means read-only.
std::string AsPlainUser(const std::function<std::string()>& check) {
  if (geteuid() != 0) return check();
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    const std::string result = check();
    if (write(fds[1], result.data(), result.size()) < 0) _exit(4);
    _exit(0);
  }
  close(fds[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
    result.append(buffer, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

TEST_F(PrefsFailureTest, AReadOnlyStoreShowsTheRealProgress) {
  Prefs::Open(path_);
  Prefs::SetInt("Coins", 1234);
  Prefs::SetString("IsLevelUnlock2OfMode1", "true");
  Prefs::Close();
  struct Case {
    const char* name;
    fs::perms folder;
  } cases[] = {
      {"read-only file", fs::perms::all},
      {"read-only folder", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec}};
  fs::permissions(path_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::permissions(dir_, c.folder);
    const std::string seen = AsPlainUser([&] {
      engine::Log::SetQuiet(true);
      Prefs::Open(path_);
      std::string out = std::to_string(Prefs::GetInt("Coins")) + " " +
                        Prefs::GetString("IsLevelUnlock2OfMode1") + " |";
      for (const auto& n : Prefs::TakeNotices()) out += n;
      Prefs::SetInt("Coins", 1244);  // a pickup: kept for the session
      out += "| " + std::to_string(Prefs::GetInt("Coins")) +
             (Prefs::hasPendingWrites() ? " pending" : "");
      out += Prefs::TakeNotices().empty() ? "" : " told again";
      Prefs::Close();
      return out;
    });
    EXPECT_EQ(seen,
              "1234 true |Progress cannot be saved: the save file can only be read. It is kept "
              "until you quit.| 1244 pending");
  }
}

// A disk with no room at the first start: nothing can be written, not even a new store.
struct NoRoomForFiles {
  rlimit before{};
  NoRoomForFiles() {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the game
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit none = before;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoRoomForFiles() { MakeRoom(); }
  void MakeRoom() { setrlimit(RLIMIT_FSIZE, &before); }
};

TEST_F(PrefsFailureTest, AFullDiskAtTheFirstStartIsTriedAgainWhileThePlayerPlays) {
  NoRoomForFiles disk;
  Prefs::Open(path_);
  EXPECT_FALSE(Prefs::lastProblem().empty());
  Prefs::SetInt("Coins", 150);
  Prefs::SetString("IsLevelUnlock2OfMode1", "true");
  Prefs::TakeNotices();
  ReopenAsFramesWould();  // still no room: the session goes on as it was
  EXPECT_EQ(Prefs::GetInt("Coins"), 150);

  disk.MakeRoom();
  ReopenAsFramesWould();
  const auto notices = Prefs::TakeNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0], "Progress is saved again.");
  Prefs::SetInt("Coins", 160);  // a later pickup goes to the file as well
  EXPECT_FALSE(Prefs::hasPendingWrites());
  Prefs::Close();
  Prefs::Open(path_);
  EXPECT_EQ(Prefs::GetInt("Coins"), 160);
  EXPECT_EQ(Prefs::GetString("IsLevelUnlock2OfMode1"), "true");
  EXPECT_TRUE(Prefs::lastProblem().empty());
}

// A store that refused us at start and is then given back: what the session may write to it
// depends on whether the session saw the progress in it.
TEST_F(PrefsFailureTest, AStoreGivenBackDuringPlayNeverLosesTheSavedProgress) {
  struct Case {
    const char* name;
    fs::perms atStart;
    const char* expected;  // the file's coins and level, then what the player was told
  } cases[] = {
      // Read at start: the pickup made during play joins the progress.
      {"read-only file", fs::perms::owner_read, "1244 true | Progress is saved again."},
      // Never read: the session started afresh, and its values stay out of the saved file.
      {"unreadable file", fs::perms::none,
       "1234 true | Your save file can be read again: restart the game to play on with it."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(path_);
    Prefs::Open(path_);
    Prefs::SetInt("Coins", 1234);
    Prefs::SetString("IsLevelUnlock2OfMode1", "true");
    Prefs::Close();
    if (geteuid() == 0) {
      ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);
      ASSERT_EQ(chown(path_.c_str(), 65534, 65534), 0);
    }
    const std::string seen = AsPlainUser([&] {
      engine::Log::SetQuiet(true);
      fs::permissions(path_, c.atStart);
      Prefs::Open(path_);
      Prefs::SetInt("Coins", Prefs::GetInt("Coins") + 10);  // a pickup
      Prefs::TakeNotices();
      for (const auto& file : fs::directory_iterator(dir_))  // the store and its side files
        fs::permissions(file.path(), fs::perms::owner_read | fs::perms::owner_write);
      ReopenAsFramesWould();
      std::string told;
      for (const auto& n : Prefs::TakeNotices()) told += " " + n;
      Prefs::Close();
      Prefs::Open(path_);
      return std::to_string(Prefs::GetInt("Coins")) + " " +
             Prefs::GetString("IsLevelUnlock2OfMode1") + " |" + told;
    });
    EXPECT_EQ(seen, c.expected);
  }
}

}  // namespace
