/*
 * Turns a Replay into the bytes of a .zrpl file and back. EncodeReplay writes a fixed head, the
 * run's fields, its packed lists and a CRC-32 through Writer; DecodeReplay checks the head and
 * checksum, then lets BodyReader read the fields in the same order, judging each value before it
 * is used. Reader remembers its first failure, so checks can follow a group of reads.
 * WriteReplayFile and ReadReplayFile connect this to the disk. A change to the layout has to be
 * made on both the writing and the reading side.
 */
#include "replay/ReplayFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/platform/PrintableText.h"
#include "engine/platform/SmallFile.h"
#include "replay/StepCode.h"

namespace game {

namespace {

constexpr char kMagic[4] = {'Z', 'R', 'P', 'L'};
// 4 + 2 + 4 bytes; the length field therefore starts at byte 6, where EncodeReplay fills it in.
constexpr size_t kFixedHead = 10;         // magic, version, length
constexpr size_t kMaxFrames = 2'000'000;  // over two hours at 240 frames a second
constexpr size_t kMaxSteps = 400'000;     // over two hours at 50 steps a second
constexpr size_t kMaxTaps = 100'000;
constexpr uint32_t kMaxFrameUnits = 1000;
constexpr size_t kMaxPathSteps = 32;        // objects deep in the scene
constexpr uint64_t kMaxSiblings = 100'000;  // namesakes beside a tapped object
constexpr float kMaxCoordinate = 100000;    // metres from the origin

// ---- Writing ----------------------------------------------------------------------------

class Writer {
 public:
  std::vector<uint8_t> bytes;
  void U8(uint8_t v) { bytes.push_back(v); }
  void U16(uint16_t v) { Fixed(v, 2); }
  void U32(uint32_t v) { Fixed(v, 4); }
  void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
  void F64(double v) { Fixed(std::bit_cast<uint64_t>(v), 8); }
  // Seven bits to a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02,
  // read back as 44 + (2 << 7).
  void Var(uint64_t v) {
    while (v >= 0x80) {
      U8(static_cast<uint8_t>(v | 0x80));
      v >>= 7;
    }
    U8(static_cast<uint8_t>(v));
  }
  // Folds the sign into the lowest bit so that small negative numbers stay short: -3 becomes 5,
  // one byte.
  void Signed(int64_t v) { Var((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
  void Text(const std::string& s) {
    // The length has one byte, so text past 255 bytes is cut, here and in the insert alike.
    U8(static_cast<uint8_t>(std::min<size_t>(s.size(), 255)));
    bytes.insert(bytes.end(), s.begin(),
                 s.begin() + static_cast<long>(std::min<size_t>(s.size(), 255)));
  }

 private:
  void Fixed(uint64_t v, int n) {
    // Lowest byte first whatever the machine's own order, so files can move between devices.
    for (int i = 0; i < n; ++i) U8(static_cast<uint8_t>(v >> (8 * i)));
  }
};

// A run of frames of the same length is one byte (length << 4 | count) when both are under
// 16, as a window's frames are; else a zero byte, the count and the length.
void WriteFrames(Writer& w, const std::vector<uint32_t>& frames) {
  // Frames of 4, 4, 4 and 8 units make two runs and are written as 02 43 81. Twenty frames of 4
  // units do not fit the short form and become 00 14 04.
  std::vector<std::pair<uint32_t, size_t>> runs;
  for (uint32_t units : frames) {
    if (runs.empty() || runs.back().first != units) runs.push_back({units, 0});
    ++runs.back().second;
  }
  w.Var(runs.size());
  for (const auto& [units, count] : runs) {
    if (units < 16 && count < 16) {
      w.U8(static_cast<uint8_t>(units << 4 | count));
    } else {
      // A count is at least 1, so a short run's byte is never zero and this marker cannot be
      // mistaken for one.
      w.U8(0);
      w.Var(count);
      w.Var(units);
    }
  }
}

// The gates of the presses in the file, by their code.
constexpr char kGates[] = {'D', 'R', 'P', ReplayTap::kObject, ReplayTap::kSkip, ReplayTap::kCamera};
// A gate's position in the list is its code in the file, so reordering the list changes the
// meaning of files already written. The code has the three bits below kAfterFrame, room for eight
// gates.
constexpr uint8_t kGateCount = sizeof kGates;
constexpr uint8_t kAfterFrame = 8;  // the code's bit of a press between frames
uint8_t GateCode(char gate) {
  for (uint8_t i = 0; i < kGateCount; ++i)
    if (kGates[i] == gate) return i;
  // A gate not in the list is written with the code of 'D'.
  return 0;
}

void WriteObject(Writer& w, const ObjectPath& path) {
  // The count is held to what BodyReader accepts; a longer list would make the whole file be
  // refused.
  const size_t steps = std::min<size_t>(path.steps.size(), kMaxPathSteps);
  w.U8(static_cast<uint8_t>(steps));
  for (size_t i = 0; i < steps; ++i) {
    w.Text(path.steps[i].name);
    w.Var(path.steps[i].index);
  }
}

// A packed part: how many items, how many bytes, the bytes.
void WritePacked(Writer& w, const PackedBits& packed) {
  w.Var(packed.count);
  // The byte count lets the reader lift out the packed part whole, without knowing how its bits
  // are coded.
  w.Var(packed.bytes.size());
  w.bytes.insert(w.bytes.end(), packed.bytes.begin(), packed.bytes.end());
}

// ---- Reading ----------------------------------------------------------------------------

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool failed() const { return failed_; }
  // Tells whether the bytes were used up exactly; a read that failed is reported by failed()
  // instead.
  bool done() const { return at_ == bytes_.size(); }
  uint8_t U8() { return Need(1) ? bytes_[at_++] : 0; }
  uint16_t U16() { return static_cast<uint16_t>(Fixed(2)); }
  uint32_t U32() { return static_cast<uint32_t>(Fixed(4)); }
  float F32() { return std::bit_cast<float>(U32()); }
  double F64() { return std::bit_cast<double>(Fixed(8)); }
  uint64_t Var() {
    uint64_t v = 0;
    // Shifts run from 0 to 63, so ten bytes are the most a number may take; a tenth that still
    // asks for more fails the read.
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = U8();
      if (failed_) return 0;
      v |= static_cast<uint64_t>(b & 0x7f) << shift;
      if (!(b & 0x80)) return v;
    }
    failed_ = true;  // longer than any number
    return 0;
  }
  int64_t Signed() {
    const uint64_t v = Var();
    return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1);
  }
  std::vector<uint8_t> Take(uint64_t n) {
    // The length comes from the file as 64 bits. Comparing it with the whole size first means the
    // narrowing to size_t below cannot cut it down to a small number that passes.
    if (n > bytes_.size() || !Need(static_cast<size_t>(n))) return {};
    std::vector<uint8_t> out(bytes_.begin() + static_cast<long>(at_),
                             bytes_.begin() + static_cast<long>(at_ + n));
    at_ += static_cast<size_t>(n);
    return out;
  }
  std::string Text() {
    const size_t n = U8();
    // The length byte is already consumed here; if the text itself is short, the failure sticks
    // and Cut reports it.
    if (!Need(n)) return {};
    std::string s(bytes_.begin() + static_cast<long>(at_),
                  bytes_.begin() + static_cast<long>(at_ + n));
    at_ += n;
    return s;
  }

