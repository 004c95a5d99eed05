#pragma once
// Numbers packed bit by bit, for the parts of a replay that change every physics step: a small
// number costs a few bits. Elias gamma codes: 1 costs one bit, 2 and 3 three bits, 4 to 7 five,
// and so on; a signed number is folded first (0, -1, 1, -2, 2 ... as 1, 2, 3, 4, 5 ...).
#include <cstdint>
#include <span>
#include <vector>

namespace game {

class BitWriter {
 public:
  void Bit(bool on);
  void Bits(uint64_t value, int count);  // the low `count` bits, highest first
  void Gamma(uint64_t value);            // value >= 1
  void Signed(int64_t value);
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  int free_ = 0;  // bits not yet used in the last byte
};

// Reads what BitWriter wrote; past the end, or on a code longer than any number, it fails and
// reads zeros from then on.
class BitReader {
 public:
  explicit BitReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool Bit();
  uint64_t Bits(int count);
  uint64_t Gamma();
  int64_t Signed();
  bool failed() const { return failed_; }
  // Everything was read: at most the last byte's padding (zero bits) is left.
  bool Done() const;

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;  // in bits
  bool failed_ = false;
};

}  // namespace game
