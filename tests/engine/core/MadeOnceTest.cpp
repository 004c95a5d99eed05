// A value prepared on a background thread: whoever asks gets it whole, and it is made once.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <vector>

#include "engine/core/BackgroundJob.h"
#include "engine/core/MadeOnce.h"

namespace {

using engine::BackgroundJob;
using engine::MadeOnce;

TEST(MadeOnce, AskedWhileTheBackgroundIsMakingItWaitsForTheWholeValue) {
  std::atomic<int> makes{0};
  std::promise<void> entered, release;
  std::shared_future<void> go = release.get_future().share();
  MadeOnce<std::vector<int>> value([&] {
    ++makes;
    entered.set_value();
    go.wait();  // the background is in the middle of making it
    return std::vector<int>(1000, 7);
  });
  BackgroundJob job([&] { value.Get(); });
  entered.get_future().wait();
  EXPECT_FALSE(value.made());
  // The main thread asks now; the maker finishes only once it has asked.
  auto asked = std::async(std::launch::async, [&] { return value.Get().size(); });
  release.set_value();
  EXPECT_EQ(asked.get(), 1000u);
  job.Wait();
  EXPECT_EQ(value.Get(), std::vector<int>(1000, 7));
  EXPECT_EQ(makes.load(), 1);
  EXPECT_TRUE(value.made());
}

TEST(MadeOnce, AskedBeforeTheBackgroundStartsIsMadeByTheAskerAndNotAgain) {
  int makes = 0;
  MadeOnce<std::string> value([&] {
    ++makes;
    return std::string("painted");
  });
  EXPECT_EQ(value.Get(), "painted");
  BackgroundJob job([&] { value.Get(); });
  job.Wait();
  EXPECT_EQ(value.Get(), "painted");
  EXPECT_EQ(makes, 1);
}

TEST(BackgroundJob, EndingTheJobWaitsForItsWork) {
  std::atomic<bool> done{false};
  {
    BackgroundJob job([&] { done = true; });
  }
  EXPECT_TRUE(done.load());
}

}  // namespace