 private:
  bool Need(size_t n) {
    // The position does not pass the end, so the subtraction cannot wrap. Once failed, later reads
    // are refused too, even if their bytes are there.
    if (failed_ || bytes_.size() - at_ < n) {
      failed_ = true;
      return false;
    }
    return true;
  }
  uint64_t Fixed(int n) {
    if (!Need(static_cast<size_t>(n))) return 0;
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<uint64_t>(bytes_[at_++]) << (8 * i);
    return v;
  }
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

// The first thing wrong in a body, or nothing.
class BodyReader {
 public:
  BodyReader(Reader& in, Replay& out) : in_(in), out_(out) {}

  // The order is that of the file, and later parts lean on earlier ones: the taps are checked
  // against the frame count, the track against the steps and the spacing from the head. The first
  // problem ends the reading.
  std::optional<std::string> Read() {
    if (auto e = Head()) return e;
    if (auto e = Ending()) return e;
    if (auto e = Frames()) return e;
    if (auto e = Steps()) return e;
    if (auto e = Taps()) return e;
    if (auto e = Track()) return e;
    return std::nullopt;
  }

 private:
  static bool Within(float v, float low, float high) {
    // The finite test turns away NaN and infinities, which a damaged or odd file can hold as bit
    // patterns.
    return std::isfinite(v) && v >= low && v <= high;
  }
  std::optional<std::string> Cut() {
    if (in_.failed()) return std::string("ends in the middle of its data");
    return std::nullopt;
  }

