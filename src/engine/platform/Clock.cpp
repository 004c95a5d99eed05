/*
 * Gives the current local date-time, or a fixed one guarded by a mutex, and does arithmetic on
 * civil dates. To add or subtract, the fields become a count of seconds since 1970, and a sum is
 * split back into fields. Text is parsed in stages, shape, digits, then calendar, and each stage
 * relies on the one before.
 */
#include "engine/platform/Clock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

std::mutex clockMutex;
std::optional<DateTime> fixedNow;

bool IsLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month indexes the table, so it must already be 1..12; IsValid tests it before calling here.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's days_from_civil).
long long DaysFromCivil(long long y, int m, int d) {
  // The year is counted from March, which puts the leap day last; January and February belong to
  // the year before.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  // Days since 1 March: that date itself gives 0, and 1 January gives (153 * 10 + 2) / 5 = 306.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01 the era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

DateTime CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  // Takes the leap days out before dividing. The last day of an era, 146096, gives 145999 / 365 =
  // 399; without the last term it would spill into year 400.
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  return t;
}

DateTime FromTotalSeconds(long long total) {
  long long days = total / 86400;
  long long rest = total % 86400;
  // Division rounds toward zero, so times before 1970 need a borrowed day: -1 becomes day -1 with
  // 86399 seconds, 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  DateTime t = CivilFromDays(days);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

DateTime LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Reads exactly `count` ASCII digits at `pos`.
std::optional<int> Digits(std::string_view text, size_t pos, size_t count) {
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

DateTime Clock::Now() {
  {
    std::lock_guard lock(clockMutex);
    if (fixedNow) return *fixedNow;
  }
  return LocalNow();
}

void Clock::SetFixedNow(const DateTime& now) {
  std::lock_guard lock(clockMutex);
  fixedNow = now;
}

void Clock::ClearFixedNow() {
  std::lock_guard lock(clockMutex);
  fixedNow.reset();
}

void Clock::Advance(long long seconds) {
  std::lock_guard lock(clockMutex);
  // Calls LocalNow and not Now, which would lock the mutex this function already holds.
  fixedNow = AddSeconds(fixedNow ? *fixedNow : LocalNow(), seconds);
}

std::string Clock::Format(const DateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::optional<DateTime> Clock::Parse(std::string_view text) {
  // Must come first: the separator tests and Digits index the text without checking its length.
  if (text.size() != 19) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
  const DateTime t{*year, *month, *day, *hour, *minute, *second};
  // Digits alone would let 2023-02-29 or an hour of 24 through.
  if (!IsValid(t)) return std::nullopt;
  return t;
}

bool Clock::IsValid(const DateTime& t) {
  if (t.year < 1 || t.year > 9999 || t.month < 1 || t.month > 12) return false;
  if (t.day < 1 || t.day > DaysInMonth(t.year, t.month)) return false;
  return t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 &&
         t.second < 60;
}

long long Clock::TotalSeconds(const DateTime& t) {
  return DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600LL + t.minute * 60LL +
         t.second;
}

double Clock::SecondsBetween(const DateTime& from, const DateTime& to) {
  return static_cast<double>(TotalSeconds(to) - TotalSeconds(from));
}

DateTime Clock::AddSeconds(const DateTime& t, long long seconds) {
  return FromTotalSeconds(TotalSeconds(t) + seconds);
}

}  // namespace engine
