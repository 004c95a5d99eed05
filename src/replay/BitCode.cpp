/*
 * Packs integers into a byte vector bit by bit and reads them back, filling each byte from its
 * highest bit down. Signed numbers are folded into positive ones and share the gamma code. Reads
 * must mirror the writes in order and bit count, since the stream does not mark what kind of
 * number comes next.
 */
#include "replay/BitCode.h"

namespace game {

namespace {
constexpr int kLongestGamma = 62;  // bits of the largest number a code may carry
}

void BitWriter::Bit(bool on) {
  if (free_ == 0) {
    bytes_.push_back(0);
    free_ = 8;
  }
  --free_;
  if (on) bytes_.back() |= static_cast<uint8_t>(1u << free_);
}

void BitWriter::Bits(uint64_t value, int count) {
  for (int i = count - 1; i >= 0; --i) Bit((value >> i) & 1);
}

void BitWriter::Gamma(uint64_t value) {
  // For 5 the width comes to 2, so two zeros go ahead of 101 and the code is 00101.
  int width = 0;
  while (width < 64 && (value >> width) > 1) ++width;
  for (int i = 0; i < width; ++i) Bit(false);
  Bits(value, width + 1);
}

void BitWriter::Signed(int64_t value) {
  const uint64_t folded = (static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63);
  Gamma(folded + 1);
}

bool BitReader::Bit() {
  if (failed_ || at_ >= bytes_.size() * 8) {
    failed_ = true;
    return false;
  }
  const bool on = (bytes_[at_ / 8] >> (7 - at_ % 8)) & 1;
  ++at_;
  return on;
}

uint64_t BitReader::Bits(int count) {
  uint64_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 1 | static_cast<uint64_t>(Bit());
  return failed_ ? 0 : value;
}

uint64_t BitReader::Gamma() {
  int width = 0;
  while (!Bit()) {
    // The limit keeps the shift below within 64 bits.
    if (failed_ || ++width > kLongestGamma) {
      failed_ = true;
      return 0;
    }
  }
  const uint64_t value = (uint64_t{1} << width) | Bits(width);
  return failed_ ? 0 : value;
}

int64_t BitReader::Signed() {
  // A failed Gamma gives 0 and this wraps round, so the failure check has to come before the
  // result is used.
  const uint64_t folded = Gamma() - 1;
  if (failed_) return 0;
  return static_cast<int64_t>(folded >> 1) ^ -static_cast<int64_t>(folded & 1);
}

bool BitReader::Done() const {
  const size_t total = bytes_.size() * 8;
  if (failed_ || total - at_ >= 8) return false;
  for (size_t bit = at_; bit < total; ++bit)
    if ((bytes_[bit / 8] >> (7 - bit % 8)) & 1) return false;
  return true;
}

}  // namespace game
