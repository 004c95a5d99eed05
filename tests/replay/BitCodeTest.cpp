// The bit-packed parts of a replay: numbers come back as written, small ones cost few bits,
// and bits that cannot be a number (cut short, too long a code, data left over) are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "driving/CarInput.h"
#include "replay/BitCode.h"
#include "replay/StepCode.h"

namespace {

using game::BitReader;
using game::BitWriter;

TEST(BitCode, NumbersComeBackAsWrittenAndSmallOnesCostFewBits) {
  const int64_t values[] = {0, 1, -1, 2, -2, 7, -64, 1000, -123456, int64_t{1} << 40};
  BitWriter w;
  for (int64_t v : values) w.Signed(v);
  w.Gamma(1);
  w.Bits(5, 3);
  BitReader r(w.bytes());
  for (int64_t v : values) EXPECT_EQ(r.Signed(), v);
  EXPECT_EQ(r.Gamma(), 1u);
  EXPECT_EQ(r.Bits(3), 5u);
  EXPECT_TRUE(r.Done());
  EXPECT_FALSE(r.failed());

  BitWriter zeros;
  for (int i = 0; i < 80; ++i) zeros.Signed(0);
  EXPECT_EQ(zeros.bytes().size(), 10u);  // one bit each
}

TEST(BitCode, BitsThatCannotBeANumberAreRefused) {
  BitWriter w;
  w.Gamma(1000);
  std::vector<uint8_t> cut = w.bytes();
  cut.pop_back();
  BitReader shortOne(cut);
  shortOne.Gamma();
  EXPECT_TRUE(shortOne.failed());

  const std::vector<uint8_t> noOne(10, 0);  // 80 zero bits: longer than any number's code
  BitReader tooLong(noOne);
  tooLong.Gamma();
  EXPECT_TRUE(tooLong.failed());

  const std::vector<uint8_t> more = {0x80, 0xff};  // a 1, then a byte left over
  BitReader left(more);
  EXPECT_EQ(left.Gamma(), 1u);
  EXPECT_FALSE(left.Done());
}

TEST(InputGrid, RecordsGoOnTheGridOnceAndStayThere) {
  game::CarInput in;
  in.steer = 0.3001f;
  in.wheel = -2;  // clamped to the wheel's travel
  in.throttle = std::numeric_limits<float>::quiet_NaN();
  in.brake = 1.0f / 3;
  const game::CarInput once = game::OnInputGrid(in);
  EXPECT_EQ(once.steer, 38.0f / game::kInputSteps);
  EXPECT_EQ(once.wheel, -1);
  EXPECT_EQ(once.throttle, 0);
  EXPECT_EQ(once.brake, 43.0f / game::kInputSteps);
  EXPECT_EQ(game::OnInputGrid(once), once);
}

// The autopilot's kind of driving: the steering and the accelerator a little different every
// step. On the grid that costs a few bits a step, and comes back exactly.
TEST(StepCode, InputsThatChangeEveryStepCostAFewBitsAStep) {
  std::vector<game::CarInput> minute;
  for (int i = 0; i < 3000; ++i) {
    game::CarInput in;
    in.steer = std::sin(static_cast<float>(i) * 0.02f) * 0.8f;
    in.wheel = in.steer;
    in.hasWheel = true;
    in.throttle = 0.5f + 0.3f * std::cos(static_cast<float>(i) * 0.013f);
    minute.push_back(game::OnInputGrid(in));
  }
  const game::PackedBits packed = game::PackSteps(minute);
  EXPECT_LT(packed.bytes.size(), 3000u);  // under a byte a step
  std::vector<game::CarInput> back;
  ASSERT_FALSE(game::UnpackSteps(packed, 400000, back));
  EXPECT_EQ(back, minute);
}

}  // namespace
