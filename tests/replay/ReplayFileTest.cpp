// The replay file: what is written is read back the same, and a file that is not a sound
// replay of this game's levels is refused with one line naming the file and what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "replay/LevelReplay.h"
#include "replay/ReplayFile.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using game::CarInput;
using game::Replay;

// Something stands in each of the four lists, and mode, level, vehicle and seed all differ, so a
// field that is dropped or swapped in the file shows up in ExpectSame.
Replay Sample() {
  Replay r;
  r.gameVersion = "t";
  r.mode = 2;
  r.level = 7;
  r.vehicle = 4;
  r.levelChecksum = 0xdeadbeef;
  r.seed = 5;
  r.randomState[1] = 99;
  r.clock = 2.5;
  r.fixedClock = 2.48;
  r.frames = {4, 4, 4, 5, 3, 4, 4};
  // Declared outside the loop, so a control keeps its value until a later step changes it:
  // throttle is 1 from step 10 to step 29. That gives both long runs of equal steps and steps that
  // differ each time.
  CarInput in;
  for (int i = 0; i < 40; ++i) {
    if (i == 10) in.throttle = 1;
    // The car drives by records on its input grid, and a replay holds them exactly.
    if (i > 20) in.steer = in.wheel = static_cast<float>(i) / game::kInputSteps;
    if (i == 30) {
      in.gear = -1;
      in.hasWheel = true;
      in.throttle = 0;
      in.brake = 0.5f;
    }
    if (i == 35) {
      // Comes after the steering line above, so at step 35 wheel and steer differ and have to be
      // stored apart. Step 36 sets both to the same value again.
      in.wheel = -0.25f;
      in.handbrake = true;
    }
    r.steps.push_back(in);
  }
  // The TapOnANamelessObject case searches the encoded bytes for the name Crate, so a new name
  // here needs the same change there.
  const game::ObjectPath crate{{{"Level7", 0}, {"Props", 0}, {"Crate", 3}}};
  // Two taps share the number 2, so their order within it has to survive as well.
  r.taps = {{2, false, 'D', {}}, {2, true, 'R', {}}, {5, true, 'O', crate}, {6, false, 'P', {}}};
  // The yaw crosses the half turn, from 91.5 to -179 and on to 178. ExpectSame compares the plain
  // numbers, so -179 must not come back as 181.
  r.track = {{{1, 0.3f, -2}, 90},
             {{1.5f, 0.31f, -2.25f}, 91.5f},
             {{2, 0.3f, -2.5f}, -179},
             {{2.5f, 0.3f, -3}, 178}};
  r.outcome = game::ReplayOutcome::Completed;
  r.score = 1240;
  r.endPosition = {2.5f, 0.3f, -3};
  // Not quite of unit length (0.49 + 0.49 = 0.98) and compared exactly, so it has to be stored as
  // it is, without normalising.
  r.endRotation = {0.7f, 0, 0.7f, 0};
  return r;
}

void ExpectSame(const Replay& a, const Replay& b) {
  EXPECT_EQ(a.gameVersion, b.gameVersion);
  EXPECT_EQ(a.mode, b.mode);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.vehicle, b.vehicle);
  EXPECT_EQ(a.levelChecksum, b.levelChecksum);
  EXPECT_EQ(a.seed, b.seed);
  EXPECT_EQ(a.randomState[1], b.randomState[1]);
  EXPECT_EQ(a.clock, b.clock);
  EXPECT_EQ(a.fixedClock, b.fixedClock);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.steps, b.steps);
  EXPECT_EQ(a.taps, b.taps);
  // Fatal, because the loop indexes both tracks by the size of the first. It leaves only this
  // helper; the calling test goes on.
  ASSERT_EQ(a.track.size(), b.track.size());
  for (size_t i = 0; i < a.track.size(); ++i) {  // the ghost's track is kept to the centimetre
    // Rounding to a hundredth moves a value by at most 0.005; the rest of the margin is for float
    // error.
    EXPECT_NEAR(glm::distance(a.track[i].position, b.track[i].position), 0, 0.006f);
    EXPECT_NEAR(a.track[i].yaw, b.track[i].yaw, 0.006f);
  }
  EXPECT_EQ(a.outcome, b.outcome);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.endPosition, b.endPosition);
  EXPECT_EQ(a.endRotation, b.endRotation);
}

