/*
 * Turns input steps and the ghost track into compact bit streams and back. Steps are grouped into
 * runs of equal input, each written as a length and the differences from the run before; the track
 * stores how much each coordinate's movement changed from one place to the next. Writer and reader
 * must handle the fields in the same order and start from the same state, since each value builds
 * on the last. The unpackers return nothing on success, otherwise the end of a refusal sentence,
 * and `out` may then be partly filled.
 */
#include "replay/StepCode.h"

#include <cmath>
#include <cstdlib>

#include "replay/BitCode.h"

namespace game {

namespace {

constexpr int64_t kFarthest = 100'000 * 100;  // centimetres from the origin a track may go
constexpr int64_t kFullTurn = 36'000;         // hundredths of a degree

// A step as whole numbers: the values on the input grid, the gear, the flags.
struct GridStep {
  // Packing and unpacking both start from a default GridStep, so changing these defaults changes
  // what stored bits mean.
  int32_t steer = 0, wheel = 0, throttle = 0, brake = 0;
  int gear = 1;
  bool hasWheel = false, handbrake = false;
  bool wheelIsSteer = false;  // the wheel stands where the steering turns it (a hand on it)

  bool SameFlags(const GridStep& o) const {
    return gear == o.gear && hasWheel == o.hasWheel && handbrake == o.handbrake &&
           wheelIsSteer == o.wheelIsSteer;
  }
};

GridStep ToGrid(const CarInput& in) {
  GridStep g{ToInputSteps(in.steer),
             ToInputSteps(in.wheel),
             ToInputSteps(in.throttle),
             ToInputSteps(in.brake),
             in.gear,
             in.hasWheel,
             in.handbrake,
             false};
  // Compared on the grid, so tiny float differences between wheel and steering do not matter.
  g.wheelIsSteer = in.hasWheel && g.wheel == g.steer;
  return g;
}

CarInput FromGrid(const GridStep& g) {
  CarInput in;
  in.steer = FromInputSteps(g.steer);
  in.wheel = FromInputSteps(g.wheelIsSteer ? g.steer : g.wheel);
  in.throttle = FromInputSteps(g.throttle);
  in.brake = FromInputSteps(g.brake);
  in.gear = g.gear;
  in.hasWheel = g.hasWheel;
  in.handbrake = g.handbrake;
  return in;
}

void WriteStep(BitWriter& w, const GridStep& was, const GridStep& now) {
  const bool flags = !now.SameFlags(was);
  w.Bit(flags);
  if (flags) {
    // Gears -1, 0 and 1 are written as 0, 1 and 2. The fourth pattern, 3, would read back as gear
    // 2, which ReadStep refuses.
    w.Bits(static_cast<uint64_t>(now.gear + 1), 2);
    w.Bit(now.hasWheel);
    w.Bit(now.handbrake);
    w.Bit(now.wheelIsSteer);
  }
  w.Signed(now.steer - was.steer);
  // When skipped, the wheel equals the steering on the grid, and the reader copies it from there,
  // so the next difference starts from the same value on both sides.
  if (!now.wheelIsSteer) w.Signed(now.wheel - was.wheel);
  w.Signed(now.throttle - was.throttle);
  w.Signed(now.brake - was.brake);
}

// The next step from the one before; false when the bits cannot be one.
bool ReadStep(BitReader& r, const GridStep& was, GridStep& now) {
  now = was;
  if (r.Bit()) {
    now.gear = static_cast<int>(r.Bits(2)) - 1;
    now.hasWheel = r.Bit();
    now.handbrake = r.Bit();
    now.wheelIsSteer = r.Bit();
  }
  // Far larger changes than any grid allows are refused before they are added up.
  const auto add = [&](int32_t& value) {
    const int64_t change = r.Signed();
    // The previous value is already on the grid, so the sum stays within five times kInputSteps.
    if (std::llabs(change) > 4 * kInputSteps) return false;
    value += static_cast<int32_t>(change);
    return true;
  };
  if (!add(now.steer)) return false;
  if (!now.wheelIsSteer && !add(now.wheel)) return false;
  if (!add(now.throttle) || !add(now.brake)) return false;
  if (now.wheelIsSteer) now.wheel = now.steer;
  return !r.failed() && now.gear <= 1;
}

// Steering and wheel may be negative, the pedals may not. A wheel that follows the steering
// without there being a wheel is refused, as ToGrid never produces it.
bool OnTheGrid(const GridStep& g) {
  const auto within = [](int32_t v, int32_t low) { return v >= low && v <= kInputSteps; };
  return within(g.steer, -kInputSteps) && within(g.wheel, -kInputSteps) && within(g.throttle, 0) &&
         within(g.brake, 0) && (!g.wheelIsSteer || g.hasWheel);
}

// Rounds to the nearest centimetre: 1.237 m becomes 124.
int64_t Centimetres(float metres) { return std::llround(static_cast<double>(metres) * 100); }

}  // namespace

PackedBits PackSteps(const std::vector<CarInput>& steps) {
  PackedBits packed;
  BitWriter w;
  GridStep was;
  for (size_t i = 0; i < steps.size();) {
    // Five equal steps followed by a different one give runs of 5 and 1, so `count` ends at 2: it
    // counts runs, not steps.
    size_t n = 1;
    while (i + n < steps.size() && steps[i + n] == steps[i]) ++n;
    const GridStep now = ToGrid(steps[i]);
    w.Gamma(n);
    WriteStep(w, was, now);
    was = now;
    ++packed.count;
    i += n;
  }
  packed.bytes = w.bytes();
  return packed;
}

std::optional<std::string> UnpackSteps(const PackedBits& packed, size_t limit,
                                       std::vector<CarInput>& out) {
  if (packed.count > limit) return std::string("holds more physics steps than any run could");
  BitReader r(packed.bytes);
  GridStep was;
  for (uint64_t run = 0; run < packed.count; ++run) {
    const uint64_t n = r.Gamma();
    if (r.failed()) return std::string("ends in the middle of its data");
    // Checked before the insert, so a damaged length cannot fill memory. With a limit of 100 and
    // 90 steps already out, a run of 11 is refused.
    if (n > limit - out.size()) return std::string("holds more physics steps than any run could");
    GridStep now;
    if (!ReadStep(r, was, now)) {
      if (r.failed()) return std::string("ends in the middle of its data");
      return std::string("holds an input no control could give");
    }
    if (!OnTheGrid(now)) return std::string("holds an input no control could give");
    out.insert(out.end(), static_cast<size_t>(n), FromGrid(now));
    was = now;
  }
  if (!r.Done()) return std::string("has data after its end");
  return std::nullopt;
}

PackedBits PackTrack(const std::vector<GhostPlace>& track) {
  PackedBits packed;
  BitWriter w;
  int64_t last[4] = {0, 0, 0, 0}, change[4] = {0, 0, 0, 0};
  for (const GhostPlace& p : track) {
    const int64_t now[4] = {Centimetres(p.position.x), Centimetres(p.position.y),
                            Centimetres(p.position.z), std::llround(p.yaw * 100.0)};
    for (int i = 0; i < 4; ++i) {
      const int64_t step = now[i] - last[i];
      // At steady speed this is zero. A coordinate at 100, 110, 120 cm is written as 100, -90, 0.
      w.Signed(step - change[i]);
      change[i] = step;
      last[i] = now[i];
    }
    ++packed.count;
  }
  packed.bytes = w.bytes();
  return packed;
}

std::optional<std::string> UnpackTrack(const PackedBits& packed, std::vector<GhostPlace>& out) {
  BitReader r(packed.bytes);
  int64_t at[4] = {0, 0, 0, 0}, change[4] = {0, 0, 0, 0};
  for (uint64_t i = 0; i < packed.count; ++i) {
    for (int k = 0; k < 4; ++k) {
      const int64_t turn = r.Signed();
      if (r.failed()) return std::string("ends in the middle of its data");
      // Two places within bounds are at most 2 * kFarthest apart, so a movement can change by at
      // most twice that. Testing first also keeps the sums below from overflowing.
      if (std::llabs(turn) > 4 * kFarthest) return std::string("has a ghost track off the map");
      change[k] += turn;
      at[k] += change[k];
      if (std::llabs(change[k]) > 2 * kFarthest || std::llabs(at[k]) > kFarthest)
        return std::string("has a ghost track off the map");
    }
    // The fourth value is the yaw, which has a much tighter bound than the coordinates: one full
    // turn either way.
    if (std::llabs(at[3]) > kFullTurn) return std::string("has a ghost track off the map");
    out.push_back({{static_cast<float>(at[0]) / 100, static_cast<float>(at[1]) / 100,
                    static_cast<float>(at[2]) / 100},
                   static_cast<float>(at[3]) / 100});
  }
  if (!r.Done()) return std::string("has data after its end");
  return std::nullopt;
}

}  // namespace game
