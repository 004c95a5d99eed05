// A class-level instance the game guarantees is read through Expected: set, it is simply
// handed back; unset, the read is recorded (in tests), stops a debug build with the class
// and the place, and lets a release build's caller skip as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ExpectedInstance.h"

namespace {

using engine::Expected;
using engine::UnsetInstances;

struct Controller {
  static inline Controller* instance = nullptr;
};

// Recording is the test program's default; each test leaves it so.
struct ExpectedInstance : ::testing::Test {
  ExpectedInstance() { UnsetInstances::Forget(); }
  ~ExpectedInstance() override {
    UnsetInstances::StartRecording();
    UnsetInstances::Forget();
  }
};

TEST_F(ExpectedInstance, ASetInstanceIsHandedBackAndNothingIsRecorded) {
  Controller c;
  Controller::instance = &c;
  EXPECT_EQ(Expected(Controller::instance, "Controller"), &c);
  Controller::instance = nullptr;
  EXPECT_TRUE(UnsetInstances::recorded().empty());
}

TEST_F(ExpectedInstance, AnUnsetReadIsRecordedOnceWithItsPlace) {
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Expected(Controller::instance, "Controller"), nullptr);
  const std::vector<std::string>& recorded = UnsetInstances::recorded();
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].rfind("Controller at ", 0), 0u) << recorded[0];
  EXPECT_NE(recorded[0].find("ExpectedInstanceTest.cpp:"), std::string::npos) << recorded[0];
}

// The stop names the class and the place of the read.
TEST_F(ExpectedInstance, TheStopSaysWhichInstanceWasUnsetWhere) {
  EXPECT_DEATH(UnsetInstances::Stop("Controller", ENGINE_CALLED_FROM),
               "Controller::instance read while unset at .*ExpectedInstanceTest.cpp:[0-9]+");
}

TEST_F(ExpectedInstance, NotRecordedItStopsADebugBuildAndReleaseGoesOn) {
  UnsetInstances::StopRecording();
#ifdef NDEBUG
  EXPECT_FALSE(UnsetInstances::Stops());
  EXPECT_EQ(Expected(Controller::instance, "Controller"), nullptr);  // the caller skips
#else
  EXPECT_TRUE(UnsetInstances::Stops());
  EXPECT_DEATH(Expected(Controller::instance, "Controller"),
               "Controller::instance read while unset");
#endif
  EXPECT_TRUE(UnsetInstances::recorded().empty());
}

}  // namespace