// A changed file made sound again: its length and checksum fitted to what it now holds.
std::vector<uint8_t> Resealed(std::vector<uint8_t> bytes) {
  // Drops the old checksum. The input needs at least 14 bytes, so that the length field at bytes 6
  // to 9 is still there afterwards.
  bytes.resize(bytes.size() - 4);
  // The length counts the whole file, including the four checksum bytes that are added last.
  const uint32_t length = static_cast<uint32_t>(bytes.size() + 4);
  // Lowest byte first: a length of 300 is written as 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i)
    bytes[6 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
  // Taken after the length is written, because the checksum covers it too.
  const uint32_t crc = game::Crc32(bytes);
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return bytes;
}

TEST(ReplayFile, WhatIsWrittenIsReadBackTheSame) {
  const Replay r = Sample();
  const auto bytes = game::EncodeReplay(r);
  const auto read = game::DecodeReplay(bytes, "sample.zrpl");
  ASSERT_TRUE(read) << read.error();
  ExpectSame(read.value(), r);
}

TEST(ReplayFile, RepeatedStepsCostOneRun) {
  Replay r = Sample();
  const size_t before = game::EncodeReplay(r).size();
  r.steps.insert(r.steps.end(), 50000, r.steps.back());  // a quarter of an hour standing still
  r.frames.insert(r.frames.end(), 60000, 4);
  // The added steps and frames repeat the last ones, so they lengthen the final runs; the 12 bytes
  // leave room for larger counts.
  EXPECT_LT(game::EncodeReplay(r).size(), before + 12);
}

// spoil gets a well-formed encoded replay and returns the damaged bytes; says is a piece of the
// expected error.
struct Hostile {
  const char* name;
  std::function<std::vector<uint8_t>(std::vector<uint8_t>)> spoil;
  const char* says;
};

// The empty sample's frame list starts at this byte: header and ending before it.
constexpr size_t kFramesAt = 95;

// The version text is as short as in Sample; a longer one would move kFramesAt.
Replay Empty() {
  Replay r;
  r.gameVersion = "t";
  return r;
}

// Guards the offset that the Absurd cases patch: 95 + 6 + 4 = 105 bytes. A change to the header
// fails here first, with a clear cause.
TEST(ReplayFile, TheEmptySamplesFramesStartWhereTheTableSays) {
  const auto bytes = game::EncodeReplay(Empty());
  // Four empty lists (the frames; the steps and the track, each a count and a length; the
  // presses), the checksum.
  ASSERT_EQ(bytes.size(), kFramesAt + 6 + 4);
  EXPECT_EQ(bytes[kFramesAt], 0);
}

class HostileReplay : public testing::TestWithParam<Hostile> {};

TEST_P(HostileReplay, IsRefusedNamingTheFileAndWhy) {
  // The cases that patch kFramesAt need the empty sample, where that offset holds, and are picked
  // by the word Absurd in their name. A new case of that kind has to carry it too.
  const bool empty = std::string(GetParam().name).find("Absurd") != std::string::npos;
  const auto bytes = GetParam().spoil(game::EncodeReplay(empty ? Empty() : Sample()));
  const auto read = game::DecodeReplay(bytes, "best-m1-l03.zrpl");
  ASSERT_FALSE(read);
  EXPECT_NE(read.error().find("best-m1-l03.zrpl"), std::string::npos) << read.error();
  EXPECT_NE(read.error().find(GetParam().says), std::string::npos) << read.error();
}

// Puts any number of bytes in place of the single byte at the offset, then reseals, so that length
// and checksum do not give the change away first.
std::vector<uint8_t> Patch(std::vector<uint8_t> b, size_t at, std::vector<uint8_t> with) {
  b.erase(b.begin() + static_cast<long>(at));
  b.insert(b.begin() + static_cast<long>(at), with.begin(), with.end());
  return Resealed(b);
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileReplay,
    testing::Values(
        Hostile{"Empty", [](auto) { return std::vector<uint8_t>{}; }, "not a replay"},
        Hostile{"NotAReplay", [](auto) { return std::vector<uint8_t>(200, 'x'); }, "not a replay"},
        Hostile{"Truncated",
                [](auto b) {
                  // The header still states the full length. The checksum would not fit either, so
                  // the length has to be compared first to get this message.
                  b.resize(b.size() / 2);
                  return b;
                },
                "truncated"},
        Hostile{"TruncatedByOne",
                [](auto b) {
                  b.pop_back();
                  return b;
                },
                "truncated"},
        Hostile{"OneBitFlipped",
                [](auto b) {
                  // The size stays right and the file is not resealed, so the checksum is what has
                  // to catch it.
                  b[b.size() / 2] ^= 4;
                  return b;
                },
                "checksum"},
        Hostile{"DataAfterItsEnd",
                [](auto b) {
                  b.push_back(0);
                  return b;
                },
                "after its end"},
        Hostile{"FutureVersion",
                [](auto b) {
                  // Byte 4 is the format version. Resealing leaves it as the only thing wrong.
                  b[4] = 9;
                  return Resealed(b);
                },
                "newer version"},
        Hostile{"OlderVersion",
                [](auto b) {
                  b[4] = 1;
                  return Resealed(b);
                },
                "older version"},
        Hostile{"TapOnANamelessObject",
                [](auto b) {
                  // The 5 is the length byte before the name, so the search ends on that byte and
                  // not on the first letter.
                  const uint8_t crate[] = {5, 'C', 'r', 'a', 't', 'e'};
                  auto at = std::search(b.begin(), b.end(), std::begin(crate), std::end(crate));
                  *at = 0;  // the name is now empty and its letters what follows
                  return Resealed(b);
                },
                "cannot name"},
        Hostile{"NoVersion",
                [](auto b) {
                  b[4] = 0;
                  return Resealed(b);
                },
                "no format version"},
        Hostile{"AbsurdFrameCount",
                [](auto b) {
                  return Patch(b, kFramesAt, {0x80, 0x80, 0x80, 0x80, 0x01});
                },
                "more frames"},
        Hostile{"AbsurdNumber",
                [](auto b) { return Patch(b, kFramesAt, std::vector<uint8_t>(11, 0xff)); },
                "middle of its data"},
        Hostile{"CutInsideASound",
                [](auto b) {
                  // Nine bytes of data are lost in all: five here beyond the old checksum, and
                  // four more when Resealed drops what it takes for the checksum. Length and
                  // checksum then agree, so only reading the lists can find the cut.
                  b.resize(b.size() - 9);
                  return Resealed(b);
                },
                "middle of its data"},
        Hostile{"ModeThree",
                [](auto b) {
                  b[12] = 3;
                  return Resealed(b);
                },
                "mode 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayFile, InputsNoControlCouldGiveAreRefused) {
  // NaN is listed because every ordered comparison with it is false: a check for steer < -1 or
  // steer > 1 would let it pass.
  for (float steer : {5.0f, -1.5f, std::numeric_limits<float>::quiet_NaN(),
                      std::numeric_limits<float>::infinity()}) {
    Replay r = Sample();
    r.steps[3].steer = steer;
    // Encoding has to write the bad value unchanged; the refusal belongs to decoding.
    const auto read = game::DecodeReplay(game::EncodeReplay(r), "x.zrpl");
    ASSERT_FALSE(read) << steer;
    EXPECT_NE(read.error().find("no control could give"), std::string::npos) << read.error();
  }
}

TEST(ReplayFile, AReplayOfALevelChangedSinceIsRefused) {
  Replay r = Sample();
  // Sample's checksum is made up, so the replay is pointed at a real level whose file can be
  // summed.
  r.mode = 1;
  r.level = 3;
  r.vehicle = 2;
  r.levelChecksum = game::LevelFileChecksum(1, 3);
  // Zero would mean the file could not be read, and the comparison below would then prove nothing.
  ASSERT_NE(r.levelChecksum, 0u) << "the level file is readable";
  EXPECT_FALSE(game::ReplayMismatch(r, "run.zrpl"));
  // A single changed bit is enough to count as another level.
  r.levelChecksum ^= 1;
  const auto why = game::ReplayMismatch(r, "run.zrpl");
  ASSERT_TRUE(why);
  EXPECT_NE(why->find("run.zrpl"), std::string::npos);
  EXPECT_NE(why->find("changed since"), std::string::npos);
}

TEST(ReplayFile, TheBestRunIsReplacedWholeOrNotAtAll) {
  const testsupport::TempFolder folder("zelmorvane-replayfile");
  const fs::path& dir = folder;
  const std::string path = (dir / "best.zrpl").string();
  std::string error;
  ASSERT_TRUE(game::WriteReplayFile(path, Sample(), error)) << error;
  // A run killed while writing leaves only the part file: the kept file is whole.
  std::ofstream(path + ".part") << "half a replay";
  // The leftover part file must not disturb reading, nor the next write, which has to replace it
  // and leave none behind.
  ASSERT_TRUE(game::ReadReplayFile(path));
  Replay better = Sample();
  better.score = 9999;
  ASSERT_TRUE(game::WriteReplayFile(path, better, error)) << error;
  EXPECT_EQ(game::ReadReplayFile(path).value().score, 9999);
  EXPECT_FALSE(fs::exists(path + ".part"));
  // A folder that cannot take the file keeps what it had.
  EXPECT_FALSE(game::WriteReplayFile((dir / "missing" / "best.zrpl").string(), better, error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
}

}  // namespace
