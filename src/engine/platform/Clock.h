#pragma once
// Local date-time for the timed rewards. The game never reads the wall clock any other way, so
// tests can fix or advance it. Differences use the civil fields as if they were UTC, so a
// daylight-saving change never adds or removes an hour from a reward timer.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;

  // Field order makes this chronological for valid values.
  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

class Clock {
 public:
  // Local now, or the fixed time a test has set.
  static DateTime Now();
  static void SetFixedNow(const DateTime& now);
  static void ClearFixedNow();
  // Moves the fixed time on; when none is set, fixes the clock at Now() plus `seconds`.
  static void Advance(long long seconds);

  // The one text form, "YYYY-MM-DD HH:MM:SS".
  static std::string Format(const DateTime& t);
  // Exactly that form with real calendar values; anything else is std::nullopt.
  static std::optional<DateTime> Parse(std::string_view text);

  static bool IsValid(const DateTime& t);
  // Seconds since 1970-01-01 00:00:00 counted on the civil fields.
  static long long TotalSeconds(const DateTime& t);
  // Seconds from `from` to `to` (negative when `to` is earlier).
  static double SecondsBetween(const DateTime& from, const DateTime& to);
  static DateTime AddSeconds(const DateTime& t, long long seconds);
};

}  // namespace engine
