// Tests build parts of scenes that the game never builds alone (a pedestrian without the
// level's coin counter, an intro flight without a level): the test program records the reads
// of unset instances instead of stopping, and the walk over every scene the game builds
// checks that it made none.
#include <gtest/gtest.h>

#include "engine/core/ExpectedInstance.h"

namespace {

class RecordUnsetInstances : public ::testing::Environment {
 public:
  void SetUp() override { engine::UnsetInstances::StartRecording(); }
};

[[maybe_unused]] ::testing::Environment* const registered =
    ::testing::AddGlobalTestEnvironment(new RecordUnsetInstances);  // gtest owns it

}  // namespace
