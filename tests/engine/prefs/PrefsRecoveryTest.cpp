// A saved store that cannot be read is kept aside untouched, the player is told, and play
// goes on with a fresh store.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;

namespace {

// The tests put an unreadable or odd file at path_, open it through Prefs, then compare the bytes
// left on disk and the text of lastProblem(). The fixture gives each test its own temporary folder
// and stops the clock, so the name of a moved store is known in advance. Prefs is one static store
// shared by the whole process, so it has to be closed between tests. The helpers below read, write
// and damage files behind its back, while it has nothing open there.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before Prefs opens it. An existing file is replaced, not appended to.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A failed ASSERT returns from this helper only; the calling test is marked failed but runs on.
void RunSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// A real store whose inner pages were overwritten.
void MakeDamagedStore(const std::string& path) {
  Prefs::Open(path);
  // 400 values of 200 bytes make at least 80000 bytes, well past the range overwritten below.
  for (int i = 0; i < 400; ++i) Prefs::SetString("key" + std::to_string(i), std::string(200, 'v'));
  Prefs::Close();
  std::string bytes = ReadFile(path);
  ASSERT_GT(bytes.size(), 20000u);
  // Bytes 0 to 4095, with SQLite's header, stay intact, so the file still starts like a real
  // database and the damage lies further in.
  for (size_t i = 4096; i < 16384; ++i) bytes[i] = static_cast<char>(0xA5);
  WriteFile(path, bytes);
}

struct BrokenCase {
  const char* name;
  std::function<void(const std::string&)> make;
};

const std::vector<BrokenCase> kBroken = {
    {"garbage", [](const std::string& p) { WriteFile(p, "not a store \x01\x02\xff garbage"); }},
    {"header only",
     [](const std::string& p) {
       // The explicit length 16 keeps the zero byte that ends SQLite's signature; without it the
       // string would stop at 15 characters. With the 4080 filler bytes the file is 4096 long.
       WriteFile(p, std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f'));
     }},
    {"other program's database",
     [](const std::string& p) {
       RunSql(p, "CREATE TABLE scores (a); INSERT INTO scores VALUES (1)");
     }},
    {"prefs table of another layout",
     [](const std::string& p) { RunSql(p, "CREATE TABLE prefs (key TEXT, value, extra);"); }},
    {"damaged pages", MakeDamagedStore},
};

class PrefsRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmorvane-recovery-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/prefs.sqlite";
    // This moment gives the suffix 20240305-060708 that the tests expect.
    engine::Clock::SetFixedNow({2024, 3, 5, 6, 7, 8});
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    Prefs::Close();
    engine::Log::SetQuiet(false);
    engine::Clock::ClearFixedNow();
    std::filesystem::remove_all(dir_);
  }
  std::string dir_, path_;
};

TEST_F(PrefsRecoveryTest, BrokenStoreIsMovedAsideAndAFreshOneWorks) {
  const std::string aside = path_ + ".broken-20240305-060708";
  for (const BrokenCase& c : kBroken) {
    SCOPED_TRACE(c.name);
    // The clock stands still, so each case needs the same moved-aside name; a leftover from the
    // previous case would push the next one to "-2".
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directory(dir_);
    c.make(path_);
    // Taken before Open, because afterwards path_ holds the fresh store.
    const std::string original = ReadFile(path_);

    Prefs::Open(path_);
    EXPECT_EQ(ReadFile(aside), original);
    EXPECT_EQ(Prefs::lastProblem(), "The saved preferences at " + path_ +
                                        " could not be read; they were moved to " + aside +
                                        " and a fresh store was started.");
    // The damaged-pages store did contain key1, so this also shows that no old rows were carried
    // over.
    EXPECT_FALSE(Prefs::HasKey("key1"));
    Prefs::SetInt("coins", 30);
    Prefs::Close();
    Prefs::Open(path_);
    // The problem belongs to the open that met it: a clean reopen clears the text.
    EXPECT_EQ(Prefs::lastProblem(), "");
    EXPECT_EQ(Prefs::GetInt("coins"), 30);
  }
}

TEST_F(PrefsRecoveryTest, EarlierMovedStoresAndSideFilesAreKept) {
  const std::string aside = path_ + ".broken-20240305-060708";
  WriteFile(aside, "older");
  WriteFile(aside + "-2", "older still");
  WriteFile(path_, "garbage");
  // SQLite finds this journal by its name beside the database, so it has to leave with the old
  // store and take the same suffix, "-3-wal".
  WriteFile(path_ + "-wal", "stale journal");

  Prefs::Open(path_);
  EXPECT_EQ(ReadFile(aside), "older");
  EXPECT_EQ(ReadFile(aside + "-2"), "older still");
  EXPECT_EQ(ReadFile(aside + "-3"), "garbage");
  EXPECT_EQ(ReadFile(aside + "-3-wal"), "stale journal");
  EXPECT_NE(Prefs::lastProblem().find(aside + "-3"), std::string::npos);
  Prefs::SetInt("coins", 1);
  EXPECT_EQ(Prefs::GetInt("coins"), 1);
}

TEST_F(PrefsRecoveryTest, PlayerIsToldInOneLine) {
  WriteFile(path_, "garbage");
  engine::Log::SetQuiet(false);
  ::testing::internal::CaptureStderr();
  Prefs::Open(path_);
  const std::string said = ::testing::internal::GetCapturedStderr();
  // Comparing the whole captured text also rules out a second line or a repeated message.
  EXPECT_EQ(said, Prefs::lastProblem() + "\n");
}

TEST_F(PrefsRecoveryTest, EmptyFileIsANewStoreNotABrokenOne) {
  // SQLite takes a file of zero bytes for an empty database, so nothing is moved and no problem is
  // reported.
  WriteFile(path_, "");
  Prefs::Open(path_);
  EXPECT_EQ(Prefs::lastProblem(), "");
  Prefs::SetInt("coins", 2);
  Prefs::Close();
  Prefs::Open(path_);
  EXPECT_EQ(Prefs::GetInt("coins"), 2);
}

TEST_F(PrefsRecoveryTest, UnreachableStoreIsLeftAloneAndPlayGoesOn) {
  // A folder where the file should be: nothing to read, nothing to move.
  std::filesystem::create_directory(path_);
  Prefs::Open(path_);
  EXPECT_TRUE(std::filesystem::is_directory(path_));
  EXPECT_FALSE(std::filesystem::exists(path_ + ".broken-20240305-060708"));
  EXPECT_NE(Prefs::lastProblem().find("could not be opened"), std::string::npos);
  Prefs::SetInt("coins", 5);
  EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

}  // namespace
