#pragma once
// Number captions of the garage.
#include <string>

namespace game {

// Commas in Indian digit grouping: the last three digits, then groups of two
// (150000 -> "1,50,000"); 0 is "0".
std::string IndianGrouping(long long value);
// The shortest decimal text that reads back as the same float (50 -> "50", 62.5 -> "62.5").
std::string ShortestDecimal(float value);

}  // namespace game
