// How many threads the software rasteriser is asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/window/RasteriserThreads.h"

using engine::RasteriserThreads;

TEST(RasteriserThreads, TwoCoresAreLeftWhereThereAreCoresToSpare) {
  const struct {
    int cores, threads;
  } cases[] = {{1, 0}, {2, 0}, {4, 0}, {5, 0}, {6, 4}, {8, 6}, {15, 13}, {64, 62}};
  for (const auto& c : cases) EXPECT_EQ(RasteriserThreads::For(c.cores), c.threads) << c.cores;
}

TEST(RasteriserThreads, ACountThePlayerSetStays) {
  const char* before = std::getenv("LP_NUM_THREADS");
  // Copied because setenv may invalidate the pointer from getenv; afterwards `before` only tells
  // whether the variable was set.
  const std::string kept = before ? before : "";
  setenv("LP_NUM_THREADS", "3", 1);
  RasteriserThreads::LeaveCoresToTheGame();
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "3");
  if (before)
    setenv("LP_NUM_THREADS", kept.c_str(), 1);
  else
    unsetenv("LP_NUM_THREADS");
}
