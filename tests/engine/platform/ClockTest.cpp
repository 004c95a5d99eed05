// The reward clock's text form and its arithmetic on local civil time.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"

using engine::Clock;
using engine::DateTime;

namespace {

// An expected value of nullopt means that Parse must refuse the text.
struct ParseCase {
  std::string text;
  std::optional<DateTime> expected;
};

// The leap day is accepted in 2024 and in 2000, which divides by 400, but not in 2023 or in 1900,
// which divides by 100 only. Several refused texts, such as "2024-1-01 00:00:000" and "+024-01-01
// 00:00:00", are as long as a good one, so a check of the length alone would let them through.
const std::vector<ParseCase> kParseCases = {
    {"2024-03-05 06:07:08", DateTime{2024, 3, 5, 6, 7, 8}},
    {"1999-12-31 23:59:59", DateTime{1999, 12, 31, 23, 59, 59}},
    {"2024-02-29 00:00:00", DateTime{2024, 2, 29, 0, 0, 0}},
    {"2000-02-29 12:00:00", DateTime{2000, 2, 29, 12, 0, 0}},
    {"0001-01-01 00:00:00", DateTime{1, 1, 1, 0, 0, 0}},
    {"", std::nullopt},
    {"garbage", std::nullopt},
    {"2024-13-01 00:00:00", std::nullopt},
    {"2024-00-10 00:00:00", std::nullopt},
    {"2023-02-29 00:00:00", std::nullopt},
    {"1900-02-29 00:00:00", std::nullopt},
    {"2024-02-30 00:00:00", std::nullopt},
    {"2024-04-31 00:00:00", std::nullopt},
    {"2024-01-00 00:00:00", std::nullopt},
    {"2024-01-01 24:00:00", std::nullopt},
    {"2024-01-01 23:60:00", std::nullopt},
    {"2024-01-01 23:59:60", std::nullopt},
    {"0000-01-01 00:00:00", std::nullopt},
    {"2024-01-01 00:00:00 ", std::nullopt},
    {"2024-01-01 00:00:00x", std::nullopt},
    {" 2024-01-01 00:00:00", std::nullopt},
    {"2024-01-01T00:00:00", std::nullopt},
    {"2024/01/01 00:00:00", std::nullopt},
    {"2024-1-01 00:00:000", std::nullopt},
    {"2024-01-01 -1:00:00", std::nullopt},
    {"+024-01-01 00:00:00", std::nullopt},
    {"2024-01-01", std::nullopt},
    {std::string("2024-01-01\0000:00:00", 19), std::nullopt},
};

TEST(ClockTest, ParseAcceptsOnlyRealDatesInTheOneForm) {
  for (const ParseCase& c : kParseCases) EXPECT_EQ(Clock::Parse(c.text), c.expected) << c.text;
}

TEST(ClockTest, FormatWritesWhatParseReads) {
  // The year 987 has three digits and must be padded with a zero to keep the text at 19
  // characters, the only form Parse reads.
  for (const DateTime& t : {DateTime{2024, 3, 5, 6, 7, 8}, DateTime{987, 12, 31, 23, 59, 59}}) {
    const std::string text = Clock::Format(t);
    EXPECT_EQ(text.size(), 19u);
    EXPECT_EQ(Clock::Parse(text), t) << text;
  }
  EXPECT_EQ(Clock::Format({2024, 3, 5, 6, 7, 8}), "2024-03-05 06:07:08");
}

// The seconds are signed: negative when `to` lies before `from`.
struct SpanCase {
  DateTime from, to;
  double seconds;
};

TEST(ClockTest, SecondsBetweenCountsCivilTime) {
  // From 28 February to 1 March is two days in 2024 and one in 2023. The last case is 30 years of
  // 365 days plus 7 leap days: 10957 * 86400 = 946684800.
  const std::vector<SpanCase> cases = {
      {{2024, 3, 5, 6, 7, 8}, {2024, 3, 5, 6, 7, 8}, 0},
      {{2024, 3, 5, 6, 0, 0}, {2024, 3, 5, 7, 30, 15}, 5415},
      {{2023, 12, 31, 23, 59, 59}, {2024, 1, 1, 0, 0, 0}, 1},
      {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 12, 0, 0}, 2 * 86400},
      {{2023, 2, 28, 12, 0, 0}, {2023, 3, 1, 12, 0, 0}, 86400},
      // Across a daylight-saving night the wall clock difference is what counts.
      {{2024, 3, 31, 1, 0, 0}, {2024, 3, 31, 4, 0, 0}, 3 * 3600},
      {{2024, 1, 2, 0, 0, 0}, {2024, 1, 1, 0, 0, 0}, -86400},
      {{1970, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}, 946684800},
  };
  for (const SpanCase& c : cases) {
    EXPECT_EQ(Clock::SecondsBetween(c.from, c.to), c.seconds) << Clock::Format(c.from);
    // Adding the span to its start must lead back to its end, also for the negative one. The cast
    // loses nothing, as every span is a whole number of seconds.
    EXPECT_EQ(Clock::AddSeconds(c.from, static_cast<long long>(c.seconds)), c.to);
  }
  EXPECT_EQ(Clock::TotalSeconds({1970, 1, 1, 0, 0, 0}), 0);
  // One second before the epoch borrows from every field, down to the year.
  EXPECT_EQ(Clock::AddSeconds({1970, 1, 1, 0, 0, 0}, -1), (DateTime{1969, 12, 31, 23, 59, 59}));
}

TEST(ClockTest, ComparisonIsChronological) {
  // The earlier date has the larger day and time, so this holds only if the month is compared
  // before them.
  EXPECT_LT((DateTime{2024, 1, 31, 23, 59, 59}), (DateTime{2024, 2, 1, 0, 0, 0}));
  EXPECT_LT((DateTime{2023, 12, 31, 0, 0, 0}), (DateTime{2024, 1, 1, 0, 0, 0}));
  EXPECT_GT((DateTime{2024, 1, 1, 0, 0, 1}), (DateTime{2024, 1, 1, 0, 0, 0}));
  EXPECT_EQ((DateTime{2024, 1, 1, 0, 0, 0}), (DateTime{2024, 1, 1, 0, 0, 0}));
}

TEST(ClockTest, TestsCanFixAndAdvanceNow) {
  Clock::SetFixedNow({2024, 3, 5, 23, 59, 0});
  EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 5, 23, 59, 0}));
  // 90 seconds from 23:59:00 pass midnight by 30 seconds, so the day changes too.
  Clock::Advance(90);
  EXPECT_EQ(Clock::Now(), (DateTime{2024, 3, 6, 0, 0, 30}));
  Clock::ClearFixedNow();
  EXPECT_TRUE(Clock::IsValid(Clock::Now()));
  // Advancing the free clock fixes it that far ahead.
  const DateTime before = Clock::Now();
  Clock::Advance(3600);
  const double ahead = Clock::SecondsBetween(before, Clock::Now());
  // The fixed time is shared by the whole process, so it is cleared before the checks and does not
  // reach later tests.
  Clock::ClearFixedNow();
  EXPECT_GE(ahead, 3600);
  // `before` was read ahead of the call, so real time passing in between can only add to the hour;
  // two minutes are allowed for a slow machine.
  EXPECT_LT(ahead, 3600 + 120);
}

}  // namespace