  std::optional<std::string> Head() {
    out_.gameVersion = in_.Text();
    out_.mode = in_.U8();
    out_.level = in_.U8();
    out_.vehicle = in_.U8();
    out_.levelChecksum = in_.U32();
    out_.seed = in_.U32();
    for (uint32_t& word : out_.randomState) word = in_.U32();
    out_.clock = in_.F64();
    out_.fixedClock = in_.F64();
    out_.fixedStep = in_.F32();
    out_.frameUnit = in_.F32();
    out_.trackEvery = in_.U16();
    // Reads past the end give zeros, so the cut has to be reported before the values are judged;
    // otherwise a short file would be blamed for a mode of 0.
    if (auto e = Cut()) return e;
    for (char c : out_.gameVersion)
      if (c < 0x20 || c > 0x7e) return std::string("has an unreadable game version");
    if (out_.mode < 1 || out_.mode > 2)
      return "names mode " + std::to_string(out_.mode) + ", not 1 or 2";
    if (out_.level < 1 || out_.level > 99) return "names level " + std::to_string(out_.level);
    if (!(out_.randomState[0] | out_.randomState[1] | out_.randomState[2] | out_.randomState[3]))
      return std::string("has a generator state no game can be in");
    // The physics clock may run ahead of the game clock, but by no more than a second.
    if (!std::isfinite(out_.clock) || !std::isfinite(out_.fixedClock) || out_.clock < 0 ||
        out_.clock > 1e9 || out_.fixedClock < 0 || out_.fixedClock > out_.clock + 1)
      return std::string("has an impossible game clock");
    if (!Within(out_.fixedStep, 0.001f, 0.1f)) return std::string("has an impossible physics step");
    if (!Within(out_.frameUnit, 0.0001f, 1.0f)) return std::string("has an impossible frame time");
    // Track divides by this spacing, so zero has to be stopped here.
    if (out_.trackEvery < 1) return std::string("has a ghost track spacing of 0");
    return std::nullopt;
  }

  std::optional<std::string> Ending() {
    const uint8_t outcome = in_.U8();
    out_.score = static_cast<int>(in_.Signed());
    // Values in a braced list are evaluated from left to right, so the three reads follow the
    // file's order; as plain function arguments they would have no fixed order.
    out_.endPosition = {in_.F32(), in_.F32(), in_.F32()};
    const float w = in_.F32(), x = in_.F32(), y = in_.F32(), z = in_.F32();
    out_.endRotation = engine::Quat{w, x, y, z};
    if (auto e = Cut()) return e;
    // Checked while still a plain number, before the cast makes it an outcome. Unfinished must
    // stay the last of the enum for this test to hold.
    if (outcome > static_cast<uint8_t>(ReplayOutcome::Unfinished))
      return std::string("has an unknown ending");
    out_.outcome = static_cast<ReplayOutcome>(outcome);
    for (int i = 0; i < 3; ++i)
      if (!Within(out_.endPosition[i], -kMaxCoordinate, kMaxCoordinate))
        return std::string("ends off the map");
    // Components of a unit rotation lie within 1; the extra 0.01 leaves room for rounding.
    for (int i = 0; i < 4; ++i)
      if (!Within(out_.endRotation[i], -1.01f, 1.01f))
        return std::string("ends in an impossible rotation");
    return std::nullopt;
  }

  std::optional<std::string> Frames() {
    const uint64_t runs = in_.Var();
    if (auto e = Cut()) return e;
    if (runs > kMaxFrames) return std::string("holds more frames than any run could");
    for (uint64_t r = 0; r < runs; ++r) {
      const uint8_t b = in_.U8();
      // 0x43 means three frames of 4 units: the count is in the low half, the length in the high
      // half.
      uint64_t count = b & 15, units = b >> 4;
      if (b == 0) {
        count = in_.Var();
        units = in_.Var();
      }
      if (auto e = Cut()) return e;
      // Tested before the insert, so a few bytes cannot ask for a huge list. The frames held so
      // far stay within the limit, which keeps the subtraction from wrapping.
      if (count == 0 || count > kMaxFrames - out_.frames.size())
        return std::string("holds more frames than any run could");
      if (units < 1 || units > kMaxFrameUnits)
        return std::string("has a frame of impossible length");
      out_.frames.insert(out_.frames.end(), static_cast<size_t>(count),
                         static_cast<uint32_t>(units));
    }
    return std::nullopt;
  }

  std::optional<std::string> Packed(PackedBits& packed) {
    packed.count = in_.Var();
    packed.bytes = in_.Take(in_.Var());
    return Cut();
  }

  std::optional<std::string> Steps() {
    PackedBits packed;
    if (auto e = Packed(packed)) return e;
    // Unpacking is given the step limit, since the count in the file is not checked before this
    // call.
    return UnpackSteps(packed, kMaxSteps, out_.steps);
  }

