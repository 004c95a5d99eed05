// The read pass before a walk reads once in every cache line an object reaches into, and
// nothing outside it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/gl/Prefetch.h"

TEST(Touch, ReadsEveryLineTheBytesReachIntoAndNoneOutside) {
  alignas(64) static unsigned char lines[64 * 5];
  for (unsigned char& b : lines) b = 1;
  const struct {
    size_t from, bytes;
    unsigned reads;
  } cases[] = {
      {0, 1, 1},  {0, 64, 1},   {0, 65, 2},   {5, 59, 1}, {5, 60, 2},
      {63, 2, 2}, {70, 130, 3}, {64, 192, 3}, {10, 0, 0}, {1, 318, 5},
  };
  for (const auto& c : cases) {
    unsigned sum = 0;
    engine::Touch(lines + c.from, c.bytes, sum);
    EXPECT_EQ(sum, c.reads) << c.from << " + " << c.bytes;
    // The same bytes on their own, where a read outside them is one the sanitizers see.
    std::vector<unsigned char> alone(lines + c.from, lines + c.from + c.bytes);
    unsigned ignored = 0;
    engine::Touch(alone.data(), alone.size(), ignored);
  }
}
