#include "frontend/NumberText.h"

#include <cstdint>

#include "engine/platform/StdCompat.h"

namespace game {

std::string IndianGrouping(long long value) {
  const bool negative = value < 0;
  // Work on the magnitude as unsigned so the most negative value has one too.
  const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                : static_cast<unsigned long long>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t left = n - i;  // digits from here to the end
    if (i > 0 && left >= 3 && (left == 3 || (left - 3) % 2 == 0)) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

std::string ShortestDecimal(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace game