  std::optional<std::string> Taps() {
    const uint64_t count = in_.Var();
    if (auto e = Cut()) return e;
    if (count > kMaxTaps) return std::string("holds more gear presses than any run could");
    uint64_t frame = 0;
    for (uint64_t i = 0; i < count; ++i) {
      // Each press stores its distance from the one before, so the frame is a running sum; several
      // presses in one frame have a distance of 0.
      frame += in_.Var();
      const uint8_t code = in_.U8();
      if (auto e = Cut()) return e;
      // Code 11 is 8 + 3: a press after the frame, on gate 3, which is a tap on an object.
      const uint8_t gate = code & (kAfterFrame - 1);
      // A frame equal to the frame count is allowed and stands for the moment after the last one.
      // Gates 6 and 7 fit the bits but name nothing, and codes from 16 up use bits that have no
      // meaning.
      if (frame > out_.frames.size() || code >= 2 * kAfterFrame || gate >= kGateCount)
        return std::string("holds a press it cannot place");
      ReplayTap tap{static_cast<uint32_t>(frame), (code & kAfterFrame) != 0, kGates[gate], {}};
      // The path follows in the file only for object taps; reading it for another gate would put
      // the remaining reads out of step.
      if (tap.gate == ReplayTap::kObject)
        if (auto e = Object(tap.object)) return e;
      out_.taps.push_back(std::move(tap));
    }
    return std::nullopt;
  }

  // The path of a tapped object: its steps, each a name and a place among namesakes.
  std::optional<std::string> Object(ObjectPath& path) {
    const uint8_t steps = in_.U8();
    if (auto e = Cut()) return e;
    if (steps == 0 || steps > kMaxPathSteps) return std::string("taps an object it cannot name");
    for (uint8_t i = 0; i < steps; ++i) {
      ObjectPath::Step step{in_.Text(), 0};
      const uint64_t index = in_.Var();
      if (auto e = Cut()) return e;
      const bool printable = std::all_of(step.name.begin(), step.name.end(),
                                         [](char c) { return c >= 0x20 && c <= 0x7e; });
      // Names are held to printable ASCII and must not be empty.
      if (step.name.empty() || !printable || index > kMaxSiblings)
        return std::string("taps an object it cannot name");
      step.index = static_cast<uint32_t>(index);
      path.steps.push_back(std::move(step));
    }
    return std::nullopt;
  }

  std::optional<std::string> Track() {
    PackedBits packed;
    if (auto e = Packed(packed)) return e;
    // 95 steps at a spacing of 10 allow 9 + 2 = 11 places: the whole intervals, the starting place
    // and one to spare.
    if (packed.count > out_.steps.size() / out_.trackEvery + 2)
      return std::string("holds a ghost track longer than its run");
    return UnpackTrack(packed, out_.track);
  }

