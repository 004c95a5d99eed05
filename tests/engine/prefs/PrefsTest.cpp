// The preference store's values survive a reopen exactly, and reads follow the key rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"

using engine::Prefs;

namespace {

// Values are written through the static Prefs calls, the store is closed and opened again, and the
// reads must then come from the file. The fixture opens a new store in a temporary folder for each
// test, and Reopen() is the step that separates what was saved from what the session merely
// remembers. The last test uses no fixture and no file, so it closes Prefs itself before it
// starts.
class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmorvane-prefs-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/prefs.sqlite";
    Prefs::Open(path_);
  }
  void TearDown() override {
    Prefs::Close();
    std::filesystem::remove_all(dir_);
  }
  // Also requires the second open to be free of problems, so a store that was moved aside and
  // replaced cannot pass for one that merely lost a value.
  void Reopen() {
    Prefs::Close();
    Prefs::Open(path_);
    ASSERT_EQ(Prefs::lastProblem(), "");
  }
  std::string dir_, path_;
};

struct IntCase {
  std::string key;
  int value;
};
struct StringCase {
  std::string key, value;
};

// Covers both ends of the int range, a key made of SQL, a key outside ASCII, and the empty string,
// which is a key like the others.
const std::vector<IntCase> kInts = {
    {"zero", 0},      {"coins", 1250},  {"negative", -42},
    {"min", INT_MIN}, {"max", INT_MAX}, {"a'; DROP TABLE prefs;--", 7},
    {"", 3},          {"ключ 🚗", -1},
};

// The "nul" value is 6 + 1 + 5 = 12 bytes; its length is given so that the text after the zero
// byte is part of the value and must come back too.
const std::vector<StringCase> kStrings = {
    {"name", "Player One"},
    {"quotes", "it's \"quoted\" and 'single'"},
    {"unicode", "Zelmorvane — über café 駐車 🚗"},
    {"sql", "x'); DELETE FROM prefs; --"},
    {"Robert'); DROP TABLE prefs;--", "value"},
    {"empty", ""},
    {"nul", std::string("before\0after", 12)},
    {"newlines", "line one\nline two\r\n\ttab"},
};

TEST_F(PrefsTest, ReopenSeesEveryValueExactly) {
  for (const auto& c : kInts) Prefs::SetInt(c.key, c.value);
  for (const auto& c : kStrings) Prefs::SetString(c.key, c.value);
  Prefs::SetFloat("volume", 0.35f);
  Prefs::SetFloat("tiny", -1.5e-30f);
  Reopen();
  // The defaults 99 and "?" match none of the expected values, so a lost key shows up as a
  // failure, even for zero and the empty string.
  for (const auto& c : kInts) EXPECT_EQ(Prefs::GetInt(c.key, 99), c.value) << c.key;
  for (const auto& c : kStrings) EXPECT_EQ(Prefs::GetString(c.key, "?"), c.value) << c.key;
  // Compared without tolerance: the float must come back bit for bit equal in value, not just
  // close.
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.35f);
  EXPECT_EQ(Prefs::GetFloat("tiny"), -1.5e-30f);
}

TEST_F(PrefsTest, LastWriteWinsAcrossReopen) {
  Prefs::SetInt("level", 1);
  Prefs::SetInt("level", 2);
  Prefs::SetString("name", "a");
  Prefs::SetString("name", "b");
  Reopen();
  EXPECT_EQ(Prefs::GetInt("level"), 2);
  EXPECT_EQ(Prefs::GetString("name"), "b");
}

TEST_F(PrefsTest, MissingKeyReadsCallersDefault) {
  EXPECT_FALSE(Prefs::HasKey("missing"));
  EXPECT_EQ(Prefs::GetInt("missing"), 0);
  EXPECT_EQ(Prefs::GetInt("missing", -7), -7);
  EXPECT_EQ(Prefs::GetString("missing"), "");
  EXPECT_EQ(Prefs::GetString("missing", "none"), "none");
  EXPECT_EQ(Prefs::GetFloat("missing", 2.5f), 2.5f);
}

// Kinds are never converted: the text "5" is not parsed as a number, and the int 5 is not widened
// to a float. HasKey ignores the kind, so a key can exist while a getter returns its default.
TEST_F(PrefsTest, ReadingAnotherKindGivesDefault) {
  Prefs::SetString("text", "5");
  Prefs::SetInt("number", 5);
  Prefs::SetFloat("real", 5.0f);
  Reopen();
  EXPECT_EQ(Prefs::GetInt("text", -1), -1);
  EXPECT_EQ(Prefs::GetFloat("text", -1), -1);
  EXPECT_EQ(Prefs::GetString("number", "def"), "def");
  EXPECT_EQ(Prefs::GetFloat("number", -1), -1);
  EXPECT_EQ(Prefs::GetInt("real", -1), -1);
  EXPECT_TRUE(Prefs::HasKey("text"));
  // A write of another kind takes the key over.
  Prefs::SetInt("text", 9);
  EXPECT_EQ(Prefs::GetString("text", "def"), "def");
  EXPECT_EQ(Prefs::GetInt("text"), 9);
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllLast) {
  Prefs::SetInt("a", 1);
  Prefs::SetString("b", "two");
  Prefs::SetInt("c", 3);
  Prefs::DeleteKey("a");
  // Deleting a key that was never set must do no harm to the others.
  Prefs::DeleteKey("never-set");
  EXPECT_FALSE(Prefs::HasKey("a"));
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("a", -1), -1);
  EXPECT_TRUE(Prefs::HasKey("b"));
  // The keys were loaded by the reopen, not set in this session, so DeleteAll has to clear the
  // file as well as the values in use.
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("b"));
  Reopen();
  EXPECT_FALSE(Prefs::HasKey("b"));
  EXPECT_FALSE(Prefs::HasKey("c"));
  Prefs::SetInt("after", 1);  // the store still takes writes
  Reopen();
  EXPECT_EQ(Prefs::GetInt("after"), 1);
}

TEST_F(PrefsTest, NotANumberIsNotKept) {
  Prefs::SetFloat("speed", 3.0f);
  // The write is dropped as a whole, so the earlier 3.0 stays instead of being erased or replaced
  // by a default.
  Prefs::SetFloat("speed", std::nanf(""));
  EXPECT_EQ(Prefs::GetFloat("speed"), 3.0f);
}

TEST(PrefsMemoryTest, WorksWithoutAnyOpenAndForgetsOnClose) {
  // Drops whatever an earlier test in this process left in the static store.
  Prefs::Close();
  Prefs::SetInt("x", 1);
  Prefs::SetString("s", "v");
  EXPECT_EQ(Prefs::GetInt("x"), 1);
  EXPECT_EQ(Prefs::GetString("s"), "v");
  Prefs::Close();
  EXPECT_FALSE(Prefs::HasKey("x"));
  Prefs::OpenInMemory();
  Prefs::SetInt("y", 2);
  // Opening in memory again starts empty, even without a Close in between.
  Prefs::OpenInMemory();
  EXPECT_FALSE(Prefs::HasKey("y"));
  Prefs::Close();
}

}  // namespace