  Reader& in_;
  Replay& out_;
};

// Gives refusals one form, "replay <name> <what>", with the name made printable, so the reasons
// above are written as the rest of that sentence.
Result<Replay> Refuse(const std::string& name, const std::string& what) {
  return Result<Replay>::Fail({"replay " + engine::PrintableText(name) + " " + what});
}

}  // namespace

uint32_t Crc32(std::span<const uint8_t> bytes) {
  // Built on the first call and shared afterwards; each entry is the effect of one byte taken
  // through eight single-bit steps.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // Starting from all ones makes leading zero bytes count. With the final inversion, empty input
  // gives 0.
  uint32_t crc = 0xFFFFFFFFu;
  for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::vector<uint8_t> EncodeReplay(const Replay& r) {
  Writer w;
  for (char c : kMagic) w.U8(static_cast<uint8_t>(c));
  w.U16(Replay::kFormatVersion);
  // Holds the place because the total is not known until the packed parts are written.
  w.U32(0);  // the length, filled in below
  w.Text(r.gameVersion);
  w.U8(static_cast<uint8_t>(r.mode));
  w.U8(static_cast<uint8_t>(r.level));
  w.U8(static_cast<uint8_t>(r.vehicle));
  w.U32(r.levelChecksum);
  w.U32(r.seed);
  for (uint32_t word : r.randomState) w.U32(word);
  w.F64(r.clock);
  w.F64(r.fixedClock);
  w.F32(r.fixedStep);
  w.F32(r.frameUnit);
  w.U16(r.trackEvery);

  w.U8(static_cast<uint8_t>(r.outcome));
  w.Signed(r.score);
  for (int i = 0; i < 3; ++i) w.F32(r.endPosition[i]);
  w.F32(r.endRotation.w);
  w.F32(r.endRotation.x);
  w.F32(r.endRotation.y);
  w.F32(r.endRotation.z);

  WriteFrames(w, r.frames);
  WritePacked(w, PackSteps(r.steps));
  w.Var(r.taps.size());
  uint32_t frame = 0;
  for (const ReplayTap& t : r.taps) {
    // The taps must be in frame order, since an earlier frame would wrap this unsigned difference.
    // Frames 5, 5 and 12 are stored as 5, 0 and 7.
    w.Var(t.frame - frame);
    frame = t.frame;
    w.U8(static_cast<uint8_t>(GateCode(t.gate) | (t.afterFrame ? kAfterFrame : 0)));
    if (t.gate == ReplayTap::kObject) WriteObject(w, t.object);
  }
  WritePacked(w, PackTrack(r.track));
  // The 4 is for the checksum still to come. The length has to be filled in before the checksum is
  // taken, because the checksum covers the head as well.
  const uint32_t length = static_cast<uint32_t>(w.bytes.size() + 4);
  for (int i = 0; i < 4; ++i)
    w.bytes[6 + static_cast<size_t>(i)] = static_cast<uint8_t>(length >> (8 * i));
  w.U32(Crc32(w.bytes));
  return w.bytes;
}

Result<Replay> DecodeReplay(std::span<const uint8_t> bytes, const std::string& name) {
  // The size test comes first so that the comparison and the head reads below have their ten
  // bytes.
  if (bytes.size() < kFixedHead || std::memcmp(bytes.data(), kMagic, 4) != 0)
    return Refuse(name, "is not a replay of this game");
  Reader head(bytes.subspan(4));
  const uint16_t version = head.U16();
  const uint32_t length = head.U32();
  // The version is judged before the length and checksum, because another format may place those
  // differently; the player then hears about the version and not about damage.
  if (version > Replay::kFormatVersion)
    return Refuse(name, "was made by a newer version of the game (replay format " +
                            std::to_string(version) + "; this game reads format " +
                            std::to_string(Replay::kFormatVersion) + ")");
  if (version == 0) return Refuse(name, "has no format version");
  if (version < Replay::kFormatVersion)
    return Refuse(name, "was recorded by an older version of the game (replay format " +
                            std::to_string(version) + "; this game reads format " +
                            std::to_string(Replay::kFormatVersion) + ")");
  if (bytes.size() < length)
    return Refuse(name, "is truncated (" + std::to_string(bytes.size()) + " of its " +
                            std::to_string(length) + " bytes)");
  // After this the size equals the stated length and is at least 14, so cutting off the four
  // checksum bytes and the ten-byte head below stays within the data.
  if (bytes.size() > length || length < kFixedHead + 4)
    return Refuse(name, "has data after its end");
  const auto body = bytes.first(length - 4);
  Reader tail(bytes.subspan(length - 4));
  if (Crc32(body) != tail.U32()) return Refuse(name, "is damaged (its checksum does not match)");
  Replay replay;
  Reader in(body.subspan(kFixedHead));
  if (auto problem = BodyReader(in, replay).Read()) return Refuse(name, *problem);
  // The checksum can match and bytes still be left over, when the file holds more than the layout
  // calls for.
  if (!in.done()) return Refuse(name, "has data after its end");
  return Result<Replay>::Ok(std::move(replay));
}

Result<Replay> ReadReplayFile(const std::string& path) {
  std::string text;
  engine::SmallFileError error;
  // The size limit applies while loading, before any decoding.
  if (!engine::ReadSmallFile(path, kMaxReplayBytes, text, error))
    return Refuse(path, error.missing ? "is not there" : error.what);
  const auto* data = reinterpret_cast<const uint8_t*>(text.data());
  return DecodeReplay({data, text.size()}, path);
}

bool WriteReplayFile(const std::string& path, const Replay& replay, std::string& error) {
  const std::vector<uint8_t> bytes = EncodeReplay(replay);
  // The bytes go to a side file that is renamed over the target once complete, so an interrupted
  // write leaves the earlier replay at `path` as it was.
  const std::string part = path + ".part";
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot write " + part + ": " + std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) break;
    // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
    done += static_cast<size_t>(n);
  }
  // The data is forced to disk before the rename; otherwise a power loss could leave the new name
  // on an incomplete file.
  const bool written = done == bytes.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!written || std::rename(part.c_str(), path.c_str()) != 0) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    std::remove(part.c_str());
    return false;
  }
  return true;
}

}  // namespace game
